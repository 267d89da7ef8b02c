// SPDX-License-Identifier: MIT
// A whole quiz of 300 questions on a 300-word list, driven through the Quiz
// page's buttons: the time from each verdict (a click on CORRECT) to the next
// question on show, that is its word painted in WordLbl. The cue player is
// silent and the draw uses the real clock, as the program does.
//
//   lexicram_bench_quiz          (runs offscreen unless QT_QPA_PLATFORM is set)

#include "app/Unit1.h"
#include "app/widgets/SpinEdit.h"
#include "bench/common/Statistics.h"
#include "bench/common/SummaryRow.h"
#include "bench/window/BenchWindow.h"
#include "bench/window/PaintWatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
#include <vector>

namespace {

constexpr int Questions = 300;
constexpr int PaintTimeoutMs = 60'000;

double ElapsedMs(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Clicks the verdict and returns the milliseconds until the next question's
// word has been painted, or a negative number when it never was.
double TimeVerdictToNextQuestion(TForm1& window, TPaintWatch& watch) {
    const QString before = window.WordLbl->text();
    watch.Reset();
    QElapsedTimer timer;
    timer.start();
    window.CorrectBtn->click();
    if (window.WordLbl->text() == before || !watch.WaitForPaint(PaintTimeoutMs))
        return -1.0;
    return ElapsedMs(timer);
}

} // namespace

int main(int argc, char* argv[]) {
    const auto application = StartBenchApplication(argc, argv);

    TBenchWindow bench(&TForm1::QuizPage);
    TForm1& window = bench.Form;
    TPaintWatch watch(window.WordLbl);
    QCoreApplication::processEvents();

    window.LoadQuizBtn->click();
    window.SpinEdit1->SetValue(Questions);
    window.StartBtn->click();
    if (!window.CompareBtn->isEnabled()) {
        std::fprintf(stderr, "the quiz did not start\n");
        return 1;
    }
    watch.WaitForPaint(PaintTimeoutMs);

    std::vector<double> verdictToQuestionMs;
    QElapsedTimer wholeQuiz;
    wholeQuiz.start();
    for (int question = 1; question < Questions; ++question) {
        window.CompareBtn->click();
        QCoreApplication::processEvents();
        const double ms = TimeVerdictToNextQuestion(window, watch);
        if (ms < 0) {
            std::fprintf(stderr, "question %d was never shown\n", question + 1);
            return 1;
        }
        verdictToQuestionMs.push_back(ms);
    }
    window.CompareBtn->click();
    window.CorrectBtn->click();
    const double quizMs = ElapsedMs(wholeQuiz);
    if (bench.Dialogs.Notices != 1 || window.CorrectCount != Questions) {
        std::fprintf(stderr, "the quiz did not end as expected\n");
        return 1;
    }

    const double median = Median(verdictToQuestionMs);
    const double worst = Maximum(verdictToQuestionMs);
    std::size_t worstQuestion = 0;
    while (verdictToQuestionMs[worstQuestion] != worst)
        ++worstQuestion;
    std::printf("quiz of %d questions: verdict to next question median %.2f ms, worst %.1f ms "
                "(question %zu), whole quiz %.0f ms\n",
                Questions, median, worst, worstQuestion + 2, quizMs);
    const std::string what = "quiz, verdict to next question (" +
                             std::to_string(verdictToQuestionMs.size()) + " questions)";
    PrintSummaryRow({what + ", median", FormatMilliseconds(median), "-", "-", "-", "-"});
    PrintSummaryRow({what + ", worst", FormatMilliseconds(worst), "-", "-", "-", "-"});
    return 0;
}
