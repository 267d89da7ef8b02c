// SPDX-License-Identifier: MIT
#pragma once
// The hidden names a save gives its new file beside the list it replaces,
// such as ".words.lst.5f3a9c21.tmp" for "words.lst", and, on a medium whose
// rename replaces no file, the old list while the new one takes its name,
// such as ".words.lst.5f3a9c21.old".

#include <string>
#include <string_view>

// A new name of that kind in folder; each call gives another.
std::string TemporaryName(const std::string& folder, const std::string& baseName);
// A new name for the old list set aside in folder; each call gives another.
std::string SetAsideName(const std::string& folder, const std::string& baseName);
// Whether entry, a name inside a folder, is one that a save of the list
// baseName gives its new file, and so no other list's.
bool IsTemporaryNameOf(std::string_view entry, const std::string& baseName);
// Whether entry is a name that a save of the list baseName gives its old list
// while it sets it aside.
bool IsSetAsideNameOf(std::string_view entry, const std::string& baseName);
