#include "chart/Chart.h"

#include <algorithm>

TBarSeries::TBarSeries(QString name, TColor seriesColor)
    : name_(std::move(name)), seriesColor_(seriesColor) {}

int TBarSeries::AddXY(double x, double y, const QString& label, TColor color) {
    const auto firstGreater =
        std::upper_bound(points_.begin(), points_.end(), x,
                         [](double newX, const TChartPoint& point) { return newX < point.X; });
    const auto added = points_.insert(firstGreater, {x, y, label, color});
    return static_cast<int>(added - points_.begin());
}
