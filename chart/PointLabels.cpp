/*
 * Supplies the marks' texts and the bottom axis's labels. The full list gives each point index to
 * the first series that reaches it; after a single append, the change check tells whether that
 * list stays as it is, gains one entry or has to be rebuilt.
 */
#include "chart/PointLabels.h"

#include "chart/AxisNumberFormat.h"

#include <algorithm>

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

TAxisLabelChange BottomAxisLabelChange(const std::vector<TBarSeries>& series, int seriesPosition) {
    // Call this after the append: three points give index 2, while an empty series would wrap to a
    // huge index.
    const std::size_t index = series[seriesPosition].Points().size() - 1;
    const auto holdsIndex = [index](const TBarSeries& one) { return one.Points().size() > index; };
    const auto position = series.begin() + seriesPosition;
    if (std::any_of(series.begin(), position, holdsIndex))
        return TAxisLabelChange::None;
    if (std::any_of(position + 1, series.end(), holdsIndex))
        return TAxisLabelChange::Recount;
    return TAxisLabelChange::Added;
}
