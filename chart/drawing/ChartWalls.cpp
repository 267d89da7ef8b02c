// SPDX-License-Identifier: MIT
#include "chart/drawing/ChartWalls.h"

#include "chart/drawing/ChartSettings.h"

TChartWalls::TChartWalls(QCPAxisRect* axisRect, const QString& layer)
    : QCPLayerable(axisRect->parentPlot(), layer), axisRect_(axisRect) {}

void TChartWalls::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    applyAntialiasingHint(painter, false, QCP::aeGrid);
}

void TChartWalls::draw(QCPPainter* painter) {
    const QRectF front = axisRect_->rect();
    // The back plane is the front one moved by the depth, and both side walls span the gap between
    // them.
    const QRectF back = front.translated(depth_);

    // The corners run round the edge in order; swapping two would make the outline cross itself.
    const QPolygonF leftWall{front.topLeft(), back.topLeft(), back.bottomLeft(),
                             front.bottomLeft()};
    const QPolygonF floor{front.bottomLeft(), back.bottomLeft(), back.bottomRight(),
                          front.bottomRight()};
    painter->setPen(QPen(SideWallEdgeColor, 0));
    painter->setBrush(SideWallShade);
    painter->drawPolygon(leftWall);
    painter->drawPolygon(floor);

    QPen gridPen(GridLineColor, 0, Qt::DotLine);
    painter->setPen(gridPen);
    QCPAxis* valueAxis = axisRect_->axis(QCPAxis::atLeft);
    for (double tick : valueAxis->tickVector()) {
        const double y = valueAxis->coordToPixel(tick);
        // Half a pixel of slack keeps a tick that rounding puts just past the edge: with the top
        // at 20, y 19.6 is drawn and 19.4 is not.
        if (y < front.top() - 0.5 || y > front.bottom() + 0.5)
            continue;
        const QPointF onFront(front.left(), y);
        // Each grid line bends at the corner, first back along the left wall, then across the back
        // wall.
        painter->drawLine(QLineF(onFront, onFront + depth_));
        painter->drawLine(QLineF(onFront + depth_, QPointF(back.right(), y + depth_.y())));
    }

    painter->setPen(QPen(BackWallEdgeColor, 0));
    // Without a new brush the side walls' shade would fill this rectangle too, over the grid lines
    // already drawn.
    painter->setBrush(BackWallFilled ? QBrush(ToQColor(BackWallColor)) : QBrush(Qt::NoBrush));
    painter->drawRect(back);
}
