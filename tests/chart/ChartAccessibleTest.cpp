// SPDX-License-Identifier: MIT
// What a screen reader learns of the chart: a chart, reached with Tab, whose
// description tells the finished quizzes' counts in words: the last quiz, the
// number and totals of all, the last few one by one, the last first.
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

namespace {

// Quiz k (from 1) has k % 3 right and 1 wrong.
TQuizCounts CountedQuizzes(int count) {
    TQuizCounts quizzes;
    for (int quiz = 1; quiz <= count; ++quiz)
        quizzes.append({quiz % 3, 1});
    return quizzes;
}

} // namespace

void TChartAccessibleTest::describesTheResultsInWords_data() {
    QTest::addColumn<TQuizCounts>("quizzes"); // right and wrong, first quiz first
    QTest::addColumn<QString>("description");
    QTest::newRow("none") << TQuizCounts{} << "No quiz finished yet.";
    QTest::newRow("one") << TQuizCounts{{2, 1}} << "Last quiz: 2 right, 1 wrong. 1 quiz in all.";
    QTest::newRow("three, the last first")
        << TQuizCounts{{1, 2}, {3, 0}, {0, 1000}}
        << "Last quiz: 0 right, 1000 wrong. 3 quizzes in all, 4 right and 1002 wrong: quiz 3: "
           "0 right, 1000 wrong; quiz 2: 3 right, 0 wrong; quiz 1: 1 right, 2 wrong.";
    QTest::newRow("five, each told") << CountedQuizzes(5)
                                     << "Last quiz: 2 right, 1 wrong. 5 quizzes in all, 6 right "
                                        "and 5 wrong: quiz 5: 2 right, 1 wrong; quiz 4: 1 right, "
                                        "1 wrong; quiz 3: 0 right, 1 wrong; quiz 2: 2 right, 1 "
                                        "wrong; quiz 1: 1 right, 1 wrong.";
    QTest::newRow("ten, the last five told")
        << CountedQuizzes(10)
        << "Last quiz: 1 right, 1 wrong. 10 quizzes in all, 10 right and 10 wrong; the last 5: "
           "quiz 10: 1 right, 1 wrong; quiz 9: 0 right, 1 wrong; quiz 8: 2 right, 1 wrong; "
           "quiz 7: 1 right, 1 wrong; quiz 6: 0 right, 1 wrong.";
    // As long as after ten, but for the digits.
    QTest::newRow("10,000, the last five told")
        << CountedQuizzes(10000)
        << "Last quiz: 1 right, 1 wrong. 10000 quizzes in all, 10000 right and 10000 wrong; the "
           "last 5: quiz 10000: 1 right, 1 wrong; quiz 9999: 0 right, 1 wrong; quiz 9998: 2 "
           "right, 1 wrong; quiz 9997: 1 right, 1 wrong; quiz 9996: 0 right, 1 wrong.";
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
