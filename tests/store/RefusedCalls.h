// SPDX-License-Identifier: MIT
#pragma once
// Systems whose calls refuse what the store asks of them. The store's tests
// are linked with --wrap=linkat and --wrap=rename, so that every link and
// rename of the word store passes through here.

// No /proc, and a kernel before 6.10 for a user without privileges: while it
// lives, a link through /proc/self/fd and a link from a descriptor alone
// (AT_EMPTY_PATH) fail with ENOENT.
class TUnlinkableUnnamedFiles {
public:
    TUnlinkableUnnamedFiles();
    ~TUnlinkableUnnamedFiles();
    TUnlinkableUnnamedFiles(const TUnlinkableUnnamedFiles&) = delete;
    TUnlinkableUnnamedFiles& operator=(const TUnlinkableUnnamedFiles&) = delete;
};

// FAT through Debian 13's fusefat: while it lives, a rename onto an existing
// name fails with EEXIST; and the rename numbered failingRename (1 for the
// first), if any, fails with EIO.
class TRenameReplacesNoFile {
public:
    explicit TRenameReplacesNoFile(int failingRename = 0);
    ~TRenameReplacesNoFile();
    TRenameReplacesNoFile(const TRenameReplacesNoFile&) = delete;
    TRenameReplacesNoFile& operator=(const TRenameReplacesNoFile&) = delete;

    // The renames asked for while it lives.
    int Calls() const;
};
