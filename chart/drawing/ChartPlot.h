// SPDX-License-Identifier: MIT
#pragma once
// Chart1's drawing: the title, the axes, the walls, one bar set per series with
// its marks, and the legend at the right. It reads the series' points and
// redraws on Refresh.

#include "chart/BarSeries.h"
#include "chart/drawing/ChartDrawing.h"

#include <qcustomplot.h>

#include <vector>

class TBarMarks;
class TChartWalls;
class TPointBars;

class TChartPlot : public QCustomPlot, public TChartDrawing {
    Q_OBJECT

public:
    TChartPlot(const std::vector<TBarSeries>& series, QWidget* parent);

    void Refresh() override;
    void PointAdded(int seriesPosition, int position) override;
    QWidget* Widget() override { return this; }

    QCPTextElement* Title() const { return title_; }
    const TBarMarks& Marks() const { return *marks_; }

protected:
    void updateLayout() override;

private:
    void ShowBackground();
    void BuildLegend(QCPLayoutGrid* row);
    void RecountBottomAxisLabels();
    void TakeInRange(const TChartPoint& point);
    void ShowLabelsAndRanges();
    bool FitDepthAndMarks();

    const std::vector<TBarSeries>& series_;
    std::vector<TPointBars*> bars_;
    QCPTextElement* title_ = nullptr;
    TChartWalls* walls_ = nullptr;
    TBarMarks* marks_ = nullptr;
    QSharedPointer<QCPAxisTicker> numberTicker_;
    QSharedPointer<QCPAxisTickerText> labelTicker_;
    QMap<double, QString> axisLabels_; // the bottom axis's labels by X
    bool anyPoint_ = false;
    QCPRange keySpan_;   // the X values' range
    QCPRange pointSpan_; // the Y values' range and 0
    QCPRange valueSpan_; // the value axis's range before room is made for the marks
    QPointF depth_;
};

// The chart module's factory; tests that link the drawing install it directly.
TChartDrawing* CreateChartPlot(const std::vector<TBarSeries>& series, QWidget* parent);
