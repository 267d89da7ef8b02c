// SPDX-License-Identifier: MIT
#include "tests/faults/FailingRead.h"

#include <cerrno>
#include <cstddef>
#include <sys/types.h>

namespace {
// Reads still to go before the one that fails; 0 when none is to fail.
int readsUntilFailure = 0;
} // namespace

extern "C" ssize_t __real_read(int fd, void* buffer, std::size_t count);

extern "C" ssize_t __wrap_read(int fd, void* buffer, std::size_t count) {
    if (readsUntilFailure > 0 && --readsUntilFailure == 0) {
        errno = EIO;
        return -1;
    }
    return __real_read(fd, buffer, count);
}

TFailingRead::TFailingRead(int readNumber) {
    readsUntilFailure = readNumber;
}

TFailingRead::~TFailingRead() {
    readsUntilFailure = 0;
}
