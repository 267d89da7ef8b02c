// SPDX-License-Identifier: MIT
#pragma once
// A file system that cannot make a file without a name, such as many network
// file systems. The fault tests are linked with --wrap=open, so that every
// open of the word store passes through here.

class TRefusedUnnamedFiles {
public:
    // While it lives, an open with O_TMPFILE fails with EOPNOTSUPP.
    TRefusedUnnamedFiles();
    ~TRefusedUnnamedFiles();
    TRefusedUnnamedFiles(const TRefusedUnnamedFiles&) = delete;
    TRefusedUnnamedFiles& operator=(const TRefusedUnnamedFiles&) = delete;
};
