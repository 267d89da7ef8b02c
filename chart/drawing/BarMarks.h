// SPDX-License-Identifier: MIT
#pragma once
// The marks over the bars: each point's text in a framed pale yellow box,
// joined by a line to the middle of its bar's top face. A mark drawn over by
// a later one just like it is left out.

#include "chart/drawing/PointBars.h"

#include <qcustomplot.h>

#include <vector>

struct TMark {
    QLineF Arrow; // from the bar's top up to the box
    QRectF Box;
    QString Text;
};

class TBarMarks : public QCPLayerable {
    Q_OBJECT

public:
    TBarMarks(QCustomPlot* plot, const QString& layer, std::vector<const TPointBars*> bars);
    void SetDepth(const QPointF& depth) { depth_ = depth; }

    // The height a mark needs above its bar's front face.
    double Headroom() const;
    // The marks that show, series by series, in the order they are drawn.
    std::vector<TMark> Marks() const;

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    QSizeF BoxSize(const QString& text) const;

    std::vector<const TPointBars*> bars_;
    QFont font_;
    QPointF depth_;
};
