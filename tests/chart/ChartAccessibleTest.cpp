// SPDX-License-Identifier: MIT
// What a screen reader learns of the chart: a chart, reached with Tab, whose
// description tells every finished quiz's counts in words, the last first.
#include "tests/chart/QuizResults.h"
#include "tests/support/TestClasses.h"

#include "chart/Chart.h"

#include <QAccessible>
#include <QTest>

#include <utility>

using TQuizCounts = QList<std::pair<int, int>>;
Q_DECLARE_METATYPE(TQuizCounts)

class TChartAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void describesTheResultsInWords_data();
    void describesTheResultsInWords();
};

void TChartAccessibleTest::describesTheResultsInWords_data() {
    QTest::addColumn<TQuizCounts>("quizzes"); // right and wrong, first quiz first
    QTest::addColumn<QString>("description");
    QTest::newRow("none") << TQuizCounts{} << "No quiz finished yet.";
    QTest::newRow("one") << TQuizCounts{{2, 1}} << "Last quiz: 2 right, 1 wrong. 1 quiz in all.";
    QTest::newRow("three, the last first")
        << TQuizCounts{{1, 2}, {3, 0}, {0, 1000}}
        << "Last quiz: 0 right, 1000 wrong. 3 quizzes in all: quiz 3: 0 right, 1000 wrong; "
           "quiz 2: 3 right, 0 wrong; quiz 1: 1 right, 2 wrong.";
}

void TChartAccessibleTest::describesTheResultsInWords() {
    QFETCH(TQuizCounts, quizzes);
    QFETCH(QString, description);
    TChart chart;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&chart);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Chart);
    QVERIFY(chart.focusPolicy() & Qt::TabFocus);
    // Read before the quizzes end, as a reader on the Graph page would: the
    // words follow the points.
    QCOMPARE(accessible->text(QAccessible::Description), QString("No quiz finished yet."));
    for (const auto& [right, wrong] : quizzes)
        AddQuizResults(chart, right, wrong);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

LEXICRAM_TEST_CLASS(TChartAccessibleTest);

#include "ChartAccessibleTest.moc"
