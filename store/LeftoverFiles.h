// SPDX-License-Identifier: MIT
#pragma once
// New files of saves that were killed between naming their file and renaming
// it over the list, and lists set aside by saves killed before their new file
// took the list's name (on a medium whose rename replaces no file). Each save
// holds a lock on its new file from before it has a name until the rename is
// done, and on the old list while it is set aside, so a file of those names
// whose lock can be taken belongs to no live save.

#include "store/FileHandle.h"

#include <string>

// Removes every such new file of the list baseName from folder, and gives a
// set-aside list its name back where the list is missing (else removes it).
// A file whose lock is held, or that may not be removed, stays; so does every
// other file.
void RemoveLeftoverFiles(const std::string& folder, const std::string& baseName);

// Opens the file `name` in `folder` (AT_FDCWD for a path), not through a
// link, to take its lock; closed when it cannot be opened.
TFileHandle OpenForLock(int folder, const char* name);
