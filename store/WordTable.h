// SPDX-License-Identifier: MIT
#pragma once
// The word slot table: fixed storage for up to 300 vocabulary entries.
// Slots are numbered 1 to MaxEntries by every operation.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

constexpr int MaxEntries = 300;
constexpr int MaxWordLength = 30;
constexpr int MaxDefinitionLength = 200;

// A single-byte string of fixed capacity that carries its own length in one
// unsigned byte; bytes past Length have no meaning.
template <int Capacity> struct TShortString {
    static_assert(Capacity > 0 && Capacity <= 255);
    std::uint8_t Length = 0;
    std::array<char, Capacity> Chars{};

    std::string_view View() const { return {Chars.data(), Length}; }
};

struct TWordEntry {
    TShortString<MaxWordLength> Word;
    TShortString<MaxDefinitionLength> Definition;
};

struct TWordTable {
    std::array<TWordEntry, MaxEntries> Slots{};
};

extern TWordTable EditTable;
extern TWordTable QuizTable;

void ClearTable(TWordTable& table);
void StoreEntry(TWordTable& table, int slot, std::string_view word, std::string_view definition);
void StoreWord(TWordTable& table, int slot, std::string_view text);
void StoreDefinition(TWordTable& table, int slot, std::string_view text);
std::pair<std::string, std::string> GetEntry(const TWordTable& table, int slot);
bool IsSlotEmpty(const TWordTable& table, int slot);
void EmptySlot(TWordTable& table, int slot);
int CountWords(const TWordTable& table);
void RemoveEntry(TWordTable& table, int position, int usedCount);

// Moves the words down over empty slots, keeping their order, so that slots
// 1 to n hold them without a gap and n+1 to 300 are empty. Returns n.
int CompactTable(TWordTable& table);
