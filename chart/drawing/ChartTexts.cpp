// SPDX-License-Identifier: MIT
#include "chart/drawing/ChartTexts.h"

#include <algorithm>

namespace {

QString GroupThousands(const QString& digits) {
    QString grouped;
    const qsizetype count = digits.size();
    for (qsizetype i = 0; i < count; ++i) {
        // A comma goes in wherever a multiple of three digits is left: 1234567 gets one before i =
        // 1 and one before i = 4, giving 1,234,567.
        if (i > 0 && (count - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

QString FormatAxisNumber(double value) {
    // Three fixed decimals give a finite value a point to split at: -1234.5 becomes -1234.500, and
    // the sign is set aside so that only digits are grouped.
    QString fixed = QString::number(value, 'f', 3);
    const bool negative = fixed.startsWith('-');
    if (negative)
        fixed.remove(0, 1);

    const qsizetype point = fixed.indexOf('.');
    QString decimals = fixed.mid(point + 1);
    while (decimals.endsWith('0'))
        decimals.chop(1);
    const QString integer = fixed.left(point);

    // A value that rounds to zero shows no sign.
    const bool roundsToZero = decimals.isEmpty() && integer == "0";
    // For -0.0004 rounding leaves no decimals and the integer 0, so the text is 0.
    QString text = (negative && !roundsToZero) ? "-" : "";
    text += GroupThousands(integer);
    if (!decimals.isEmpty())
        text += '.' + decimals;
    return text;
}

QString MarkText(const TChartPoint& point) {
    return point.Label.isEmpty() ? FormatAxisNumber(point.Y) : point.Label;
}

std::vector<TAxisLabel> BottomAxisLabels(const std::vector<TBarSeries>& series) {
    std::vector<TAxisLabel> labels;
    // Ends at the first index that no series reaches, which is the longest series' length.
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
    // The point is already in the series here, so its index is the size less one.
    const std::size_t index = series[seriesPosition].Points().size() - 1;
    const auto holdsIndex = [index](const TBarSeries& one) { return one.Points().size() > index; };
    const auto position = series.begin() + seriesPosition;
    // An earlier series that reaches the index keeps its label, whatever is added here.
    if (std::any_of(series.begin(), position, holdsIndex))
        return TAxisLabelChange::None;
    // A later series labelled this index until now and gives way, perhaps at another X, so adding
    // an entry would leave the old one behind.
    if (std::any_of(position + 1, series.end(), holdsIndex))
        return TAxisLabelChange::Recount;
    return TAxisLabelChange::Added;
}
