// SPDX-License-Identifier: MIT
#pragma once
// Chart1's fixed settings.

#include "chart/BarSeries.h"

#include <QColor>

inline constexpr const char* ChartTitle = "Right Vs Wrong Answers for the last test";
constexpr QColor TitleColor(0, 0, 128);

// The axes, the legend's frame, the bars and the marks' boxes are outlined
// in black.
constexpr QColor OutlineColor(0, 0, 0);

// The left wall and the floor: grey edges over a faint shade, with the value
// axis's grid lines dotted across them.
constexpr QColor SideWallEdgeColor(128, 128, 128);
constexpr QColor SideWallShade(0, 0, 0, 18);
constexpr QColor GridLineColor(150, 150, 150);
constexpr QColor BackWallEdgeColor(96, 96, 96);

// The back wall's brush is white but clear, so the wall is not filled.
constexpr TColor BackWallColor = clWhite;
constexpr bool BackWallFilled = false;

// Each bar's mark: a pale yellow box joined to the bar's top by a line.
constexpr TColor MarkBackColor = 0x80FFFF;
constexpr QColor MarkArrowColor(64, 64, 64);
constexpr int MarkArrowLength = 20;

// The three-dimensional view's depth as a share of the plot area's shorter side.
constexpr double DepthPercent = 15;
