#include "chart/Chart.h"

#include "chart/ChartDrawing.h"

#include <QWidget>

#include <algorithm>

TBarSeries::TBarSeries(QString name, TColor seriesColor)
    : name_(std::move(name)), seriesColor_(seriesColor) {}

int TBarSeries::AddXY(double x, double y, const QString& label, TColor color) {
    const auto firstGreater =
        std::upper_bound(points_.begin(), points_.end(), x,
                         [](double newX, const TChartPoint& point) { return newX < point.X; });
    // The points of a series mostly share one label: sharing its text keeps
    // the cost of a point to its record.
    const bool asBefore =
        firstGreater != points_.begin() && std::prev(firstGreater)->Label == label;
    const QString& text = asBefore ? std::prev(firstGreater)->Label : label;
    const auto added = points_.insert(firstGreater, {x, y, text, color});
    return static_cast<int>(added - points_.begin());
}

TChart::TChart(QWidget* parent) : QWidget(parent) {
    series_.emplace_back("Series1", clGreen);
    series_.emplace_back("Series2", clRed);
}

TChart::~TChart() = default;

TBarSeries& TChart::Series(int position) {
    return series_.at(position);
}

int TChart::SeriesCount() const {
    return static_cast<int>(series_.size());
}

int TChart::AddXY(int seriesPosition, double x, double y, const QString& label, TColor color) {
    const int position = Series(seriesPosition).AddXY(x, y, label, color);
    if (drawing_)
        drawing_->PointAdded(seriesPosition, position);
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
            plot->setAccessibleDescription(accessibleDescription());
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
