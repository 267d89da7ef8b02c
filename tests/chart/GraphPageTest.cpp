// SPDX-License-Identifier: MIT
#include "tests/chart/QuizResults.h"
#include "tests/support/TestClasses.h"
#include "tests/support/TestSupport.h"

#include "app/Unit1.h"
#include "chart/Chart.h"
#include "chart/drawing/ChartDrawing.h"
#include "chart/drawing/ChartPlot.h"
#include "tests/chart/PlotOf.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTest>

// Checks the chart as part of the form and as the program loads it. Two tests build a whole form
// with recording cues and scripted dialogs, first looking at where the empty chart sits, then at
// when its plot comes into being. The third swaps the linked drawing factory out for a while, so
// that a chart on its own has to draw through the module.
class TGraphPageTest : public QObject {
    Q_OBJECT

private slots:
    void chartSitsOnTheGraphPage();
    void chartIsDrawnWhenThePageIsFirstShown();
    void programLoadsTheDrawingModule();
};

void TGraphPageTest::chartSitsOnTheGraphPage() {
    TRecordingCuePlayer cues;
    TScriptedDialogs dialogs;
    TForm1 form;
    QVERIFY(form.Chart1);
    QCOMPARE(form.Chart1->objectName(), "Chart1");
    QCOMPARE(form.Chart1->parentWidget(), form.TabSheet2);
    QCOMPARE(form.Chart1->geometry(), QRect(8, 40, 400, 250));
    QVERIFY(form.Chart1->Series(0).Points().empty());
    QVERIFY(form.Chart1->Series(1).Points().empty());
}

void TGraphPageTest::chartIsDrawnWhenThePageIsFirstShown() {
    TRecordingCuePlayer cues;
    TScriptedDialogs dialogs;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!PlotOf(*form.Chart1));

    AddQuizResults(*form.Chart1, 3, 2);
    AddQuizResults(*form.Chart1, 4, 0);
    // Showing the form does not show a chart on a hidden tab, so the plot appears only with this
    // switch, after the four points were added.
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    QVERIFY(PlotOf(*form.Chart1));
    QCOMPARE(PlotOf(*form.Chart1)->size(), QSize(400, 250));

    const QString folder = qEnvironmentVariable("LEXICRAM_CHART_PICTURES");
    if (!folder.isEmpty())
        QVERIFY(form.grab().save(QDir(folder).filePath("graph-page.png")));
}

// The program draws through the module it loads when the chart is first
// shown; a module that does not load would leave the chart blank.
void TGraphPageTest::programLoadsTheDrawingModule() {
    QVERIFY(QFile::exists(LEXICRAM_CHART_MODULE));
    // With no factory set the chart has to load the module when shown. The linked factory goes
    // back before the first check on the chart, since a failing QVERIFY leaves the function and
    // later tests would run without it.
    SetChartDrawingFactory(nullptr);
    TChart chart;
    AddQuizResults(chart, 3, 2);
    chart.resize(400, 250);
    chart.show();
    SetChartDrawingFactory(CreateChartPlot);
    QVERIFY(chart.Drawing());
    QCOMPARE(chart.Drawing()->Widget()->parentWidget(), &chart);
    QCOMPARE(chart.Drawing()->Widget()->size(), QSize(400, 250));
    // Drawn by the module's own copy of the plot, not the one linked here.
    const QMetaObject* drawn = chart.Drawing()->Widget()->metaObject();
    QCOMPARE(drawn->className(), "TChartPlot");
    QVERIFY(drawn != &TChartPlot::staticMetaObject);
}

LEXICRAM_TEST_CLASS(TGraphPageTest);

#include "GraphPageTest.moc"
