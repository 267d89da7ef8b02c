// SPDX-License-Identifier: MIT
#include "chart/Chart.h"

#include "chart/ChartAccessible.h"
#include "chart/drawing/ChartDrawing.h"

#include <QAccessible>
#include <QWidget>

#include <algorithm>

TChart::TChart(QWidget* parent) : QWidget(parent) {
    // Reached with Tab, a screen reader then says the results in words; the
    // drawing shows no focus.
    setFocusPolicy(Qt::TabFocus);
    DescribeChartsInWords();
    series_.emplace_back("Series1", clGreen);
    series_.emplace_back("Series2", clRed);
}

TChart::~TChart() = default;

const TBarSeries& TChart::Series(int position) const {
    return series_.at(position);
}

int TChart::SeriesCount() const {
    return static_cast<int>(series_.size());
}

int TChart::AddXY(int seriesPosition, double x, double y, const QString& label, TColor color) {
    const int position = series_.at(seriesPosition).AddXY(x, y, label, color);
    if (drawing_)
        drawing_->PointAdded(seriesPosition, position);
    // The counts in words change once a quiz's points are all in: a quiz adds
    // one point to each series.
    const auto sameCount = [&](const TBarSeries& series) {
        return series.Points().size() == series_.front().Points().size();
    };
    if (std::all_of(series_.begin(), series_.end(), sameCount)) {
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    return position;
}

void TChart::showEvent(QShowEvent* event) {
    if (!drawingTried_) {
        drawingTried_ = true;
        drawing_ = CreateChartDrawing(series_, this);
        if (drawing_) {
            QWidget* plot = drawing_->Widget();
            plot->setObjectName(objectName() + "Plot");
            plot->setAccessibleName(accessibleName());
            plot->setGeometry(rect());
            plot->show();
        }
    }
    QWidget::showEvent(event);
}

void TChart::resizeEvent(QResizeEvent* event) {
    if (drawing_)
        drawing_->Widget()->setGeometry(rect());
    QWidget::resizeEvent(event);
}
