// SPDX-License-Identifier: MIT
#include "tests/support/TestClasses.h"

#include "chart/drawing/ChartDrawing.h"
#include "chart/drawing/ChartPlot.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The drawing is linked into these tests rather than loaded as a module.
    SetChartDrawingFactory(CreateChartPlot);
    return RunTestClasses(argc, argv);
}
