// SPDX-License-Identifier: MIT
#pragma once
// The seam between the chart's points and its drawing. The drawing, with the
// plotting library, lives in a module loaded when the chart is first shown,
// so that starting the program never waits for that library.

#include <vector>

class QWidget;
class TBarSeries;

class TChartDrawing {
public:
    virtual ~TChartDrawing() = default;
    // Redraws from all the series' points.
    virtual void Refresh() = 0;
    // Redraws with the point just added at `position` of the series at
    // `seriesPosition`.
    virtual void PointAdded(int seriesPosition, int position) = 0;
    // The drawing's widget, a child of the chart.
    virtual QWidget* Widget() = 0;
};

// Builds the drawing of `series` as a child of `parent`.
using TChartDrawingFactory = TChartDrawing* (*)(const std::vector<TBarSeries>& series,
                                                QWidget* parent);

inline constexpr const char* CreateChartDrawingSymbol = "LexicramCreateChartDrawing";
inline constexpr const char* ChartModuleName = "lexicram_chart";

// A new drawing through the factory in use: the chart module's, loaded at the
// first call, unless another was installed. Null when the module cannot be
// loaded; the chart then stays blank.
TChartDrawing* CreateChartDrawing(const std::vector<TBarSeries>& series, QWidget* parent);
// Installs a factory (nullptr restores the module's).
void SetChartDrawingFactory(TChartDrawingFactory factory);
