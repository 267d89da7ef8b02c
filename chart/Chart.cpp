#include "chart/Chart.h"

#include "chart/ChartPlot.h"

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
    if (plot_)
        plot_->Refresh();
    return position;
}

void TChart::showEvent(QShowEvent* event) {
    if (!plot_) {
        plot_ = new TChartPlot(series_, this);
        plot_->setObjectName(objectName() + "Plot");
        plot_->setGeometry(rect());
        plot_->show();
    }
    QWidget::showEvent(event);
}

void TChart::resizeEvent(QResizeEvent* event) {
    if (plot_)
        plot_->setGeometry(rect());
    QWidget::resizeEvent(event);
}
