// SPDX-License-Identifier: MIT
#pragma once
// The results chart: a bar chart whose series are taken by position.

#include "chart/BarSeries.h"

#include <QWidget>

#include <vector>

class TChartDrawing;

// Chart1: the Graph page's bar chart with Series1 (position 0, green) and
// Series2 (position 1, red). The series hold the points; the drawing is built
// the first time the chart is shown, so an unseen chart costs nothing at start.
class TChart : public QWidget {
    Q_OBJECT

public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // The series' points, read only: points are added through AddXY, which
    // tells the drawing.
    const TBarSeries& Series(int position) const;
    int SeriesCount() const;

    // Adds a point to the series at the given position and redraws.
    int AddXY(int seriesPosition, double x, double y, const QString& label, TColor color);

    // The drawing, or null while the chart has never been shown (or the
    // drawing could not be loaded).
    TChartDrawing* Drawing() const { return drawing_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<TBarSeries> series_;
    TChartDrawing* drawing_ = nullptr;
    bool drawingTried_ = false;
};
