// SPDX-License-Identifier: MIT
#include "tests/support/LargestList.h"

namespace {

// The text's start, made as long as `length` with the variant's letter.
std::string Padded(std::string start, std::size_t length, char variant) {
    // A start longer than length would be cut; the ones used here are shorter, such as "a300-"
    // with 5 of 30 characters.
    start.resize(length, variant);
    return start;
}

} // namespace

TListEntries LargestListEntries(char variant) {
    TListEntries entries;
    for (int slot = 1; slot <= MaxEntries; ++slot) {
        const std::string number = std::to_string(slot);
        // The number keeps the entries of one list apart, and the leading variant keeps the words
        // of two lists apart.
        entries.emplace_back(Padded(variant + number + '-', MaxWordLength, variant),
                             Padded("definition " + number + ' ', MaxDefinitionLength, variant));
    }
    return entries;
}

TWordTable LargestTable(char variant) {
    TWordTable table;
    int slot = 0;
    // Raised before use, so the first entry goes to slot 1.
    for (const auto& [word, definition] : LargestListEntries(variant))
        StoreEntry(table, ++slot, word, definition);
    return table;
}
