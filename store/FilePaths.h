// SPDX-License-Identifier: MIT
#pragma once
// The parts of a file's path.

#include <string>

// The folder a path names its file in: "." for a bare name, "/" for a file
// in the root folder.
std::string FolderOf(const std::string& path);
// The file's own name, without its folder.
std::string BaseNameOf(const std::string& path);
