// SPDX-License-Identifier: MIT
#include "tests/chart/QuizResults.h"
#include "tests/support/TestClasses.h"

#include "chart/Chart.h"

#include <QTest>

// Tests the series at two levels: TBarSeries alone for the order of its points, and a TChart fed
// through AddQuizResults for what a finished quiz leaves behind. Each test builds its own chart or
// series, so none depends on another's points.
class TBarSeriesTest : public QObject {
    Q_OBJECT

private slots:
    void seriesAreTakenByPosition();
    void chartStartsEmpty();
    void addKeepsAscendingX_data();
    void addKeepsAscendingX();
    void quizzesAccumulate();
    void zeroCountStillAddsItsPoint_data();
    void zeroCountStillAddsItsPoint();
};

// The position is the contract: right answers go to series 0 in green and wrong ones to series 1
// in red, as the quiz tests below rely on.
void TBarSeriesTest::seriesAreTakenByPosition() {
    TChart chart;
    QCOMPARE(chart.SeriesCount(), 2);
    QCOMPARE(chart.Series(0).Name(), "Series1");
    QCOMPARE(chart.Series(0).SeriesColor(), clGreen);
    QCOMPARE(chart.Series(1).Name(), "Series2");
    QCOMPARE(chart.Series(1).SeriesColor(), clRed);
}

void TBarSeriesTest::chartStartsEmpty() {
    TChart chart;
    QVERIFY(chart.Series(0).Points().empty());
    QVERIFY(chart.Series(1).Points().empty());
}

// The returned position is the index at the moment of adding; a later point may still shift it.
// For x 1, 3, 2 the third point is put at 1 and moves the second from 1 to 2, which gives the Y
// order 0, 2, 1.
void TBarSeriesTest::addKeepsAscendingX_data() {
    // Each point's Y is its number in the order of adding.
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<int>>("returnedPositions");
    QTest::addColumn<QList<double>>("ysInSeriesOrder");

    QTest::addRow("equal x is appended")
        << QList<double>{1, 1, 1} << QList<int>{0, 1, 2} << QList<double>{0, 1, 2};
    QTest::addRow("greater x is appended")
        << QList<double>{1, 2, 5} << QList<int>{0, 1, 2} << QList<double>{0, 1, 2};
    QTest::addRow("smaller x goes before the first greater")
        << QList<double>{1, 3, 2} << QList<int>{0, 1, 1} << QList<double>{0, 2, 1};
    QTest::addRow("smallest x goes first")
        << QList<double>{2, 3, 1} << QList<int>{0, 1, 0} << QList<double>{2, 0, 1};
    // Equal x values keep their order of adding even when greater ones follow: the last 1 goes
    // behind the first 1 and before both 2s, to position 1, so the Y order is 0, 3, 1, 2.
    QTest::addRow("smaller x goes after its equals")
        << QList<double>{1, 2, 2, 1} << QList<int>{0, 1, 2, 1} << QList<double>{0, 3, 1, 2};
}

void TBarSeriesTest::addKeepsAscendingX() {
    QFETCH(QList<double>, xs);
    QFETCH(QList<int>, returnedPositions);
    QFETCH(QList<double>, ysInSeriesOrder);

    TBarSeries series("Series1", clGreen);
    QList<int> positions;
    // The loop index serves as Y, which marks each point so that its final place can be read back.
    for (int i = 0; i < xs.size(); ++i)
        positions << series.AddXY(xs[i], i, "", clGreen);

    QList<double> ys;
    for (const TChartPoint& point : series.Points())
        ys << point.Y;
    QCOMPARE(positions, returnedPositions);
    QCOMPARE(ys, ysInSeriesOrder);
}

// A second quiz appends its points instead of replacing or summing the first one's. All points of
// a series share one x, 1 for right and 2 for wrong, so it is the rule for equal x that keeps the
// quizzes in order.
void TBarSeriesTest::quizzesAccumulate() {
    TChart chart;
    AddQuizResults(chart, 3, 2);
    AddQuizResults(chart, 4, 1);

    const std::vector<TChartPoint> correct{{1.0, 3, "Correct Answers", clGreen},
                                           {1.0, 4, "Correct Answers", clGreen}};
    const std::vector<TChartPoint> wrong{{2.0, 2, "Wrong Answers", clRed},
                                         {2.0, 1, "Wrong Answers", clRed}};
    const auto same = [](const TChartPoint& a, const TChartPoint& b) {
        return a.X == b.X && a.Y == b.Y && a.Label == b.Label && a.Color == b.Color;
    };
    // The ranges must also match in length, so a surplus point fails too.
    QVERIFY(std::ranges::equal(chart.Series(0).Points(), correct, same));
    QVERIFY(std::ranges::equal(chart.Series(1).Points(), wrong, same));
}

// A count of zero must not be skipped: each quiz adds one point to both series, so the points at
// the same index belong to the same quiz. Without the zero point, later quizzes would pair up
// wrongly.
void TBarSeriesTest::zeroCountStillAddsItsPoint_data() {
    QTest::addColumn<int>("correctCount");
    QTest::addColumn<int>("wrongCount");
    QTest::addRow("no wrong answers") << 5 << 0;
    QTest::addRow("no right answers") << 0 << 5;
    QTest::addRow("no answers at all") << 0 << 0;
}

void TBarSeriesTest::zeroCountStillAddsItsPoint() {
    QFETCH(int, correctCount);
    QFETCH(int, wrongCount);
    TChart chart;
    AddQuizResults(chart, correctCount, wrongCount);

    // The size comes first: if it fails, the function returns before [0] reads from an empty list.
    QCOMPARE(chart.Series(0).Points().size(), 1u);
    QCOMPARE(chart.Series(0).Points()[0].Y, correctCount);
    QCOMPARE(chart.Series(0).Points()[0].Label, "Correct Answers");
    QCOMPARE(chart.Series(1).Points().size(), 1u);
    QCOMPARE(chart.Series(1).Points()[0].Y, wrongCount);
    QCOMPARE(chart.Series(1).Points()[0].Label, "Wrong Answers");
}

LEXICRAM_TEST_CLASS(TBarSeriesTest);

#include "BarSeriesTest.moc"
