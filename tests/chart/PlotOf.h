// SPDX-License-Identifier: MIT
#pragma once
// The chart's drawing as the plot it is, for the tests that link the drawing
// itself; null while the chart has never been shown.

#include "chart/Chart.h"
#include "chart/drawing/ChartPlot.h"

inline TChartPlot* PlotOf(const TChart& chart) {
    return static_cast<TChartPlot*>(chart.Drawing());
}
