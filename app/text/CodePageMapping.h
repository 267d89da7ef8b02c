// SPDX-License-Identifier: MIT
#pragma once
// How Windows maps its code pages, as far as the converters need to know:
// the name of the converter that holds the page's table, and the few bytes
// where that converter's table and Windows' own differ.

#include <span>

struct TByteMapping {
    unsigned char Byte;
    char16_t Character;
};

// The converter's name for a page (windows-1251, windows-31j, GBK ...), or
// nullptr for a page that has none.
const char* ConverterNameOf(int codePage);
bool IsDoubleBytePage(int codePage);
// The bytes that Windows maps otherwise than the converter, with Windows'
// character for each.
std::span<const TByteMapping> WindowsOwnMappingsOf(int codePage);
