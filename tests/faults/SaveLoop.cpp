// SPDX-License-Identifier: MIT
// Saves two different full lists over one file, one after the other, until it
// is killed or has made the given number of saves. It says "saving" once, just
// before the first save.
//   lexicram_save_loop <file> [saves]

#include "tests/support/LargestList.h"

#include "store/FileErrors.h"
#include "store/WordListFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <file> [saves]\n", argv[0]);
        return 2;
    }
    const std::string fileName = argv[1];
    const unsigned long saves = argc == 3 ? std::strtoul(argv[2], nullptr, 10) : 0;
    const TWordTable lists[] = {LargestTable('a'), LargestTable('b')};
    std::puts("saving");
    std::fflush(stdout);
    try {
        for (unsigned long round = 0; saves == 0 || round < saves; ++round)
            SaveWordList(lists[round % 2], fileName);
    } catch (const EInOutError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
