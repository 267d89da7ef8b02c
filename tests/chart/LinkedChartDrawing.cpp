// SPDX-License-Identifier: MIT
// The chart's tests link the drawing rather than load it as a module. Linked
// into them, this installs its factory before main(); the factory is a plain
// pointer, so no application need exist yet.

#include "chart/drawing/ChartDrawing.h"
#include "chart/drawing/ChartPlot.h"

namespace {

const bool linkedDrawingInUse = [] {
    SetChartDrawingFactory(CreateChartPlot);
    return true;
}();

} // namespace
