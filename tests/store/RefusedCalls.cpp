// SPDX-License-Identifier: MIT
#include "tests/store/RefusedCalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool refusingUnnamedLinks = false;
bool refusingReplacingRenames = false;
int failingRenameNumber = 0;
int renameCalls = 0;
} // namespace

extern "C" int __real_linkat(int oldFolder, const char* oldPath, int newFolder, const char* newPath,
                             int flags);

extern "C" int __wrap_linkat(int oldFolder, const char* oldPath, int newFolder, const char* newPath,
                             int flags) {
    // Covers both ways of giving an unnamed file a name: from the descriptor alone and through its
    // /proc path. Other links go on to the system.
    if (refusingUnnamedLinks &&
        ((flags & AT_EMPTY_PATH) != 0 || std::string_view(oldPath).starts_with("/proc/"))) {
        errno = ENOENT;
        return -1;
    }
    return __real_linkat(oldFolder, oldPath, newFolder, newPath, flags);
}

extern "C" int __real_rename(const char* oldPath, const char* newPath);

extern "C" int __wrap_rename(const char* oldPath, const char* newPath) {
    if (refusingReplacingRenames) {
        ++renameCalls;
        struct stat status {};
        // The count has already risen, so the first rename is number 1 and a failingRenameNumber
        // of 0 matches none. This test comes before the one for an existing name, so the chosen
        // rename fails with EIO even where it would get EEXIST.
        if (renameCalls == failingRenameNumber) {
            errno = EIO;
            return -1;
        }
        // lstat does not follow links, so a dangling link counts as an existing name too.
        if (lstat(newPath, &status) == 0) {
            errno = EEXIST;
            return -1;
        }
    }
    return __real_rename(oldPath, newPath);
}

TUnlinkableUnnamedFiles::TUnlinkableUnnamedFiles() {
    refusingUnnamedLinks = true;
}

TUnlinkableUnnamedFiles::~TUnlinkableUnnamedFiles() {
    refusingUnnamedLinks = false;
}

TRenameReplacesNoFile::TRenameReplacesNoFile(int failingRename) {
    refusingReplacingRenames = true;
    failingRenameNumber = failingRename;
    // Numbering starts afresh with each object, so failingRename counts from its construction.
    renameCalls = 0;
}

TRenameReplacesNoFile::~TRenameReplacesNoFile() {
    refusingReplacingRenames = false;
}

int TRenameReplacesNoFile::Calls() const {
    return renameCalls;
}
