#pragma once
// One series' bars in depth. Every point is drawn at its x with its y and in
// its own colour, points at one x over each other with the latest in front.
// QCustomPlot's bar geometry places each front face; the top and side faces
// reach back to the back plane.

#include "chart/Chart.h"

#include <qcustomplot.h>

class TPointBars : public QCPBars {
    Q_OBJECT

public:
    TPointBars(QCPAxisRect* axisRect, const TBarSeries& series);

    // Takes over the series' points.
    void Refresh();
    void SetDepth(const QPointF& depth) { depth_ = depth; }

    const TBarSeries& Series() const { return series_; }
    QRectF FrontFace(const TChartPoint& point) const;

protected:
    void draw(QCPPainter* painter) override;
    QRect clipRect() const override;

private:
    const TBarSeries& series_;
    QPointF depth_;
};
