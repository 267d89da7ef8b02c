// Saves two different full lists over one file, one after the other, until it
// is killed. It says "saving" once, just before the first save.
//   lexicram_save_loop <file>

#include "tests/support/LargestList.h"

#include "store/FileErrors.h"
#include "store/WordListFile.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    const std::string fileName = argv[1];
    const TWordTable lists[] = {LargestTable('a'), LargestTable('b')};
    std::puts("saving");
    std::fflush(stdout);
    try {
        for (unsigned round = 0;; ++round)
            SaveWordList(lists[round % 2], fileName);
    } catch (const EInOutError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
