// SPDX-License-Identifier: MIT
#include "bench/common/LargestWordList.h"

#include "store/WordListFile.h"
#include "tests/support/LargestList.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

// Hands the benchmarks the list built by LargestTable, in memory or as a saved file, and reads
// files back whole.
void FillLargestTable(TWordTable& table) {
    table = LargestTable();
}

void SaveLargestList(const std::string& fileName) {
    SaveWordList(LargestTable(), fileName);
}

std::string ReadWholeFile(const std::string& fileName) {
    // Binary mode leaves line ends untranslated, so the string matches the bytes on disk.
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + fileName);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
