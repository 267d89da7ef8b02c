// SPDX-License-Identifier: MIT
#include "app/text/CodePageMapping.h"

#include <array>

namespace {

struct TPageConverter {
    int CodePage;
    const char* Name;
};

// The names that give Windows' own tables. CP949 and CP950 name other tables,
// which differ in thousands of pairs.
constexpr std::array<TPageConverter, 14> ConverterNames = {{
    {874, "windows-874"},
    {932, "windows-31j"},
    {936, "GBK"},
    {949, "windows-949"},
    {950, "windows-950"},
    {1250, "windows-1250"},
    {1251, "windows-1251"},
    {1252, "windows-1252"},
    {1253, "windows-1253"},
    {1254, "windows-1254"},
    {1255, "windows-1255"},
    {1256, "windows-1256"},
    {1257, "windows-1257"},
    {1258, "windows-1258"},
}};

// Bytes the pages leave undefined but Windows maps to private-use
// characters, so that every byte shows as one character and goes back.
constexpr std::array<TByteMapping, 3> Greek = {{{0xAA, 0xF8F9}, {0xD2, 0xF8FA}, {0xFF, 0xF8FB}}};
constexpr std::array<TByteMapping, 11> Hebrew = {{
    {0xCA, 0x05BA},
    {0xD9, 0xF88D},
    {0xDA, 0xF88E},
    {0xDB, 0xF88F},
    {0xDC, 0xF890},
    {0xDD, 0xF891},
    {0xDE, 0xF892},
    {0xDF, 0xF893},
    {0xFB, 0xF894},
    {0xFC, 0xF895},
    {0xFF, 0xF896},
}};
constexpr std::array<TByteMapping, 2> Baltic = {{{0xA1, 0xF8FC}, {0xA5, 0xF8FD}}};
// The converter also swaps the control characters 1A, 1C and 7F.
constexpr std::array<TByteMapping, 8> Japanese = {{
    {0x1A, 0x001A},
    {0x1C, 0x001C},
    {0x7F, 0x007F},
    {0x80, 0x0080},
    {0xA0, 0xF8F0},
    {0xFD, 0xF8F1},
    {0xFE, 0xF8F2},
    {0xFF, 0xF8F3},
}};

} // namespace

const char* ConverterNameOf(int codePage) {
    for (const auto& [page, name] : ConverterNames)
        if (page == codePage)
            return name;
    return nullptr;
}

bool IsDoubleBytePage(int codePage) {
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

std::span<const TByteMapping> WindowsOwnMappingsOf(int codePage) {
    switch (codePage) {
    case 932:
        return Japanese;
    case 1253:
        return Greek;
    case 1255:
        return Hebrew;
    case 1257:
        return Baltic;
    default:
        return {};
    }
}
