// SPDX-License-Identifier: MIT
#pragma once
// The quiz's random draw of a slot, apart from any widget.

#include "store/WordTable.h"

#include <cstdint>
#include <functional>

// One draw among slots 1 to wordCount (wordCount >= 1), seeded afresh from the
// UTC time of day in milliseconds: seed = time x 134775813 + 1 (mod 2^32),
// r = upper 32 bits of seed x wordCount. Returns the slot r + 1.
int DrawSlot(std::uint32_t timeOfDayMs, int wordCount);

// Draws, reading the clock before every draw, until a slot among 1 to
// wordCount holds a word, and returns that slot. While the clock has not moved
// on every draw gives the same slot, so this loops until it does. The caller
// makes sure such a word exists (HasWordAmong).
int PickSlot(const TWordTable& table, int wordCount, const std::function<std::uint32_t()>& clock);

// Whether any of slots 1 to wordCount holds a word.
bool HasWordAmong(const TWordTable& table, int wordCount);
