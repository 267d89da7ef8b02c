#pragma once
// The two lists the killed saves write: every slot filled to capacity with
// one letter, so that each save writes the largest file there is.

#include "store/WordTable.h"

#include <string>

inline TWordTable FullList(char letter) {
    TWordTable table;
    for (int slot = 1; slot <= MaxEntries; ++slot)
        StoreEntry(table, slot, std::string(MaxWordLength, letter),
                   std::string(MaxDefinitionLength, letter));
    return table;
}
