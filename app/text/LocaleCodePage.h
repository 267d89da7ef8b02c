// SPDX-License-Identifier: MIT
#pragma once
// The code page a run stores its text in follows the language of the locale
// that sets the character type, as a system's ANSI code page follows its
// language. Plain C++: the locale is read from the environment's variables
// themselves, which name the language even where that locale is not installed
// (the C library then stays in "C" and tells nothing of it).

#include <functional>
#include <string>
#include <string_view>

// The pages are known by their numbers; UTF-8 has the number Windows gives it.
constexpr int Utf8CodePage = 65001;
constexpr int WesternCodePage = 1252;

// The page of a POSIX locale name, language[_territory][.codeset][@modifier]:
// its language decides, with the territory for Chinese and the script
// modifier for Serbian and Uzbek. C, POSIX, an empty name and every language
// without a page of its own give WesternCodePage.
int CodePageOfLocale(std::string_view locale);

// The locale that sets the character type: the first of LC_ALL, LC_CTYPE and
// LANG that is set and not empty, or "" when none is.
using TEnvironment = std::function<const char*(const char* name)>;
std::string CharacterTypeLocale(const TEnvironment& environment);
