// SPDX-License-Identifier: MIT
#include "bench/common/SummaryRow.h"

#include <cstdio>

namespace {

// Turns figures into short texts and prints each row as one line with bars between its fields. The
// formatters share this helper, whose buffer cuts off anything past 63 characters.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

void PrintSummaryRow(const TSummaryRow& row) {
    std::printf("row|%s|%s|%s|%s|%s|%s\n", row.What.c_str(), row.Measured.c_str(),
                row.Floor.c_str(), row.Ratio.c_str(), row.Target.c_str(), row.Met.c_str());
    // Rows reach a pipe at once, even if the program later aborts.
    std::fflush(stdout);
}

std::string FormatRatio(double ratio) {
    return Format("%.2fx", ratio);
}

std::string FormatMilliseconds(double ms) {
    return Format("%.1f ms", ms);
}

std::string FormatMicroseconds(double us) {
    // 999 gives "999.0 us", 1500 gives "1.50 ms".
    if (us >= 1000.0)
        return Format("%.2f ms", us / 1000.0);
    return Format("%.1f us", us);
}

std::string FormatMiB(double kib) {
    return Format("%.1f MiB", kib / 1024.0);
}
