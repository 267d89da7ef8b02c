// SPDX-License-Identifier: MIT
#pragma once
// The largest word list the program writes: 300 entries, every word 30 and
// every definition 200 characters, 70,200 bytes on disk.

#include "store/WordTable.h"

#include <string>

constexpr std::size_t LargestWordListSize = 70'200;

// Fills every slot with the tests' largest list (tests/support/LargestList.h).
void FillLargestTable(TWordTable& table);

// Writes the largest list to a word list file, as Save List would.
void SaveLargestList(const std::string& fileName);

// The whole content of a file.
std::string ReadWholeFile(const std::string& fileName);
