#pragma once
// The chart's test classes, run one after another by one executable.

int RunBarSeriesTests(int argc, char** argv);
int RunChartTextsTests(int argc, char** argv);
int RunShownPointsTests(int argc, char** argv);
int RunChartDrawingTests(int argc, char** argv);
int RunGraphPageTests(int argc, char** argv);
