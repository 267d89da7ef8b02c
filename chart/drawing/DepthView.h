// SPDX-License-Identifier: MIT
#pragma once
// The chart's three-dimensional view. The axes and the front of every bar lie
// on the front plane; the walls lie on the back plane, and each bar reaches
// back to it. Seen at 45 degrees, the back plane is offset up and to the right.

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

// Screen offset from the front plane to the back plane for a plot area of the
// given size: right and up, so its y is negative.
QPointF DepthOffset(const QSizeF& plotArea);

struct TBoxFaces {
    QPolygonF Top;
    QPolygonF Side;
};

// The top and right-hand faces of a box with the given front face.
TBoxFaces BoxFaces(const QRectF& front, const QPointF& depth);
