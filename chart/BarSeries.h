// SPDX-License-Identifier: MIT
#pragma once
// The chart's points: a bar series holds them in ascending X, each with its
// value, label and colour. Plain values, shared by the chart and its drawing.

#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

// Windows colour value 0x00BBGGRR.
using TColor = std::uint32_t;
constexpr TColor clGreen = 0x008000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;

// Windows colour values as Qt colours.
inline QColor ToQColor(TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The labels of a quiz's results: its right answers in green, its wrong ones
// in red.
inline constexpr const char* CorrectAnswersLabel = "Correct Answers";
inline constexpr const char* WrongAnswersLabel = "Wrong Answers";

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
    // The sum of the points' Y, kept as they are added.
    double TotalY() const { return totalY_; }
    const QString& Name() const { return name_; }
    TColor SeriesColor() const { return seriesColor_; }

private:
    QString name_;
    TColor seriesColor_;
    std::vector<TChartPoint> points_;
    double totalY_ = 0;
};
