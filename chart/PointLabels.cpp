#include "chart/PointLabels.h"

#include "chart/AxisNumberFormat.h"

QString MarkText(const TChartPoint& point) {
    return point.Label.isEmpty() ? FormatAxisNumber(point.Y) : point.Label;
}

std::vector<TAxisLabel> BottomAxisLabels(const std::vector<TBarSeries>& series) {
    std::vector<TAxisLabel> labels;
    for (std::size_t index = 0;; ++index) {
        const TBarSeries* holder = nullptr;
        for (const TBarSeries& candidate : series) {
            if (index < candidate.Points().size()) {
                holder = &candidate;
                break;
            }
        }
        if (!holder)
            return labels;
        const TChartPoint& point = holder->Points()[index];
        labels.push_back({point.X, point.Label});
    }
}
