#include "bench/common/LargestWordList.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Letters and spaces that vary from slot to slot, so no two entries match.
std::string TextOfLength(int slot, int salt, int length) {
    static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz ";
    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        text += Letters[static_cast<std::size_t>(slot * 7 + salt * 13 + i * 5) % Letters.size()];
    // No leading space: a word line must not look blank to a human reader.
    text.front() = static_cast<char>('A' + slot % 26);
    return text;
}

} // namespace

void FillLargestTable(TWordTable& table) {
    ClearTable(table);
    for (int slot = 1; slot <= MaxEntries; ++slot)
        StoreEntry(table, slot, TextOfLength(slot, 1, MaxWordLength),
                   TextOfLength(slot, 2, MaxDefinitionLength));
}

std::string ReadWholeFile(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + fileName);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
