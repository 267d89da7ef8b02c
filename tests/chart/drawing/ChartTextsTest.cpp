// SPDX-License-Identifier: MIT
#include "tests/support/TestClasses.h"

#include "chart/drawing/ChartSettings.h"
#include "chart/drawing/ChartTexts.h"

#include <QTest>

// Checks the functions that turn chart data into axis numbers, mark texts, bottom axis labels and
// screen colours, without any chart or window. Each test is a table of rows and a short body that
// makes one call and compares the result. The two declarations here let vectors of series and
// labels travel through the rows as QVariant values, which the label test needs.
Q_DECLARE_METATYPE(std::vector<TBarSeries>)
Q_DECLARE_METATYPE(std::vector<TAxisLabel>)

class TChartTextsTest : public QObject {
    Q_OBJECT

private slots:
    void axisNumberFormat_data();
    void axisNumberFormat();
    void markShowsLabelOrValue_data();
    void markShowsLabelOrValue();
    void bottomAxisLabelsByIndex_data();
    void bottomAxisLabelsByIndex();
    void windowsColours_data();
    void windowsColours();
};

void TChartTextsTest::axisNumberFormat_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << 0.0 << "0";
    QTest::addRow("small whole") << 7.0 << "7";
    QTest::addRow("three digits") << 999.0 << "999";
    QTest::addRow("thousand") << 1000.0 << "1,000";
    QTest::addRow("millions") << 1234567.0 << "1,234,567";
    QTest::addRow("billion") << 1e9 << "1,000,000,000";
    QTest::addRow("below one keeps its zero") << 0.5 << "0.5";
    QTest::addRow("trailing zeros dropped") << 2.250 << "2.25";
    QTest::addRow("three decimals") << 1234.125 << "1,234.125";
    QTest::addRow("rounded to three decimals") << 1.23456 << "1.235";
    // Rounding has to come before grouping: 999.9996 becomes 1000 at three decimals and only then
    // needs its comma.
    QTest::addRow("rounds up into thousands") << 999.9996 << "1,000";
    QTest::addRow("too small to show") << 0.0004 << "0";
    QTest::addRow("negative") << -1234.5 << "-1,234.5";
    // A value that rounds to zero must lose its minus sign as well, so this is not "-0".
    QTest::addRow("negative too small to show") << -0.0004 << "0";
}

void TChartTextsTest::axisNumberFormat() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatAxisNumber(value), text);
}

void TChartTextsTest::markShowsLabelOrValue_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("text");
    QTest::addRow("label") << "Correct Answers" << 3.0 << "Correct Answers";
    // The label is used whatever the value; a count of zero does not count as having no label.
    QTest::addRow("label of a zero count") << "Wrong Answers" << 0.0 << "Wrong Answers";
    QTest::addRow("no label shows the value") << "" << 1500.25 << "1,500.25";
}

void TChartTextsTest::markShowsLabelOrValue() {
    QFETCH(QString, label);
    QFETCH(double, y);
    QFETCH(QString, text);
    QCOMPARE(MarkText({1.0, y, label, clGreen}), text);
}

namespace {

// The two series after `correct` and `wrong` points have been added.
std::vector<TBarSeries> QuizSeries(int correct, int wrong) {
    // All points of a series share its x and label. Their y is just the loop index, which the
    // expected labels do not contain.
    std::vector<TBarSeries> series{{"Series1", clGreen}, {"Series2", clRed}};
    for (int i = 0; i < correct; ++i)
        series[0].AddXY(1.0, i, "Correct Answers", clGreen);
    for (int i = 0; i < wrong; ++i)
        series[1].AddXY(2.0, i, "Wrong Answers", clRed);
    return series;
}

} // namespace

void TChartTextsTest::bottomAxisLabelsByIndex_data() {
    QTest::addColumn<std::vector<TBarSeries>>("series");
    QTest::addColumn<std::vector<TAxisLabel>>("labels");
    const TAxisLabel correct{1.0, "Correct Answers"};
    const TAxisLabel wrong{2.0, "Wrong Answers"};

    QTest::addRow("no points") << QuizSeries(0, 0) << std::vector<TAxisLabel>{};
    // Each index gives one label, taken from the first series that has a point there. At index 0
    // that is "Correct Answers", so the second series' label at x 2 is passed over.
    QTest::addRow("one quiz labels x 1 only") << QuizSeries(1, 1) << std::vector{correct};
    QTest::addRow("two quizzes still x 1 only")
        << QuizSeries(2, 2) << std::vector{correct, correct};
    // Index 0 comes from the first series; indexes 1 and 2 exist only in the second, which gives
    // "Wrong Answers" twice.
    QTest::addRow("second series fills indexes the first lacks")
        << QuizSeries(1, 3) << std::vector{correct, wrong, wrong};
    QTest::addRow("only the second series") << QuizSeries(0, 1) << std::vector{wrong};
}

void TChartTextsTest::bottomAxisLabelsByIndex() {
    QFETCH(std::vector<TBarSeries>, series);
    QFETCH(std::vector<TAxisLabel>, labels);
    QVERIFY(BottomAxisLabels(series) == labels);
}

void TChartTextsTest::windowsColours_data() {
    QTest::addColumn<TColor>("windowsColor");
    QTest::addColumn<QColor>("color");
    QTest::addRow("green") << clGreen << QColor(0, 128, 0);
    // Red and the pale yellow below would come out wrong if red and blue were swapped; green and
    // white look the same either way.
    QTest::addRow("red") << clRed << QColor(255, 0, 0);
    QTest::addRow("white") << clWhite << QColor(255, 255, 255);
    QTest::addRow("mark pale yellow") << MarkBackColor << QColor(255, 255, 128);
}

void TChartTextsTest::windowsColours() {
    QFETCH(TColor, windowsColor);
    QFETCH(QColor, color);
    QCOMPARE(ToQColor(windowsColor), color);
}

LEXICRAM_TEST_CLASS(TChartTextsTest);

#include "ChartTextsTest.moc"
