// SPDX-License-Identifier: MIT
#include "store/WordTable.h"

#include <algorithm>

TWordTable EditTable;
TWordTable QuizTable;

namespace {

// Slot 300 is Slots[299]; callers must keep slot within 1 to MaxEntries.
TWordEntry& SlotOf(TWordTable& table, int slot) {
    return table.Slots[slot - 1];
}
const TWordEntry& SlotOf(const TWordTable& table, int slot) {
    return table.Slots[slot - 1];
}

// Longer text is cut without an error: a 35-byte word keeps its first 30 bytes.
template <int Capacity> void Assign(TShortString<Capacity>& field, std::string_view text) {
    const auto length = std::min<std::size_t>(text.size(), Capacity);
    std::copy_n(text.data(), length, field.Chars.data());
    field.Length = static_cast<std::uint8_t>(length);
}

} // namespace

void ClearTable(TWordTable& table) {
    // Zero lengths are enough, since View() reads no byte past Length.
    for (auto& entry : table.Slots) {
        entry.Word.Length = 0;
        entry.Definition.Length = 0;
    }
}

void StoreEntry(TWordTable& table, int slot, std::string_view word, std::string_view definition) {
    StoreWord(table, slot, word);
    StoreDefinition(table, slot, definition);
}

void StoreWord(TWordTable& table, int slot, std::string_view text) {
    Assign(SlotOf(table, slot).Word, text);
}

void StoreDefinition(TWordTable& table, int slot, std::string_view text) {
    Assign(SlotOf(table, slot).Definition, text);
}

std::pair<std::string, std::string> GetEntry(const TWordTable& table, int slot) {
    const auto& entry = SlotOf(table, slot);
    return {std::string(entry.Word.View()), std::string(entry.Definition.View())};
}

// The word alone decides; a slot with only a definition counts as empty.
bool IsSlotEmpty(const TWordTable& table, int slot) {
    return SlotOf(table, slot).Word.Length == 0;
}

void EmptySlot(TWordTable& table, int slot) {
    auto& entry = SlotOf(table, slot);
    entry.Word.Length = 0;
    entry.Definition.Length = 0;
}

int CountWords(const TWordTable& table) {
    return static_cast<int>(std::count_if(table.Slots.begin(), table.Slots.end(),
                                          [](const TWordEntry& e) { return e.Word.Length != 0; }));
}

// With position 2 and usedCount 4, slots 3 and 4 move to 2 and 3, and slot 4 is emptied. usedCount
// must be at least 1, as its slot is emptied even when nothing moves.
void RemoveEntry(TWordTable& table, int position, int usedCount) {
    for (int j = position; j <= usedCount - 1; ++j)
        SlotOf(table, j) = SlotOf(table, j + 1);
    EmptySlot(table, usedCount);
}

int CompactTable(TWordTable& table) {
    int filled = 0;
    for (int slot = 1; slot <= MaxEntries; ++slot) {
        if (IsSlotEmpty(table, slot))
            continue;
        ++filled;
        // filled never passes slot, so a move overwrites no entry still to be visited.
        if (filled != slot)
            SlotOf(table, filled) = SlotOf(table, slot);
    }
    // Words in slots 1, 3 and 4 end up in 1 to 3; slot 4 still holds its old copy until this loop
    // empties it.
    for (int slot = filled + 1; slot <= MaxEntries; ++slot)
        EmptySlot(table, slot);
    return filled;
}
