// SPDX-License-Identifier: MIT
#pragma once
// An open file descriptor that is closed when it goes out of scope.

#include <cerrno>
#include <unistd.h>
#include <utility>

class TFileHandle {
public:
    explicit TFileHandle(int descriptor = -1) : Descriptor(descriptor) {}
    TFileHandle(TFileHandle&& other) noexcept : Descriptor(std::exchange(other.Descriptor, -1)) {}
    TFileHandle& operator=(TFileHandle&& other) noexcept {
        std::swap(Descriptor, other.Descriptor);
        return *this;
    }
    ~TFileHandle() {
        if (Descriptor >= 0)
            ::close(Descriptor);
    }

    bool IsOpen() const { return Descriptor >= 0; }
    int Fd() const { return Descriptor; }

    // Closes the file and returns 0, or the host's error number. An EINTR is
    // success: the descriptor is released all the same on this system.
    int Close() {
        const int descriptor = std::exchange(Descriptor, -1);
        if (::close(descriptor) != 0 && errno != EINTR)
            return errno;
        return 0;
    }

private:
    int Descriptor;
};
