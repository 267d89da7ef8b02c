// SPDX-License-Identifier: MIT
#include "chart/drawing/DepthView.h"

#include "chart/drawing/ChartSettings.h"

#include <QtMath>

#include <algorithm>

// Takes the depth from the plot area's shorter side, then sweeps a front rectangle along that
// diagonal offset to get its top and side polygons.
QPointF DepthOffset(const QSizeF& plotArea) {
    const double depth = DepthPercent / 100 * std::min(plotArea.width(), plotArea.height());
    // Rounding keeps the offset on whole pixels: a depth of 20 gives 14.14, so {14, -14}.
    const double along = qRound(depth * M_SQRT1_2);
    return {along, -along};
}

TBoxFaces BoxFaces(const QRectF& front, const QPointF& depth) {
    const QPolygonF top{front.topLeft(), front.topLeft() + depth, front.topRight() + depth,
                        front.topRight()};
    const QPolygonF side{front.topRight(), front.topRight() + depth, front.bottomRight() + depth,
                         front.bottomRight()};
    return {top, side};
}
