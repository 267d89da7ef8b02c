// SPDX-License-Identifier: MIT
#include "bench/common/Statistics.h"

#include <algorithm>

// Reduces measurements to one figure, 0 when there are none; Median sorts its own copy, leaving
// the caller's order alone.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    // Four values average elements 1 and 2.
    return (values[middle - 1] + values[middle]) / 2.0;
}

double Maximum(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}
