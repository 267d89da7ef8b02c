// Feeds arbitrary bytes to the word list reader as the content of a file and
// checks that every slot it fills stays within its field's capacity.

#include "store/WordListFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// One file in memory, reused for every input, named through /proc.
int ContentFile() {
    static const int fd = memfd_create("word-list", MFD_CLOEXEC);
    if (fd < 0)
        std::abort();
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int fd = ContentFile();
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    static const std::string fileName = "/proc/self/fd/" + std::to_string(fd);

    static TWordTable table;
    int reported = 0;
    LoadWordList(table, fileName, [&](const std::string& word) {
        if (word.empty() || word.size() > MaxWordLength)
            std::abort();
        ++reported;
    });

    if (CountWords(table) != reported)
        std::abort();
    for (int slot = 1; slot <= MaxEntries; ++slot) {
        const auto [word, definition] = GetEntry(table, slot);
        if (word.size() > MaxWordLength || definition.size() > MaxDefinitionLength ||
            (word.empty() && !definition.empty()))
            std::abort();
    }
    return 0;
}
