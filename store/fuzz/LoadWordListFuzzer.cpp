// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the word list reader as the content of a regular
// file and checks after every input that
// - the table and the words reported equal what the reading rules give;
// - the load needed no more heap than a fixed bound, however long the input;
// - the table, compacted, comes back from a save and a load byte for byte.
// Any difference aborts, which libFuzzer reports with the input.

#include "ReadingModel.h"

#include "store/FileErrors.h"
#include "store/LineReader.h"
#include "store/WordListFile.h"

#include <sanitizer/allocator_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// A load's heap does not grow with its input: it may hold what a load of an
// empty file holds (at most the reader's buffer, wherever the reader keeps
// it) and the short strings of a few entries and of the callback.
constexpr long long EntriesHeapBound = 4 * 1024;
constexpr long long FixedHeapBound = static_cast<long long>(LineReaderBufferSize);

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "word list fuzzer: %s\n", what);
    std::abort();
}

// Live heap bytes of this thread while Counting is set, and their peak.
thread_local bool Counting = false;
thread_local long long LiveBytes = 0;
thread_local long long PeakBytes = 0;

void OnMalloc(const volatile void*, std::size_t size) {
    if (!Counting)
        return;
    LiveBytes += static_cast<long long>(size);
    if (LiveBytes > PeakBytes)
        PeakBytes = LiveBytes;
}

void OnFree(const volatile void* block) {
    if (Counting && block != nullptr)
        LiveBytes -=
            static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void*>(block)));
}

// One file in memory, reused for every input, named through /proc.
struct TInputFile {
    int Fd = memfd_create("word-list", MFD_CLOEXEC);
    std::string Name = "/proc/self/fd/" + std::to_string(Fd);

    void Fill(const std::uint8_t* data, std::size_t size) const {
        if (ftruncate(Fd, 0) != 0 || pwrite(Fd, data, size, 0) != static_cast<ssize_t>(size))
            Fail("cannot write the input file");
    }
};

// A real folder for the save, on tmpfs where there is one, so that the
// save's fsync costs little.
std::string RoundTripFileName() {
    char shm[] = "/dev/shm/word-list-fuzz-XXXXXX";
    char tmp[] = "/tmp/word-list-fuzz-XXXXXX";
    const char* folder = mkdtemp(shm);
    if (folder == nullptr)
        folder = mkdtemp(tmp);
    if (folder == nullptr)
        Fail("cannot make a folder for the round trip");
    return std::string(folder) + "/round-trip.lst";
}

// The words a load reported, kept off the heap count as the callback's own.
std::vector<std::string> Reported;

// Loads the file into the table and returns the load's peak heap.
long long PeakHeapOfLoad(TWordTable& table, const std::string& fileName) {
    Reported.clear();
    Reported.reserve(MaxEntries);
    const auto onWordLoaded = [](const std::string& word) {
        const bool counting = Counting;
        Counting = false;
        Reported.push_back(word);
        Counting = counting;
    };

    LiveBytes = PeakBytes = 0;
    Counting = true;
    try {
        LoadWordList(table, fileName, onWordLoaded);
    } catch (const EInOutError& error) {
        Fail(error.what());
    }
    Counting = false;
    return PeakBytes;
}

void CheckAgainstModel(const TWordTable& table, const std::vector<std::string>& reported,
                       const TModelLoad& model) {
    if (reported != model.ReportedWords)
        Fail("words reported differ from the reading rules");
    if (CountWords(table) != static_cast<int>(reported.size()))
        Fail("CountWords differs from the words reported");
    for (int slot = 1; slot <= MaxEntries; ++slot) {
        const auto& [word, definition] = model.Slots[slot - 1];
        const TWordEntry& entry = table.Slots[slot - 1];
        if (entry.Word.Length > MaxWordLength || entry.Definition.Length > MaxDefinitionLength)
            Fail("a field holds more than its capacity");
        if (entry.Word.View() != word || entry.Definition.View() != definition)
            Fail("a slot differs from the reading rules");
    }
}

void CheckRoundTrip(const TWordTable& loaded, const std::string& fileName) {
    TWordTable compacted = loaded;
    CompactTable(compacted);
    TWordTable reloaded;
    try {
        SaveWordList(compacted, fileName);
        LoadWordList(reloaded, fileName);
    } catch (const EInOutError& error) {
        Fail(error.what());
    }
    for (int slot = 1; slot <= MaxEntries; ++slot) {
        const TWordEntry& saved = compacted.Slots[slot - 1];
        const TWordEntry& read = reloaded.Slots[slot - 1];
        if (read.Word.View() != saved.Word.View() ||
            read.Definition.View() != saved.Definition.View())
            Fail("a slot changed on its way through a save and a load");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TInputFile input;
    static const std::string roundTripFile = RoundTripFileName();
    static TWordTable table;
    static const long long fixedHeap = [] {
        input.Fill(nullptr, 0);
        return PeakHeapOfLoad(table, input.Name);
    }();
    if (fixedHeap > FixedHeapBound + EntriesHeapBound)
        Fail("a load of an empty file needed more heap than the reader's buffer");

    input.Fill(data, size);
    if (PeakHeapOfLoad(table, input.Name) > fixedHeap + EntriesHeapBound)
        Fail("a load's heap grew with its input");

    CheckAgainstModel(table, Reported, ModelLoad({reinterpret_cast<const char*>(data), size}));
    CheckRoundTrip(table, roundTripFile);
    return 0;
}
