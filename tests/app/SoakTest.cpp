// SPDX-License-Identifier: MIT
// A long run of the window in one process: 1,000 rounds, each saving the Enter
// page's list of 300 entries and loading it back, then running a quiz of 10
// questions on that file through the Quiz page. Past the first rounds the
// heap, less what the chart's points hold, is taken every few rounds, and the
// slope of a line fitted through those checkpoints must stay within a few
// bytes a round; then the Graph page draws all the points once.
//
// LEXICRAM_SOAK_ROUNDS sets the number of rounds (1,000; 500 under the
// address sanitizer, whose heap is not measured).
#include "app/Unit1.h"
#include "chart/Chart.h"
#include "quiz/QuizClock.h"
#include "store/WordTable.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/LargestList.h"
#include "tests/support/QuizPageUser.h"
#include "tests/support/TestClasses.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowFixture.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int MeasuredRounds = 1000;
constexpr int UnmeasuredRounds = 500;
// The first rounds build what is built once (the file dialogs and Qt's
// caches for these texts and controls, which fill slowly over some hundred
// rounds); the heap is measured after them.
constexpr int WarmUpRounds = 400;
constexpr int CheckpointRounds = 25;
constexpr int QuestionsPerQuiz = 10;
constexpr std::uint32_t MsPerDay = 86'400'000;
// The heap's figure also moves by what the allocator keeps in its caches of
// freed blocks (counted as in use), up and down by a few KiB. Past the
// warm-up, the blocks in use grow by the chart's points alone, yet the
// allocator's figure rises by 15 to 35 bytes a round. A leak of 64 bytes a
// round took the slope to about 180.
constexpr double AllowedBytesPerRound = 64;

using TEntries = std::vector<std::pair<std::string, std::string>>;

// The window plays nothing and keeps no record of its cues, so the run's own
// records do not grow.
using TSoakWindow = TTestWindow<TSilentCuePlayer>;

void WriteList(const QString& path, const TEntries& entries) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (const auto& [word, definition] : entries)
        file.write(QByteArray::fromStdString(word + "\r\n" + definition + "\r\n"));
}

int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// What the chart's points hold in the heap: the series' storage, which
// doubles as it grows (the points of a series share their label's text).
double ChartPointsHeap(TChart& chart) {
    double bytes = 0;
    for (int series = 0; series < chart.SeriesCount(); ++series)
        bytes += double(chart.Series(series).Points().capacity() * sizeof(TChartPoint));
    return bytes;
}

struct TCheckpoint {
    double Round;
    double Heap;
};

// The slope of the least-squares line through the checkpoints.
double FittedSlope(const std::vector<TCheckpoint>& checkpoints) {
    double meanRound = 0;
    double meanHeap = 0;
    for (const TCheckpoint& checkpoint : checkpoints) {
        meanRound += checkpoint.Round / double(checkpoints.size());
        meanHeap += checkpoint.Heap / double(checkpoints.size());
    }
    double covariance = 0;
    double variance = 0;
    for (const TCheckpoint& checkpoint : checkpoints) {
        covariance += (checkpoint.Round - meanRound) * (checkpoint.Heap - meanHeap);
        variance += (checkpoint.Round - meanRound) * (checkpoint.Round - meanRound);
    }
    return covariance / variance;
}

} // namespace

class TSoakTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    TEntries entries = LargestListEntries();
    QString listPath;
    std::uint32_t clockNow = 0;
    std::unique_ptr<TSoakWindow> window;
    TForm1* form = nullptr;

    void ClearRecords() {
        TScriptedDialogs& dialogs = window->Dialogs;
        dialogs.Questions.clear();
        dialogs.Notices.clear();
        dialogs.Errors.clear();
        dialogs.ErrorCaptions.clear();
        dialogs.DialogsShown.clear();
    }

    // Save List, then Load List of the same file, on the Enter page; the list
    // box and the table come back as they were.
    QString SaveAndLoad() {
        TScriptedDialogs& dialogs = window->Dialogs;
        form->PageControl1->setCurrentWidget(form->EnterPage);
        dialogs.Answers = {true};
        dialogs.FileChoices = {listPath};
        TQuizPageUser::Click(form->SaveBtn);
        dialogs.Answers = {false};
        dialogs.FileChoices = {listPath};
        TQuizPageUser::Click(form->LoadListBtn);

        if (!dialogs.Errors.isEmpty())
            return "error box: " + dialogs.Errors.join("; ");
        if (form->StringList->count() != MaxEntries)
            return QString("the list box holds %1 entries").arg(form->StringList->count());
        for (int slot = 1; slot <= MaxEntries; ++slot)
            if (GetEntry(EditTable, slot) != entries[slot - 1])
                return QString("slot %1 came back changed").arg(slot);
        return {};
    }

    // A quiz of 10 questions on the saved file, the verdicts set by the round.
    QString RunQuiz(int round) {
        TScriptedDialogs& dialogs = window->Dialogs;
        TQuizPageUser user(*form, dialogs);
        form->PageControl1->setCurrentWidget(form->QuizPage);
        user.LoadList(listPath);
        user.TypeQuestionCount(QString::number(QuestionsPerQuiz));
        user.Start();
        int right = 0;
        for (int question = 0; question < QuestionsPerQuiz; ++question) {
            const bool correct = (question + round) % 3 != 0;
            right += correct;
            user.Compare();
            user.Verdict(correct);
        }

        if (dialogs.Notices != QStringList{"You have finished your quiz!"})
            return "boxes shown: " + dialogs.Notices.join("; ");
        if (form->CorrectCount != right || form->WrongCount != QuestionsPerQuiz - right)
            return QString("counts %1 and %2").arg(form->CorrectCount).arg(form->WrongCount);
        if (CountWords(QuizTable) != MaxEntries - QuestionsPerQuiz)
            return QString("%1 words left").arg(CountWords(QuizTable));
        const auto& points = form->Chart1->Series(0).Points();
        if (int(points.size()) != round || points.back().Y != right)
            return QString("the chart holds %1 points").arg(points.size());
        return {};
    }

    QString Round(int round) {
        ClearRecords();
        if (QString failure = SaveAndLoad(); !failure.isEmpty())
            return QString("round %1, save and load: %2").arg(round).arg(failure);
        if (QString failure = RunQuiz(round); !failure.isEmpty())
            return QString("round %1, quiz: %2").arg(round).arg(failure);
        // As the event loop would between the user's actions: among others
        // the file dialogs' folder watchers report the saves.
        ProcessPendingEvents();
        return {};
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        listPath = dir.filePath("soak.lst");
        WriteList(listPath, entries);
        SetQuizClock([this] { return clockNow = (clockNow + 1) % MsPerDay; });

        ClearTable(EditTable);
        ClearTable(QuizTable);
        window = std::make_unique<TSoakWindow>();
        form = &window->Form;
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        window->Dialogs.FileChoices = {listPath};
        TQuizPageUser::Click(form->LoadListBtn);
        QCOMPARE(form->StringList->count(), MaxEntries);
    }

    void cleanupTestCase() {
        window.reset();
        ProcessPendingEvents();
        SetQuizClock({});
    }

    void longRunGrowsTheHeapOnlyByTheChartsPoints() {
        const int rounds = EnvironmentNumber(
            "LEXICRAM_SOAK_ROUNDS", HeapInUseMeasured() ? MeasuredRounds : UnmeasuredRounds);
        QVERIFY(rounds >= WarmUpRounds + 3 * CheckpointRounds);

        // A checkpoint is the lowest figure of its rounds: blocks held for a
        // while (freed blocks the allocator keeps, the file dialogs' folder
        // watcher at work) lift single figures by tens of KiB, a leak lifts
        // them all.
        std::vector<TCheckpoint> checkpoints;
        double lowest = 0;
        for (int round = 1; round <= rounds; ++round) {
            if (QString failure = Round(round); !failure.isEmpty())
                QFAIL(qPrintable(failure));
            if (round <= WarmUpRounds)
                continue;
            const double heap = double(HeapInUse()) - ChartPointsHeap(*form->Chart1);
            const bool first = (round - WarmUpRounds) % CheckpointRounds == 1;
            lowest = first ? heap : std::min(lowest, heap);
            if ((round - WarmUpRounds) % CheckpointRounds == 0)
                checkpoints.push_back({double(round), lowest});
        }
        // The chart never shown so far draws all its points at once.
        form->PageControl1->setCurrentWidget(form->TabSheet2);
        ProcessPendingEvents();

        qInfo("%d rounds: %d quizzes of %d questions, %d saves and loads of %d entries, %ld cues",
              rounds, rounds, QuestionsPerQuiz, rounds, MaxEntries, window->Cues.Played);
        if (!HeapInUseMeasured()) {
            qInfo("heap not measured: this build's allocator is the address sanitizer's");
            return;
        }
        QString figures;
        for (const TCheckpoint& checkpoint : checkpoints)
            figures += QString(" %1").arg(checkpoint.Heap / 1024.0, 0, 'f', 1);
        const double slope = FittedSlope(checkpoints);
        qInfo("heap less the chart's points, lowest of every %d rounds from round %d, KiB:%s",
              CheckpointRounds, WarmUpRounds, qPrintable(figures));
        qInfo("fitted slope %.1f bytes a round, at most %.1f allowed", slope, AllowedBytesPerRound);
        QVERIFY2(slope <= AllowedBytesPerRound,
                 qPrintable(QString("the heap grows by %1 bytes a round").arg(slope)));
    }
};

LEXICRAM_TEST_CLASS(TSoakTest);
#include "SoakTest.moc"
