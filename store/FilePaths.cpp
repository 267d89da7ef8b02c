// SPDX-License-Identifier: MIT
#include "store/FilePaths.h"

// Splits a path at its last slash: "a/b.lst" gives "a" and "b.lst", while "b.lst" gives "." and
// "b.lst".
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
