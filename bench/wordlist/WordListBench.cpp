// SPDX-License-Identifier: MIT
// LoadWordList and SaveWordList of the largest word list, each side by side
// with its floor, then the ratios as summary rows.
//
//   lexicram_bench_wordlist [--dir=FOLDER] [Google Benchmark flags]
//
// FOLDER (default: the current folder) should be on a real disk: on a RAM
// file system fsync costs nothing and the save's floor means little.

#include "bench/common/SummaryRow.h"
#include "bench/wordlist/FileFloors.h"
#include "bench/wordlist/RatioReporter.h"
#include "store/WordListFile.h"
#include "tests/support/LargestList.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Set from --dir before main first asks for a file name; the three name functions build their
// paths at each call and so follow it.
std::string folder = ".";
TWordTable largest;
// The file as SaveWordList wrote it. The write floors put out these same bytes, without the work
// of producing them from the table.
std::string largestBytes;

std::string ReadWholeFile(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + fileName);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Loading, saving and the write floors have files of their own, so with interleaved repetitions a
// save does not replace the file that is being loaded.
std::string LoadFile() {
    return folder + "/lexicram-bench-load.lst";
}
std::string SaveFile() {
    return folder + "/lexicram-bench-save.lst";
}
std::string FloorFile() {
    return folder + "/lexicram-bench-floor.lst";
}

void BM_LoadWordList(benchmark::State& state) {
    // Static, so the table is kept between the calls the library makes to this function, and each
    // load goes into the same object.
    static TWordTable table;
    for (auto _ : state) {
        LoadWordList(table, LoadFile());
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largestBytes.size()));
}

void BM_ReadFloor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAndFindLineEnds(LoadFile()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largestBytes.size()));
}

void BM_SaveWordList(benchmark::State& state) {
    for (auto _ : state)
        SaveWordList(largest, SaveFile());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largestBytes.size()));
}

// Writes the same bytes to the same file as BM_WriteAndSyncFolder, so the difference between the
// two times is the cost of syncing the folder.
void BM_WriteFloor(benchmark::State& state) {
    for (auto _ : state)
        WriteDurably(FloorFile(), largestBytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largestBytes.size()));
}

void BM_WriteAndSyncFolder(benchmark::State& state) {
    for (auto _ : state)
        WriteDurablyAndSyncFolder(FloorFile(), largestBytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largestBytes.size()));
}

// Registration happens before main, but the functions run in RunSpecifiedBenchmarks, after main
// has filled the list and its bytes. main looks the results up by these names as strings: after a
// rename in one place alone the median is 0 and the row is left out.
BENCHMARK(BM_LoadWordList);
BENCHMARK(BM_ReadFloor);
BENCHMARK(BM_SaveWordList);
BENCHMARK(BM_WriteFloor);
BENCHMARK(BM_WriteAndSyncFolder);

// Keeps --dir for this program and hands every other argument on.
std::vector<char*> TakeFolderArgument(int argc, char** argv) {
    // The program's name at index 0 is passed on like any other argument and stays first, which
    // WithDefaults relies on. If --dir is given twice, the last one counts.
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--dir=", 6) == 0)
            folder = argv[i] + 6;
        else
            rest.push_back(argv[i]);
    }
    return rest;
}

// Repetitions give medians, interleaving spreads the machine's other load
// evenly over an operation and its floor; both can be overridden.
std::vector<char*> WithDefaults(std::vector<char*> arguments) {
    // Static, because the returned vector holds pointers to these arrays, and arrays rather than
    // literals, because the library takes arguments as char*.
    static char repetitions[] = "--benchmark_repetitions=15";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    static char minTime[] = "--benchmark_min_time=0.3";
    // The defaults go right after the program's name and so before the user's flags. The library
    // lets the later flag win: with --benchmark_repetitions=3 on the command line, 15 is read
    // first and then replaced by 3.
    arguments.insert(arguments.begin() + 1, {repetitions, interleave, aggregates, minTime});
    return arguments;
}

constexpr double NoTarget = 0.0;

// Prints the operation's median against the floor's; a row without a target
// only explains another one.
void PrintRatio(const TRatioReporter& reporter, const std::string& what,
                const std::string& operation, const std::string& floor, double target) {
    const double measured = reporter.MedianMicroseconds(operation);
    const double floorTime = reporter.MedianMicroseconds(floor);
    // A benchmark that did not run, for instance because of --benchmark_filter, has a median of 0;
    // its row is skipped, which also avoids dividing by zero.
    if (measured <= 0.0 || floorTime <= 0.0)
        return;
    const double ratio = measured / floorTime;
    std::printf("%s: %.1f us, floor %.1f us, ratio %.2f\n", what.c_str(), measured, floorTime,
                ratio);
    const bool hasTarget = target != NoTarget;
    PrintSummaryRow({what, FormatMicroseconds(measured), FormatMicroseconds(floorTime),
                     FormatRatio(ratio), hasTarget ? "<= " + FormatRatio(target) : "-",
                     hasTarget ? (ratio <= target ? "yes" : "no") : "-"});
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments = WithDefaults(TakeFolderArgument(argc, argv));
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Initialize takes the flags it knows out of the arguments and lowers the count, so what
    // remains after the program's name is unknown.
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    largest = LargestTable();
    // This one save provides the file for the load benchmarks and, read back, the bytes for the
    // write floors.
    SaveWordList(largest, LoadFile());
    largestBytes = ReadWholeFile(LoadFile());
    // Checked before anything is timed, so that no figures are printed for a list of another size.
    if (largestBytes.size() != LargestListFileBytes) {
        std::fprintf(stderr, "the largest list came out as %zu bytes, not %zu\n",
                     largestBytes.size(), LargestListFileBytes);
        return 1;
    }

    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    PrintRatio(reporter, "LoadWordList, 70,200 bytes", "BM_LoadWordList", "BM_ReadFloor", 2.0);
    PrintRatio(reporter, "SaveWordList, 70,200 bytes", "BM_SaveWordList", "BM_WriteAndSyncFolder",
               1.2);
    PrintRatio(reporter, "SaveWordList, floor without folder fsync", "BM_SaveWordList",
               "BM_WriteFloor", NoTarget);
    // The exit code is 0 whether or not the targets were met; the rows tell that.
    for (const std::string& file : {LoadFile(), SaveFile(), FloorFile()})
        std::remove(file.c_str());
    return 0;
}
