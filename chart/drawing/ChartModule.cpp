// SPDX-License-Identifier: MIT
// The entry point of the chart module.
#include "chart/drawing/ChartDrawing.h"
#include "chart/drawing/ChartPlot.h"

extern "C" Q_DECL_EXPORT TChartDrawing*
LexicramCreateChartDrawing(const std::vector<TBarSeries>& series, QWidget* parent) {
    return CreateChartPlot(series, parent);
}
