// SPDX-License-Identifier: MIT
#include "chart/ChartAccessible.h"

#include "chart/BarSeries.h"
#include "chart/Chart.h"

#include <QAccessibleWidget>
#include <QtGlobal>

#include <algorithm>

namespace {

QString CountsInWords(const TChartPoint& right, const TChartPoint& wrong) {
    return QString("%1 right, %2 wrong").arg(qRound64(right.Y)).arg(qRound64(wrong.Y));
}

// The description is built when a reader asks: it grows with every quiz of
// the run, and most runs have no reader.
class TChartAccessible : public QAccessibleWidget {
public:
    explicit TChartAccessible(TChart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description)
            return QAccessibleWidget::text(t);
        const auto* chart = static_cast<const TChart*>(widget());
        return ResultsInWords(chart->Series(0), chart->Series(1));
    }
};

QAccessibleInterface* ChartAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(TChart::staticMetaObject.className()))
        return nullptr;
    return new TChartAccessible(static_cast<TChart*>(object));
}

} // namespace

QString ResultsInWords(const TBarSeries& right, const TBarSeries& wrong) {
    // The two series grow together, one point each a quiz.
    const std::size_t quizzes = std::min(right.Points().size(), wrong.Points().size());
    if (quizzes == 0)
        return "No quiz finished yet.";
    const auto quiz = [&](std::size_t index) {
        return CountsInWords(right.Points()[index], wrong.Points()[index]);
    };
    QString words = "Last quiz: " + quiz(quizzes - 1) + ". ";
    if (quizzes == 1)
        return words + "1 quiz in all.";
    words += QString("%1 quizzes in all, %2 right and %3 wrong")
                 .arg(quizzes)
                 .arg(qRound64(right.TotalY()))
                 .arg(qRound64(wrong.TotalY()));
    // A listener hears the last few; the totals tell the rest.
    const std::size_t told = std::min(quizzes, QuizzesToldOneByOne);
    words += told < quizzes ? QString("; the last %1: ").arg(told) : QString(": ");
    for (std::size_t index = quizzes; index-- > quizzes - told;)
        words += QString("quiz %1: ").arg(index + 1) + quiz(index) +
                 (index > quizzes - told ? "; " : ".");
    return words;
}

void DescribeChartsInWords() {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(ChartAccessible);
}
