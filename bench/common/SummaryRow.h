// SPDX-License-Identifier: MIT
#pragma once
// One row of the summary table that bench/run.sh assembles. Every benchmark
// prints its results as lines starting with "row|", so the script only has to
// collect them.

#include <string>

struct TSummaryRow {
    std::string What;     // what was measured
    std::string Measured; // its figure, with unit
    std::string Floor;    // the floor's figure, or "-"
    std::string Ratio;    // measured against floor, or "-"
    std::string Target;   // the target, or "-"
    std::string Met;      // "yes", "no" or "-"
};

void PrintSummaryRow(const TSummaryRow& row);

// "1.23x" for a ratio, "12.3 ms" for milliseconds, "45.6 us" (or "12.34 ms"
// from a millisecond up) for microseconds, "30.1 MiB" for KiB.
std::string FormatRatio(double ratio);
std::string FormatMilliseconds(double ms);
std::string FormatMicroseconds(double us);
std::string FormatMiB(double kib);
