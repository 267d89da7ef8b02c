// SPDX-License-Identifier: MIT
#include "quiz/QuizDraw.h"

// Scales a number seeded from the clock to a slot, and repeats the draw until it meets a filled
// one.
int DrawSlot(std::uint32_t timeOfDayMs, int wordCount) {
    const std::uint32_t seed = timeOfDayMs * 134775813u + 1u; // wraps modulo 2^32
    // A seed of 2^31 with 10 words gives 5 x 2^32, hence slot 6.
    const std::uint64_t product = std::uint64_t{seed} * static_cast<std::uint32_t>(wordCount);
    return static_cast<int>(product >> 32) + 1;
}

int PickSlot(const TWordTable& table, int wordCount, const std::function<std::uint32_t()>& clock) {
    for (;;) {
        const int slot = DrawSlot(clock(), wordCount);
        if (!IsSlotEmpty(table, slot))
            return slot;
    }
}

bool HasWordAmong(const TWordTable& table, int wordCount) {
    // The second bound keeps the scan within the table when wordCount exceeds MaxEntries.
    for (int slot = 1; slot <= wordCount && slot <= MaxEntries; ++slot)
        if (!IsSlotEmpty(table, slot))
            return true;
    return false;
}
