// SPDX-License-Identifier: MIT
#include "chart/drawing/ChartPlot.h"

#include "app/widgets/Fonts.h"
#include "app/widgets/LightSurfaces.h"
#include "chart/drawing/BarMarks.h"
#include "chart/drawing/ChartSettings.h"
#include "chart/drawing/ChartTexts.h"
#include "chart/drawing/ChartWalls.h"
#include "chart/drawing/DepthView.h"
#include "chart/drawing/PointBars.h"

namespace {

// Axis numbers in the chart's "#,##0.###" format.
class TNumberTicker : public QCPAxisTicker {
protected:
    QString getTickLabel(double tick, const QLocale&, QChar, int) override {
        return FormatAxisNumber(tick);
    }
};

void StyleAxis(QCPAxis* axis) {
    axis->setTickLabelFont(WindowFont(11));
    axis->setBasePen(QPen(OutlineColor, 0));
    axis->setTickPen(QPen(OutlineColor, 0));
    axis->setTickLength(0, 4);
    axis->setSubTicks(false);
    axis->grid()->setVisible(false);
}

// The X range while no series holds a point: the two places the quiz uses.
const QCPRange EmptyKeyRange(0.5, 2.5);
const QCPRange EmptyValueRange(0, 10);

} // namespace

TChartPlot::TChartPlot(const std::vector<TBarSeries>& series, QWidget* parent)
    : QCustomPlot(parent), series_(series), numberTicker_(new TNumberTicker),
      labelTicker_(new QCPAxisTickerText) {
    ShowBackground();
    setAttribute(Qt::WA_OpaquePaintEvent, false);

    QCPAxisRect* plotArea = axisRect();
    plotLayout()->take(plotArea);
    plotLayout()->simplify();

    title_ = new QCPTextElement(this, ChartTitle, WindowFont(12));
    title_->setTextColor(TitleColor);
    title_->setMargins(QMargins(0, 6, 0, 0));
    auto* body = new QCPLayoutGrid;
    plotLayout()->addElement(0, 0, title_);
    plotLayout()->addElement(1, 0, body);
    body->addElement(0, 0, plotArea);
    BuildLegend(body);

    StyleAxis(xAxis);
    StyleAxis(yAxis);
    yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TNumberTicker));
    labelTicker_->setSubTickCount(0);

    walls_ = new TChartWalls(plotArea, "grid");
    std::vector<const TPointBars*> drawn;
    for (const TBarSeries& one : series_) {
        bars_.push_back(new TPointBars(plotArea, one));
        drawn.push_back(bars_.back());
    }
    addLayer("marks", layer("main"), limAbove);
    marks_ = new TBarMarks(this, "marks", std::move(drawn));

    Refresh();
}

void TChartPlot::ShowBackground() {
    // No background of its own, the page showing through, unless the page is
    // dark: the title's navy and the axes' black then keep a light face.
    if (IsDarkSurface(palette(), QPalette::Window, QPalette::WindowText))
        setBackground(LightFace);
    else
        setBackground(Qt::NoBrush);
}

void TChartPlot::BuildLegend(QCPLayoutGrid* body) {
    legend->setVisible(true);
    legend->setFont(WindowFont(11));
    legend->setBorderPen(QPen(OutlineColor, 0));
    legend->setIconSize(16, 11);
    legend->setRowSpacing(2);

    // The legend keeps its natural size at the top of its column.
    auto* column = new QCPLayoutGrid;
    body->addElement(0, 1, column);
    body->setColumnStretchFactor(1, 0.001);
    column->addElement(0, 0, legend);
    column->addElement(1, 0, new QCPLayoutElement(this));
    column->setRowStretchFactor(0, 0.001);
    column->setMinimumMargins(QMargins(6, 30, 8, 0));
}

void TChartPlot::Refresh() {
    for (TPointBars* bars : bars_)
        bars->Refresh();
    RecountBottomAxisLabels();
    anyPoint_ = false;
    for (const TBarSeries& one : series_)
        for (const TChartPoint& point : one.Points())
            TakeInRange(point);
    ShowLabelsAndRanges();
    replot();
}

void TChartPlot::PointAdded(int seriesPosition, int position) {
    const TBarSeries& series = series_[seriesPosition];
    // A point inserted before others moves every later index: only the last
    // point can be taken over alone.
    if (std::size_t(position) + 1 != series.Points().size()) {
        Refresh();
        return;
    }
    bars_[seriesPosition]->AddLast();
    const TChartPoint& point = series.Points().back();
    switch (BottomAxisLabelChange(series_, seriesPosition)) {
    case TAxisLabelChange::None:
        break;
    case TAxisLabelChange::Added:
        // The highest index so far, so its label is the one shown at its X.
        axisLabels_[point.X] = point.Label;
        break;
    case TAxisLabelChange::Recount:
        RecountBottomAxisLabels();
        break;
    }
    TakeInRange(point);
    ShowLabelsAndRanges();
    replot();
}

void TChartPlot::RecountBottomAxisLabels() {
    axisLabels_.clear();
    // Where indexes share an X, the highest one's label is shown.
    for (const TAxisLabel& label : BottomAxisLabels(series_))
        axisLabels_[label.X] = label.Text;
}

void TChartPlot::TakeInRange(const TChartPoint& point) {
    if (!anyPoint_) {
        keySpan_ = QCPRange(point.X, point.X);
        pointSpan_ = QCPRange(0, 0);
        anyPoint_ = true;
    }
    keySpan_.expand(point.X);
    pointSpan_.expand(point.Y);
}

void TChartPlot::ShowLabelsAndRanges() {
    if (axisLabels_.isEmpty()) {
        xAxis->setTicker(numberTicker_);
    } else {
        labelTicker_->setTicks(axisLabels_);
        xAxis->setTicker(labelTicker_);
    }
    if (!anyPoint_) {
        xAxis->setRange(EmptyKeyRange);
        valueSpan_ = EmptyValueRange;
        return;
    }
    xAxis->setRange(keySpan_.lower - 0.5, keySpan_.upper + 0.5);
    valueSpan_ = pointSpan_;
    if (valueSpan_.size() == 0)
        valueSpan_.upper = valueSpan_.lower + 1;
}

void TChartPlot::updateLayout() {
    QCustomPlot::updateLayout();
    // The depth and the room for the marks follow the laid-out plot area, and
    // the margins they ask for change that area; a second pass settles it.
    for (int pass = 0; pass < 2 && FitDepthAndMarks(); ++pass)
        QCustomPlot::updateLayout();
}

bool TChartPlot::FitDepthAndMarks() {
    bool changed = false;
    QCPAxisRect* plotArea = axisRect();

    const QPointF depth = DepthOffset(plotArea->outerRect().size());
    if (depth != depth_) {
        depth_ = depth;
        walls_->SetDepth(depth);
        for (TPointBars* bars : bars_)
            bars->SetDepth(depth);
        marks_->SetDepth(depth);
    }
    const QMargins room(0, qRound(-depth.y()) + 6, qRound(depth.x()) + 6, 0);
    if (plotArea->minimumMargins() != room) {
        plotArea->setMinimumMargins(room);
        changed = true;
    }

    // Raise the top of the value range until the tallest bar's mark fits.
    QCPRange values = valueSpan_;
    const double height = plotArea->rect().height();
    const double belowMarks = height - marks_->Headroom();
    if (anyPoint_ && belowMarks > height / 4)
        values.upper = values.lower + values.size() * height / belowMarks;
    if (values != yAxis->range()) {
        yAxis->setRange(values);
        changed = true;
    }
    return changed;
}

TChartDrawing* CreateChartPlot(const std::vector<TBarSeries>& series, QWidget* parent) {
    return new TChartPlot(series, parent);
}
