// SPDX-License-Identifier: MIT
// Runs the real window and the floor window alternately and compares their
// start-up time (spawn to exit on the first paint) and peak memory.
//
//   lexicram_startup_driver [--runs=N] [--platform=offscreen|xcb|wayland] [--label=TEXT]
//                           WINDOW FLOOR
//
// For xcb, run the driver inside an X server, e.g. under xvfb-run; for
// wayland, inside a compositor (tests/desktop/run-on-wayland.sh). The label
// names the platform in the summary rows (by default the platform's name).

#include "bench/common/Statistics.h"
#include "bench/common/SummaryRow.h"
#include "bench/startup/ChildRun.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The largest accepted ratio of the window's median time to the floor's: 100 ms against 80 ms
// gives exactly 1.25 and still passes.
constexpr double TimeTarget = 1.25;
// In KiB, like PeakRssKiB: 12 * 1024 = 12288. It limits the difference of the two medians, not
// their ratio.
constexpr double MemoryTargetKiB = 12 * 1024;

// The kept measurements of one program. Both vectors grow together and so have the same length; a
// run that did not end on its paint is counted in Failures and leaves no figures that could
// distort the medians.
struct TSeries {
    std::vector<double> WallMs;
    std::vector<double> PeakRssKiB;
    int Failures = 0;

    void Add(const TChildRun& run) {
        if (!run.EndedOnPaint) {
            ++Failures;
            return;
        }
        WallMs.push_back(run.WallMs);
        PeakRssKiB.push_back(run.PeakRssKiB);
    }
};

struct TOptions {
    int Runs = 15;
    std::string Platform = "offscreen";
    std::string Label;
    std::string Window;
    std::string Floor;
};

// Whatever matches none of the three prefixes is taken as a program, so a mistyped option beside
// the two programs makes three and is refused. The first program is the window, the second the
// floor.
bool ParseOptions(int argc, char** argv, TOptions& options) {
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0)
            options.Runs = std::atoi(argv[i] + 7);
        else if (std::strncmp(argv[i], "--platform=", 11) == 0)
            options.Platform = argv[i] + 11;
        else if (std::strncmp(argv[i], "--label=", 8) == 0)
            options.Label = argv[i] + 8;
        else
            programs.emplace_back(argv[i]);
    }
    // atoi gives 0 for text that does not start with a number, so "--runs=abc" is refused here
    // too.
    if (programs.size() != 2 || options.Runs < 1)
        return false;
    options.Window = programs[0];
    options.Floor = programs[1];
    return true;
}

} // namespace

int main(int argc, char** argv) {
    TOptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--runs=N] [--platform=offscreen|xcb|wayland] [--label=TEXT] "
                     "WINDOW FLOOR\n",
                     argv[0]);
        return 2;
    }

    // One unmeasured run of each fills the file cache for both alike.
    RunChild(options.Window, options.Platform);
    RunChild(options.Floor, options.Platform);

    TSeries window;
    TSeries floor;
    std::printf("start-up on %s: run, window ms, floor ms, window MiB, floor MiB\n",
                options.Platform.c_str());
    for (int run = 1; run <= options.Runs; ++run) {
        // Alternate which goes first, so neither always follows the other.
        TChildRun windowRun;
        TChildRun floorRun;
        // Odd runs start with the window, even ones with the floor; of the default 15 runs the
        // window goes first in 8 and the floor in 7.
        if (run % 2 == 1) {
            windowRun = RunChild(options.Window, options.Platform);
            floorRun = RunChild(options.Floor, options.Platform);
        } else {
            floorRun = RunChild(options.Floor, options.Platform);
            windowRun = RunChild(options.Window, options.Platform);
        }
        window.Add(windowRun);
        floor.Add(floorRun);
        std::printf("  %2d  %7.1f  %7.1f  %6.1f  %6.1f%s\n", run, windowRun.WallMs, floorRun.WallMs,
                    windowRun.PeakRssKiB / 1024, floorRun.PeakRssKiB / 1024,
                    windowRun.EndedOnPaint && floorRun.EndedOnPaint ? "" : "  (did not paint)");
    }
    // Without one painted run on each side there is no pair of medians to compare.
    if (window.WallMs.empty() || floor.WallMs.empty()) {
        std::fprintf(stderr, "no run ended on its first paint\n");
        return 1;
    }

    const double windowMs = Median(window.WallMs);
    const double floorMs = Median(floor.WallMs);
    // This is the ratio of the medians, not the median of each pair's ratio, so a run that failed
    // on one side does not cost the other side its figure.
    const double ratio = windowMs / floorMs;
    const double windowKiB = Median(window.PeakRssKiB);
    const double floorKiB = Median(floor.PeakRssKiB);
    const double extraKiB = windowKiB - floorKiB;
    std::printf("medians of %zu/%zu runs: window %.1f ms, floor %.1f ms, ratio %.2f; "
                "window %.1f MiB, floor %.1f MiB, %+.1f MiB\n",
                window.WallMs.size(), floor.WallMs.size(), windowMs, floorMs, ratio,
                windowKiB / 1024, floorKiB / 1024, extraKiB / 1024);

    const std::string platform = !options.Label.empty()      ? options.Label
                                 : options.Platform == "xcb" ? "Xvfb"
                                                             : options.Platform;
    const std::string on =
        " (" + platform + ", median of " + std::to_string(window.WallMs.size()) + ")";
    PrintSummaryRow({"start-up to first paint" + on, FormatMilliseconds(windowMs),
                     FormatMilliseconds(floorMs), FormatRatio(ratio),
                     "<= " + FormatRatio(TimeTarget), ratio <= TimeTarget ? "yes" : "no"});
    // The sign is always printed: 3072 KiB more than the floor shows as "+3.0 MiB", and a window
    // that needs less memory shows a minus and meets the target.
    char extra[32];
    std::snprintf(extra, sizeof extra, "%+.1f MiB", extraKiB / 1024);
    PrintSummaryRow({"peak memory" + on, FormatMiB(windowKiB), FormatMiB(floorKiB), extra,
                     "<= +12 MiB", extraKiB <= MemoryTargetKiB ? "yes" : "no"});
    // A missed target shows as "no" in its row and leaves the exit code alone; a single run that
    // did not paint makes it 1, even though the medians were printed.
    return window.Failures + floor.Failures == 0 ? 0 : 1;
}
