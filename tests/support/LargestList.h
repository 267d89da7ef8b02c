// SPDX-License-Identifier: MIT
#pragma once
// The largest list there is: all 300 slots filled, every word 30 and every
// definition 200 characters (70,200 bytes as a file), no two entries alike.
// Lists of different variants share no entry. Plain C++, for the store's
// tests and the benchmarks too.

#include "store/WordTable.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The largest list's size as a word list file.
constexpr std::size_t LargestListFileBytes = 70'200;

using TListEntries = std::vector<std::pair<std::string, std::string>>;

TListEntries LargestListEntries(char variant = 'a');
TWordTable LargestTable(char variant = 'a');
