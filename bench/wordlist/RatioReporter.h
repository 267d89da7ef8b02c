// SPDX-License-Identifier: MIT
#pragma once
// A console reporter that also keeps the median time of every benchmark, so
// that the program can print each operation against its floor afterwards.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The median real time in microseconds of the named benchmark (its
    // aggregate when repetitions were run, else its single run); 0 if unknown.
    double MedianMicroseconds(const std::string& name) const;

private:
    std::map<std::string, double> medians_;
    std::map<std::string, double> singles_;
};
