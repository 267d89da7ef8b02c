// SPDX-License-Identifier: MIT
#include "tests/chart/QuizResults.h"
#include "tests/support/TestClasses.h"

#include "chart/Chart.h"
#include "chart/drawing/BarMarks.h"
#include "chart/drawing/ChartPlot.h"
#include "chart/drawing/ChartSettings.h"
#include "chart/drawing/ChartTexts.h"
#include "chart/drawing/PointBars.h"
#include "tests/chart/PlotOf.h"

#include <QDir>
#include <QTest>

#include <memory>

// Checks the drawn chart by reading the plot's axes, marks and bars and by taking pixels from a
// grabbed picture. Most tests take a chart already on screen from ShownChart, add quiz results and
// reach the drawing through PlotOf, which gives null until the chart has been shown. Others add
// points first and show the chart afterwards, because both orders must lead to the same drawing.
// Pictures are written to disk only when an environment variable names a folder.
class TChartPlotTest : public QObject {
    Q_OBJECT

private slots:
    void drawingWaitsUntilShown();
    void titleAndLegendFromTheStart();
    void bottomAxisShowsNumbersUntilPointsExist();
    void bottomAxisShowsTheFirstSeriesLabel();
    void leftAxisUsesTheNumberFormat();
    void marksStandOverTheirBars_data();
    void marksStandOverTheirBars();
    void barsAndMarksInTheirColours();
    void pointsAddedBeforeShowingAreDrawn();
    void quizzesOfEqualCountsAreDrawnOnce_data();
    void quizzesOfEqualCountsAreDrawnOnce();
    void growingChartLooksDrawnAfresh_data();
    void growingChartLooksDrawnAfresh();

private:
    // A 400 x 250 chart shown on screen, as on the Graph page.
    static std::unique_ptr<TChart> ShownChart();
    // Keeps a picture of the chart when LEXICRAM_CHART_PICTURES names a folder.
    static void KeepPicture(TChart& chart, const QString& name);
};

std::unique_ptr<TChart> TChartPlotTest::ShownChart() {
    auto chart = std::make_unique<TChart>();
    chart->setObjectName("Chart1");
    chart->resize(400, 250);
    chart->show();
    // Only a warning, because QVERIFY returns without a value and so cannot stand in a function
    // that returns the chart.
    if (!QTest::qWaitForWindowExposed(chart.get()))
        qWarning("chart window not exposed");
    return chart;
}

void TChartPlotTest::KeepPicture(TChart& chart, const QString& name) {
    // A failed save is recorded against the running test, but QVERIFY returns from this helper
    // only, so the caller carries on.
    const QString folder = qEnvironmentVariable("LEXICRAM_CHART_PICTURES");
    if (!folder.isEmpty())
        QVERIFY(chart.grab().save(QDir(folder).filePath(name + ".png")));
}

namespace {

QStringList Texts(const QVector<QString>& labels) {
    return QStringList(labels.begin(), labels.end());
}

// The colour at the middle of the left edge of a rectangle, one pixel in.
QColor ColorInside(const QImage& image, const QRectF& rect) {
    // The rectangle is in widget coordinates and the image in device pixels; the two agree at a
    // device pixel ratio of 1.
    return image.pixelColor(QPointF(rect.left() + 2, rect.center().y()).toPoint());
}

} // namespace

void TChartPlotTest::drawingWaitsUntilShown() {
    TChart chart;
    AddQuizResults(chart, 1, 1);
    QVERIFY(!PlotOf(chart));
}

void TChartPlotTest::titleAndLegendFromTheStart() {
    auto chart = ShownChart();
    TChartPlot* plot = PlotOf(*chart);
    QVERIFY(plot);
    QCOMPARE(plot->Title()->text(), "Right Vs Wrong Answers for the last test");

    QVERIFY(plot->legend->visible());
    QCOMPARE(plot->legend->itemCount(), 2);
    QCOMPARE(plot->plottable(0)->name(), "Series1");
    QCOMPARE(plot->plottable(0)->brush().color(), QColor(0, 128, 0));
    QCOMPARE(plot->plottable(1)->name(), "Series2");
    QCOMPARE(plot->plottable(1)->brush().color(), QColor(255, 0, 0));
    QVERIFY(plot->Marks().Marks().empty());
    KeepPicture(*chart, "chart-empty");
}

void TChartPlotTest::bottomAxisShowsNumbersUntilPointsExist() {
    auto chart = ShownChart();
    const QVector<double> ticks = PlotOf(*chart)->xAxis->tickVector();
    QVERIFY(!ticks.isEmpty());
    QStringList numbers;
    // The expected texts come from the axis's own ticks, so the test does not depend on where the
    // ticks fall.
    for (double tick : ticks)
        numbers << FormatAxisNumber(tick);
    QCOMPARE(Texts(PlotOf(*chart)->xAxis->tickVectorLabels()), numbers);
}

void TChartPlotTest::bottomAxisShowsTheFirstSeriesLabel() {
    auto chart = ShownChart();
    AddQuizResults(*chart, 3, 2);
    AddQuizResults(*chart, 1, 4);
    const QCPAxis* bottom = PlotOf(*chart)->xAxis;
    // Both quizzes have a first-series point at each index, so x 2 gets no label, and the two
    // equal labels at x 1 make one tick.
    QCOMPARE(bottom->tickVector(), QVector<double>{1.0});
    QCOMPARE(Texts(bottom->tickVectorLabels()), QStringList{"Correct Answers"});
}

void TChartPlotTest::leftAxisUsesTheNumberFormat() {
    auto chart = ShownChart();
    AddQuizResults(*chart, 2500, 1200);
    const QCPAxis* left = PlotOf(*chart)->yAxis;
    QStringList formatted;
    for (double tick : left->tickVector())
        formatted << FormatAxisNumber(tick);
    QCOMPARE(Texts(left->tickVectorLabels()), formatted);
    // Without this, the comparison above would also hold for ticks too small to need a thousands
    // separator.
    QVERIFY(formatted.contains("2,000"));
}

void TChartPlotTest::marksStandOverTheirBars_data() {
    QTest::addColumn<QList<int>>("counts"); // correct, wrong, correct, wrong, ...
    QTest::addRow("one quiz") << QList<int>{3, 2};
    QTest::addRow("no wrong answers") << QList<int>{5, 0};
    QTest::addRow("no right answers") << QList<int>{0, 5};
    QTest::addRow("two quizzes") << QList<int>{3, 2, 1, 4};
    QTest::addRow("large counts") << QList<int>{1000, 1};
}

void TChartPlotTest::marksStandOverTheirBars() {
    QFETCH(QList<int>, counts);
    auto chart = ShownChart();
    // Takes the counts in pairs; an odd count left at the end would be skipped.
    for (int i = 0; i + 1 < counts.size(); i += 2)
        AddQuizResults(*chart, counts[i], counts[i + 1]);

    const TChartPlot& plot = *PlotOf(*chart);
    const std::vector<TMark> marks = plot.Marks().Marks();
    // One mark for each point holds only while no count comes back within a series, as an equal
    // later mark replaces the earlier one. New rows must keep to that: in "two quizzes" the series
    // hold 3, 1 and 2, 4.
    QCOMPARE(marks.size(), std::size_t(counts.size()));
    // The part of the plot under the title: the top edge moves down to the title's bottom and the
    // other edges stay.
    const QRectF below = QRectF(plot.rect()).adjusted(0, plot.Title()->outerRect().bottom(), 0, 0);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const TMark& mark = marks[i];
        // Marks come series by series, not quiz by quiz: with two quizzes, marks 0 and 1 are the
        // correct answers and 2 and 3 the wrong ones.
        const bool correct = i < marks.size() / 2;
        QCOMPARE(mark.Text, correct ? "Correct Answers" : "Wrong Answers");
        QCOMPARE(mark.Arrow.length(), MarkArrowLength);
        QCOMPARE(mark.Arrow.p2().y(), mark.Box.bottom());
        QVERIFY2(below.contains(mark.Box), qPrintable(mark.Text));
    }
    KeepPicture(*chart, QString("chart-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
}

void TChartPlotTest::barsAndMarksInTheirColours() {
    auto chart = ShownChart();
    AddQuizResults(*chart, 3, 2);
    // A point keeps its own colour whatever its series' colour.
    chart->AddXY(0, 3.0, 1, "Odd One", clRed);

    TChartPlot& plot = *PlotOf(*chart);
    const QImage image = chart->grab().toImage();
    // Plottables 0 and 1 are the bars of series 0 and 1. The cast is unchecked and gives access to
    // FrontFace, which tells where a point's bar is drawn.
    const auto* series1 = static_cast<const TPointBars*>(plot.plottable(0));
    const auto* series2 = static_cast<const TPointBars*>(plot.plottable(1));
    QCOMPARE(ColorInside(image, series1->FrontFace(chart->Series(0).Points()[0])),
             QColor(0, 128, 0));
    QCOMPARE(ColorInside(image, series2->FrontFace(chart->Series(1).Points()[0])),
             QColor(255, 0, 0));
    // The second point of the green series is "Odd One", added in red at x 3, where no other bar
    // can cover it.
    QCOMPARE(ColorInside(image, series1->FrontFace(chart->Series(0).Points()[1])),
             QColor(255, 0, 0));
    for (const TMark& mark : plot.Marks().Marks())
        QCOMPARE(ColorInside(image, mark.Box), QColor(255, 255, 128));
}

void TChartPlotTest::pointsAddedBeforeShowingAreDrawn() {
    TChart chart;
    AddQuizResults(chart, 4, 1);
    chart.resize(400, 250);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // The bars must hold the point although no plot existed when it was added.
    QCOMPARE(PlotOf(chart)->plottable(0)->interface1D()->dataCount(), 1);
    QCOMPARE(PlotOf(chart)->plottable(0)->interface1D()->dataMainValue(0), 4.0);
    QCOMPARE(PlotOf(chart)->Marks().Marks().size(), 2u);
}

// Quizzes of 10 questions, each count from 0 to 10 coming back every 11
// quizzes: a mark over a later one just like it, and a bar in front of a
// taller or equal one, are drawn no more.
void TChartPlotTest::quizzesOfEqualCountsAreDrawnOnce_data() {
    QTest::addColumn<int>("quizzes");
    QTest::addColumn<int>("marks");
    QTest::addRow("1 quiz") << 1 << 2;
    QTest::addRow("2 quizzes") << 2 << 4;
    // From 11 quizzes on, each series has had all 11 counts from 0 to 10, so the marks stay at 11
    // + 11 = 22 however many quizzes follow.
    QTest::addRow("20 quizzes") << 20 << 22;
    QTest::addRow("300 quizzes") << 300 << 22;
}

void TChartPlotTest::quizzesOfEqualCountsAreDrawnOnce() {
    QFETCH(int, quizzes);
    QFETCH(int, marks);
    auto chart = ShownChart();
    for (int quiz = 1; quiz <= quizzes; ++quiz) {
        // As 7 and 11 share no factor, quizzes 1 to 11 give 7, 3, 10, 6, 2, 9, 5, 1, 8, 4, 0 right
        // answers, each count once, and then the same again.
        const int right = quiz * 7 % 11;
        AddQuizResults(*chart, right, 10 - right);
    }
    TChartPlot& plot = *PlotOf(*chart);
    QCOMPARE(int(plot.Marks().Marks().size()), marks);
    for (int series = 0; series < 2; ++series) {
        // Only the drawing leaves points out; the series keeps each one.
        QCOMPARE(chart->Series(series).Points().size(), std::size_t(quizzes));
        // An upper bound, since a taller later bar also removes shorter ones. Quiz 300 has 2100 %
        // 11 = 10 right answers, and that bar covers all the earlier ones in its series.
        QVERIFY(plot.plottable(series)->interface1D()->dataCount() <= 11);
    }
    KeepPicture(*chart, QString("chart-after-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
}

// The chart keeps what it shows up to date point by point; a chart shown
// only once all the points are there works it out from all of them at once.
void TChartPlotTest::growingChartLooksDrawnAfresh_data() {
    QTest::addColumn<QList<int>>("counts"); // correct, wrong, correct, wrong, ...
    QTest::addRow("one quiz") << QList<int>{3, 2};
    QTest::addRow("equal quizzes") << QList<int>{3, 2, 3, 2, 3, 2};
    // Right answers rise, so each bar hides the one before it, while wrong answers fall and leave
    // all their bars in view.
    QTest::addRow("growing") << QList<int>{1, 9, 2, 8, 3, 7, 4, 6};
    QTest::addRow("shrinking") << QList<int>{9, 0, 7, 0, 5, 1, 3, 1};
    QTest::addRow("up and down") << QList<int>{2, 8, 9, 1, 4, 6, 9, 1, 0, 10, 4, 6};
    QList<int> manyQuizzes;
    for (int quiz = 1; quiz <= 300; ++quiz)
        manyQuizzes << quiz * 7 % 11 << 10 - quiz * 7 % 11;
    QTest::addRow("300 quizzes") << manyQuizzes;
}

void TChartPlotTest::growingChartLooksDrawnAfresh() {
    QFETCH(QList<int>, counts);
    auto grown = ShownChart();
    TChart fresh;
    // Both charts get the same points in the same order; only the first is on screen while they
    // arrive.
    for (TChart* chart : {grown.get(), &fresh}) {
        for (int i = 0; i + 1 < counts.size(); i += 2)
            AddQuizResults(*chart, counts[i], counts[i + 1]);
        // A point of its own colour, and one after it at its x.
        chart->AddXY(0, 1.0, 2, "Correct Answers", clRed);
        chart->AddXY(0, 1.0, 1, "Correct Answers", clGreen);
        // A point of the other series before the last one's x.
        chart->AddXY(1, 2.0, 12, "Wrong Answers", clRed);
        // A zero count can hide only another zero bar. In "up and down" its mark also repeats that
        // of the fifth quiz, which had no right answers.
        chart->AddXY(0, 1.0, 0, "Correct Answers", clGreen);
    }
    // The same name and size as ShownChart gives, so that the charts differ only in when their
    // points came.
    fresh.setObjectName("Chart1");
    fresh.resize(400, 250);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    // Compares whole pictures, so a stale axis, bar or mark left by the point-by-point updates
    // shows up as a difference.
    QCOMPARE(grown->grab().toImage(), fresh.grab().toImage());
}

LEXICRAM_TEST_CLASS(TChartPlotTest);

#include "ChartPlotTest.moc"
