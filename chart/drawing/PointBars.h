// SPDX-License-Identifier: MIT
#pragma once
// One series' bars in depth. Every point is drawn at its x with its y and in
// its own colour, points at one x over each other with the latest in front;
// bars hidden whole behind later ones are left out. QCustomPlot's bar
// geometry places each front face; the top and side faces reach back to the
// back plane.

#include "chart/BarSeries.h"
#include "chart/drawing/ShownPoints.h"

#include <qcustomplot.h>

#include <cstddef>

class TPointBars : public QCPBars {
    Q_OBJECT

public:
    TPointBars(QCPAxisRect* axisRect, const TBarSeries& series);

    // Takes over all the series' points.
    void Refresh();
    // Takes over the series' last point, just appended.
    void AddLast();
    void SetDepth(const QPointF& depth) { depth_ = depth; }

    const TBarSeries& Series() const { return series_; }
    const TShownPoints& Shown() const { return shown_; }
    QRectF FrontFace(const TChartPoint& point) const;

protected:
    void draw(QCPPainter* painter) override;
    QRect clipRect() const override;

private:
    // The plottable's data are the points whose bars show.
    void UpdateData();

    const TBarSeries& series_;
    TShownPoints shown_;
    QPointF depth_;
};
