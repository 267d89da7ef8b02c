// SPDX-License-Identifier: MIT
#include "bench/wordlist/RatioReporter.h"

namespace {

// The adjusted time is in the run's own unit, and the multiplier is the number of such units in a
// second: 250 ns / 1e9 * 1e6 = 0.25 microseconds.
double Microseconds(const benchmark::BenchmarkReporter::Run& run) {
    const double seconds =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    return seconds * 1e6;
}

} // namespace

void TRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const std::string name = run.run_name.function_name;
        if (run.run_type == Run::RT_Aggregate) {
            // Other aggregates, such as the mean and the standard deviation, are printed below but
            // not kept.
            if (run.aggregate_name == "median")
                medians_[name] = Microseconds(run);
        } else {
            singles_[name] = Microseconds(run);
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

// A median wins over a single run of the same name.
double TRatioReporter::MedianMicroseconds(const std::string& name) const {
    if (const auto median = medians_.find(name); median != medians_.end())
        return median->second;
    if (const auto single = singles_.find(name); single != singles_.end())
        return single->second;
    return 0.0;
}
