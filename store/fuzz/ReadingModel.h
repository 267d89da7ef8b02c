// SPDX-License-Identifier: MIT
#pragma once
// The reading rules of a word list file written out plainly, with none of the
// reader's buffering, to check the reader against.

#include "store/WordTable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct TModelEntry {
    std::string Word;
    std::string Definition;
};

struct TModelLoad {
    std::array<TModelEntry, MaxEntries> Slots;
    std::vector<std::string> ReportedWords;
};

TModelLoad ModelLoad(std::string_view fileBytes);
