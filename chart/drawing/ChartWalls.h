// SPDX-License-Identifier: MIT
#pragma once
// The chart's walls in depth: the back wall (outlined, not filled), the left
// wall and the floor, with the value grid drawn across the back and left walls.

#include <qcustomplot.h>

class TChartWalls : public QCPLayerable {
    Q_OBJECT

public:
    TChartWalls(QCPAxisRect* axisRect, const QString& layer);
    void SetDepth(const QPointF& depth) { depth_ = depth; }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    QCPAxisRect* axisRect_;
    QPointF depth_;
};
