// SPDX-License-Identifier: MIT
#pragma once
// An open file descriptor that is closed when it goes out of scope.

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

// Whether `name` in `folder` (AT_FDCWD for a path), not followed through a
// link, still names the file open as `fd`: a save and the clean-up of another
// both check this before they rely on a temporary name.
inline bool NameHoldsOpenFile(int folder, const char* name, int fd) {
    struct stat opened {};
    struct stat named {};
    return fstat(fd, &opened) == 0 && fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}
