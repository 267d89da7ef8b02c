// SPDX-License-Identifier: MIT
#pragma once
// New files of saves that were killed between naming their file and renaming
// it over the list. Each save holds a lock on its new file from before it has
// a name until the rename is done, so a file of that name whose lock can be
// taken belongs to no live save.

#include <string>

// Removes every such file of the list baseName from folder. A file whose lock
// is held, or that may not be removed, stays; so does every other file.
void RemoveLeftoverFiles(const std::string& folder, const std::string& baseName);
