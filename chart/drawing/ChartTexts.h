// SPDX-License-Identifier: MIT
#pragma once
// The texts the chart shows: the numbers on its axes, the marks over the bars
// and the bottom axis's labels.

#include "chart/BarSeries.h"

#include <QString>

#include <vector>

// The chart's number format "#,##0.###": thousands grouped with commas, at
// least one integer digit, and at most three decimals with trailing zeros
// dropped (1234.5 -> "1,234.5", 0.25 -> "0.25", 7 -> "7").
QString FormatAxisNumber(double value);

struct TAxisLabel {
    double X = 0;
    QString Text;
    bool operator==(const TAxisLabel&) const = default;
};

// A mark shows the point's label, or its value when the point has no label.
QString MarkText(const TChartPoint& point);

// Once points exist the bottom axis is labelled by point index: for each index,
// the label of the first series (in series order) holding a point at that
// index, placed at that point's X. With Series1 at x 1 and Series2 at x 2 this
// labels x 1 only. Empty while no series holds a point.
std::vector<TAxisLabel> BottomAxisLabels(const std::vector<TBarSeries>& series);

enum class TAxisLabelChange {
    None,    // an earlier series labels the point's index
    Added,   // the point is the first at its index and labels it
    Recount, // the labels must be worked out afresh
};
// What the point just appended to the series at `seriesPosition` does to the
// bottom axis's labels.
TAxisLabelChange BottomAxisLabelChange(const std::vector<TBarSeries>& series, int seriesPosition);
