// SPDX-License-Identifier: MIT
#include "tests/faults/RefusedUnnamedFiles.h"

#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <sys/types.h>

namespace {
// Set and cleared by the guard object, read at every wrapped open. It is a flag and no count, so
// the first of two overlapping guards to end stops the refusal.
bool refusingUnnamedFiles = false;
} // namespace

extern "C" int __real_open(const char* path, int flags, ...);

extern "C" int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    // Callers pass a mode only with these flags. O_TMPFILE includes the O_DIRECTORY bit, so the
    // whole mask is compared, or opening a folder would match.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    if (refusingUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return __real_open(path, flags, mode);
}

TRefusedUnnamedFiles::TRefusedUnnamedFiles() {
    refusingUnnamedFiles = true;
}

TRefusedUnnamedFiles::~TRefusedUnnamedFiles() {
    refusingUnnamedFiles = false;
}
