// SPDX-License-Identifier: MIT
// A day of short quizzes with the Graph page on show: one-question quizzes on
// a 300-word list, each loaded afresh, driven through the Quiz page's buttons.
// Measures the end of a quiz (the verdict on its question until the chart has
// painted its two new points) early and late in the run, the painting of the
// Graph page after one quiz and after the last, and the heap's growth per quiz.
//
//   lexicram_bench_chart [quizzes]     (10,000; offscreen unless QT_QPA_PLATFORM is set)

#include "app/Unit1.h"
#include "app/widgets/SpinEdit.h"
#include "bench/common/Statistics.h"
#include "bench/common/SummaryRow.h"
#include "bench/window/BenchWindow.h"
#include "bench/window/PaintWatch.h"
#include "chart/Chart.h"
#include "chart/drawing/ChartDrawing.h"
#include "tests/support/HeapInUse.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int DefaultQuizzes = 10'000;
// Quizzes timed at each end of the run, and paintings timed at each point.
constexpr int TimedQuizzes = 10;
constexpr int TimedPaintings = 30;
// The heap is measured from here on: the first quizzes build what is built
// once (the dialogs, the drawing's caches).
constexpr int HeapFromQuiz = 100;
constexpr int PaintTimeoutMs = 60'000;

double ElapsedMs(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// One quiz of one question; returns the milliseconds from the verdict until
// the chart has painted, or a negative number when the quiz went wrong.
double RunQuiz(TForm1& window, TPaintWatch& chartPainted) {
    window.LoadQuizBtn->click();
    window.SpinEdit1->SetValue(1);
    window.StartBtn->click();
    window.CompareBtn->click();
    const auto points = window.Chart1->Series(0).Points().size();
    chartPainted.Reset();
    QElapsedTimer timer;
    timer.start();
    window.CorrectBtn->click();
    if (window.Chart1->Series(0).Points().size() != points + 1 ||
        !chartPainted.WaitForPaint(PaintTimeoutMs))
        return -1.0;
    const double ms = ElapsedMs(timer);
    // What the event loop would deliver before the user's next action.
    QCoreApplication::sendPostedEvents();
    return ms;
}

// The Graph page drawn afresh: the chart's whole drawing (its plot's replot
// slot, called by name, as the program does not link the plotting library),
// then the page painted.
double PaintGraphPage(TForm1& window) {
    QWidget* plot = window.Chart1->Drawing()->Widget();
    std::vector<double> ms;
    for (int painting = 0; painting < TimedPaintings; ++painting) {
        QElapsedTimer timer;
        timer.start();
        if (!QMetaObject::invokeMethod(plot, "replot", Qt::DirectConnection))
            return -1.0;
        window.TabSheet2->repaint();
        ms.push_back(ElapsedMs(timer));
    }
    return Median(ms);
}

std::string Bytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f bytes", bytes);
    return text;
}

void PrintRatioRow(const std::string& what, double late, double early, double target) {
    const double ratio = late / early;
    PrintSummaryRow({what, FormatMilliseconds(late), FormatMilliseconds(early), FormatRatio(ratio),
                     "<= " + FormatRatio(target), ratio <= target ? "yes" : "no"});
}

} // namespace

int main(int argc, char* argv[]) {
    const auto application = StartBenchApplication(argc, argv);
    const int quizzes = argc > 1 ? std::atoi(argv[1]) : DefaultQuizzes;
    if (quizzes < 2 * TimedQuizzes || quizzes <= HeapFromQuiz) {
        std::fprintf(stderr, "at least %d quizzes\n", HeapFromQuiz + 1);
        return 2;
    }

    TBenchWindow bench(&TForm1::TabSheet2);
    TForm1& window = bench.Form;
    QCoreApplication::processEvents();
    if (!window.Chart1->Drawing()) {
        std::fprintf(stderr, "the chart's drawing did not load\n");
        return 1;
    }
    TPaintWatch chartPainted(window.Chart1->Drawing()->Widget());

    std::vector<double> earlyMs;
    std::vector<double> lateMs;
    double paintAfterOneMs = 0;
    std::size_t heapBefore = 0;
    QElapsedTimer wholeRun;
    wholeRun.start();
    for (int quiz = 1; quiz <= quizzes; ++quiz) {
        const double ms = RunQuiz(window, chartPainted);
        if (ms < 0 || bench.Dialogs.Errors != 0) {
            std::fprintf(stderr, "quiz %d did not end as expected\n", quiz);
            return 1;
        }
        if (quiz <= TimedQuizzes)
            earlyMs.push_back(ms);
        if (quiz > quizzes - TimedQuizzes)
            lateMs.push_back(ms);
        if (quiz == 1)
            paintAfterOneMs = PaintGraphPage(window);
        if (quiz == HeapFromQuiz)
            heapBefore = HeapInUse();
    }
    const double runS = ElapsedMs(wholeRun) / 1000;
    const double bytesPerQuiz =
        (double(HeapInUse()) - double(heapBefore)) / double(quizzes - HeapFromQuiz);
    const double paintAfterAllMs = PaintGraphPage(window);
    if (paintAfterOneMs < 0 || paintAfterAllMs < 0) {
        std::fprintf(stderr, "the chart could not be redrawn\n");
        return 1;
    }

    std::printf("%d one-question quizzes with the Graph page on show in %.1f s\n", quizzes, runS);
    std::printf("end of quiz: first %.1f ms, median of quizzes 1-%d %.1f ms, median of the last "
                "%d %.1f ms, last %.1f ms\n",
                earlyMs.front(), TimedQuizzes, Median(earlyMs), TimedQuizzes, Median(lateMs),
                lateMs.back());
    std::printf(
        "painting the Graph page: after one quiz %.2f ms, after %d %.2f ms (medians of %d)\n",
        paintAfterOneMs, quizzes, paintAfterAllMs, TimedPaintings);
    std::printf("heap: %.0f bytes per quiz from quiz %d to %d\n", bytesPerQuiz, HeapFromQuiz,
                quizzes);

    const std::string after = std::to_string(quizzes) + " quizzes";
    PrintRatioRow("end of quiz, Graph page on show: last 10 of " + after + " vs first 10 (medians)",
                  Median(lateMs), Median(earlyMs), 2.0);
    PrintRatioRow("painting the Graph page after " + after + " vs after one", paintAfterAllMs,
                  paintAfterOneMs, 2.0);
    PrintSummaryRow({"heap growth per quiz over " + after, Bytes(bytesPerQuiz), "-", "-",
                     "<= 200 bytes", bytesPerQuiz <= 200 ? "yes" : "no"});
    return 0;
}
