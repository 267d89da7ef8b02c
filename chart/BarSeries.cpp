// SPDX-License-Identifier: MIT
#include "chart/BarSeries.h"

#include <algorithm>
#include <utility>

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
    totalY_ += y;
    return static_cast<int>(added - points_.begin());
}
