// SPDX-License-Identifier: MIT
#pragma once
// Order statistics of a set of measurements.

#include <vector>

double Median(std::vector<double> values);
double Maximum(const std::vector<double>& values);
