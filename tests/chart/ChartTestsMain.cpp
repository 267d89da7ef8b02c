#include "tests/chart/ChartTestSuites.h"

#include "chart/ChartDrawing.h"
#include "chart/ChartPlot.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The drawing is linked into these tests rather than loaded as a module.
    SetChartDrawingFactory(CreateChartPlot);
    int failures = 0;
    for (auto run : {RunBarSeriesTests, RunChartTextsTests, RunShownPointsTests,
                     RunChartDrawingTests, RunGraphPageTests})
        failures += run(argc, argv);
    return failures;
}
