// SPDX-License-Identifier: MIT
#include "chart/drawing/PointBars.h"

#include "chart/drawing/ChartSettings.h"
#include "chart/drawing/DepthView.h"

// Draws one series as boxes, holding it by reference, so the series must outlive this object.
// Refresh and AddLast feed points into shown_, and UpdateData passes the surviving ones to
// QCustomPlot. Drawing reads the series again through the indices in shown_, so after points are
// removed or replaced Refresh must run before the next draw.
TPointBars::TPointBars(QCPAxisRect* axisRect, const TBarSeries& series)
    : QCPBars(axisRect->axis(QCPAxis::atBottom), axisRect->axis(QCPAxis::atLeft)), series_(series) {
    setObjectName(series.Name());
    setName(series.Name());
    setPen(QPen(OutlineColor, 0));
    setBrush(ToQColor(series.SeriesColor()));
    setWidth(0.6);
    setSelectable(QCP::stNone);
}

void TPointBars::Refresh() {
    shown_.Clear();
    const std::vector<TChartPoint>& points = series_.Points();
    for (std::size_t index = 0; index < points.size(); ++index)
        shown_.Add(int(index), points[index]);
    UpdateData();
}

void TPointBars::AddLast() {
    const std::vector<TChartPoint>& points = series_.Points();
    // back() needs at least one point, and only that one is taken over, so this runs once per
    // append.
    shown_.Add(int(points.size()) - 1, points.back());
    UpdateData();
}

void TPointBars::UpdateData() {
    QVector<double> keys;
    QVector<double> values;
    for (int index : shown_.Bars()) {
        keys << series_.Points()[index].X;
        values << series_.Points()[index].Y;
    }
    setData(keys, values, true);
}

QRectF TPointBars::FrontFace(const TChartPoint& point) const {
    return getBarRect(point.X, point.Y);
}

void TPointBars::draw(QCPPainter* painter) {
    applyDefaultAntialiasingHint(painter);
    painter->setPen(mPen);
    for (int index : shown_.Bars()) {
        const TChartPoint& point = series_.Points()[index];
        const QColor color = ToQColor(point.Color);
        const QRectF front = FrontFace(point);
        const TBoxFaces faces = BoxFaces(front, depth_);
        // The faces are shaded from the point's own colour, so the brush set in the constructor
        // plays no part here.
        painter->setBrush(color.darker(150));
        painter->drawPolygon(faces.Side);
        painter->setBrush(color.lighter(135));
        painter->drawPolygon(faces.Top);
        painter->setBrush(color);
        painter->drawRect(front);
    }
}

QRect TPointBars::clipRect() const {
    // The faces in depth reach over the front plane's top and right edges.
    const QRect front = QCPBars::clipRect();
    const int dx = qRound(depth_.x());
    const int dy = qRound(depth_.y());
    // dy is negative and so raises the top edge: a depth of {14, -14} adds 14 pixels above and 14
    // on the right.
    return front.adjusted(0, dy, dx, 0);
}
