#pragma once
// Chart1's fixed settings.

#include "chart/BarSeries.h"

#include <QColor>

inline constexpr const char* ChartTitle = "Right Vs Wrong Answers for the last test";

// The back wall's brush is white but clear, so the wall is not filled.
constexpr TColor BackWallColor = clWhite;
constexpr bool BackWallFilled = false;

// Each bar's mark: a pale yellow box joined to the bar's top by a line.
constexpr TColor MarkBackColor = 0x80FFFF;
constexpr int MarkArrowLength = 20;

// The three-dimensional view's depth as a share of the plot area's shorter side.
constexpr double DepthPercent = 15;
