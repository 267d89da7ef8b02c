#include "tests/chart/ChartTestSuites.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failures = 0;
    for (auto run :
         {RunBarSeriesTests, RunChartTextsTests, RunChartDrawingTests, RunGraphPageTests})
        failures += run(argc, argv);
    return failures;
}
