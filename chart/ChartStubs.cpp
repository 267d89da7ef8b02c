// Placeholder until the chart lands.
#include "app/Unit1.h"
#include "chart/Chart.h"
TBarSeries::TBarSeries(QString name, TColor seriesColor) : name_(std::move(name)), seriesColor_(seriesColor) {}
// The result is the new point's index in its own series, so the first point gives 0.
int TBarSeries::AddXY(double x, double y, const QString& label, TColor color) {
    points_.push_back({x, y, label, color});
    return static_cast<int>(points_.size()) - 1;
}
TChart::TChart(QWidget* parent) : QWidget(parent) {}
TChart::~TChart() = default;
// at() throws std::out_of_range for a position without a series, and AddXY gets the same check by
// going through here.
TBarSeries& TChart::Series(int position) { return series_.at(position); }
int TChart::SeriesCount() const { return static_cast<int>(series_.size()); }
int TChart::AddXY(int p, double x, double y, const QString& label, TColor color) { return Series(p).AddXY(x, y, label, color); }
void TForm1::BuildGraphPage() {}
