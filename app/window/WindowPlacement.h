// SPDX-License-Identifier: MIT
#pragma once
// Where the main window opens on a screen.

#include <QPoint>
#include <QRect>
#include <QSize>

// The window's own place: its frame's top-left corner.
inline constexpr QPoint MainWindowPlace{401, 397};

// The frame's top-left corner for a frame of `frameSize`: `wanted` when the
// whole frame fits in `available`, otherwise the place nearest to it where it
// fits; a frame larger than the area starts at the area's top or left edge.
QPoint PlaceInside(const QRect& available, const QPoint& wanted, const QSize& frameSize);

class QWidget;
// Moves a top-level window that has not been shown yet to its place on its
// screen, taking its frame to be a standard one.
void MoveOntoScreen(QWidget* window, const QPoint& wanted);
