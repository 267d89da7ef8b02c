// SPDX-License-Identifier: MIT
#include "chart/drawing/BarMarks.h"

#include "app/widgets/Fonts.h"
#include "chart/drawing/ChartSettings.h"
#include "chart/drawing/ChartTexts.h"

namespace {
constexpr double TextMargin = 3;
}

TBarMarks::TBarMarks(QCustomPlot* plot, const QString& layer, std::vector<const TPointBars*> bars)
    : QCPLayerable(plot, layer), bars_(std::move(bars)), font_(WindowFont(11)) {}

QSizeF TBarMarks::BoxSize(const QString& text) const {
    // The height comes from the font and not from the text, so one-line marks all get boxes of the
    // same height.
    const QFontMetricsF metrics(font_);
    return {metrics.horizontalAdvance(text) + 2 * TextMargin, metrics.height() + TextMargin};
}

double TBarMarks::Headroom() const {
    // The depth's y is negative because the back lies higher up. With a depth of (30, -30) this is
    // 15 for half the top face, 20 for the arrow and one box height, for which any text will do.
    return -depth_.y() / 2 + MarkArrowLength + BoxSize("0").height();
}

// Worked out afresh on each call, so the marks follow the current axis ranges and depth.
std::vector<TMark> TBarMarks::Marks() const {
    std::vector<TMark> marks;
    for (const TPointBars* bars : bars_) {
        for (int index : bars->Shown().Marks()) {
            const TChartPoint& point = bars->Series().Points()[index];
            const QRectF front = bars->FrontFace(point);
            const QPointF top = QPointF(front.center().x(), front.top()) + depth_ / 2;
            const QPointF arrowEnd = top - QPointF(0, MarkArrowLength);
            const QString text = MarkText(point);
            const QSizeF size = BoxSize(text);
            // The box stands centred on the arrow's end: an end at (100, 50) and a 40 by 16 box
            // span x 80 to 120 and y 34 to 50.
            const QRectF box(arrowEnd.x() - size.width() / 2, arrowEnd.y() - size.height(),
                             size.width(), size.height());
            marks.push_back({QLineF(top, arrowEnd), box, text});
        }
    }
    return marks;
}

void TBarMarks::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    applyAntialiasingHint(painter, false, QCP::aeOther);
}

void TBarMarks::draw(QCPPainter* painter) {
    // The same font that BoxSize measures with, or the texts would not fit their boxes.
    painter->setFont(font_);
    for (const TMark& mark : Marks()) {
        painter->setPen(QPen(MarkArrowColor, 0));
        painter->drawLine(mark.Arrow);
        painter->setPen(QPen(OutlineColor, 0));
        painter->setBrush(ToQColor(MarkBackColor));
        painter->drawRect(mark.Box);
        painter->drawText(mark.Box, Qt::AlignCenter, mark.Text);
    }
}
