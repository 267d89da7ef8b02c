#pragma once
// The results chart: a bar chart whose series are taken by position.

#include <QWidget>

#include <cstdint>
#include <vector>

class TChartDrawing;

// Windows colour value 0x00BBGGRR.
using TColor = std::uint32_t;
constexpr TColor clGreen = 0x008000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;

struct TChartPoint {
    double X = 0;
    double Y = 0;
    QString Label;
    TColor Color = 0;
};

class TBarSeries {
public:
    TBarSeries(QString name, TColor seriesColor);

    // Adds a point, keeping the points in ascending X (a point whose X equals
    // the last one's is appended); returns the new point's position.
    int AddXY(double x, double y, const QString& label, TColor color);

    const std::vector<TChartPoint>& Points() const { return points_; }
    const QString& Name() const { return name_; }
    TColor SeriesColor() const { return seriesColor_; }

private:
    QString name_;
    TColor seriesColor_;
    std::vector<TChartPoint> points_;
};

// Chart1: the Graph page's bar chart with Series1 (position 0, green) and
// Series2 (position 1, red). The series hold the points; the drawing is built
// the first time the chart is shown, so an unseen chart costs nothing at start.
class TChart : public QWidget {
    Q_OBJECT

public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // A point added through a series itself is stored but not drawn until the
    // next point is added through AddXY, which the program uses.
    TBarSeries& Series(int position);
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
