// A long run of the window in one process: 1,000 rounds, each saving the
// Enter page's list of 300 entries and loading it back, then running a quiz of
// 10 questions on that file through the Quiz page. Past the first rounds the
// heap may grow by what the chart's new points cost and a fixed allowance,
// nothing more; then the Graph page draws all the points once.
//
// LEXICRAM_SOAK_ROUNDS sets the number of rounds (1,000; 200 under the
// address sanitizer, whose heap is not measured).
#include "app/Unit1.h"
#include "chart/Chart.h"
#include "quiz/QuizClock.h"
#include "store/WordTable.h"
#include "tests/app/HeapInUse.h"
#include "tests/support/QuizPageUser.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int MeasuredRounds = 1000;
constexpr int UnmeasuredRounds = 200;
// The first rounds build what is built once (the file dialogs and Qt's
// caches for these texts and controls); the heap is measured after them.
constexpr int WarmUpRounds = 100;
constexpr int QuestionsPerQuiz = 10;
constexpr std::uint32_t MsPerDay = 86'400'000;
// Besides the points, the heap's figure moves by what the allocator keeps in
// its per-thread caches of freed blocks (counted as in use) and by caches of
// Qt that fill slowly; over runs of the whole test these moved it by up to
// about 200 KiB. A leak of 600 bytes a round would exceed this.
constexpr std::size_t Allowance = 512 * 1024;

using TEntries = std::vector<std::pair<std::string, std::string>>;

// Plays nothing and keeps nothing, so the run's own records do not grow.
class TSilentCuePlayer : public TCuePlayer {
public:
    TSilentCuePlayer() { SetCuePlayer(this); }
    ~TSilentCuePlayer() override { SetCuePlayer(nullptr); }
    void Play(const QString&, int) override { ++Played; }
    long Played = 0;
};

// The seams come first, so the window plays and shows nothing for real.
struct TSoakWindow {
    TSilentCuePlayer Cues;
    TScriptedDialogs Dialogs;
    TForm1 Form;
};

TEntries LargestList() {
    TEntries entries;
    for (int index = 1; index <= MaxEntries; ++index) {
        const std::string number = std::to_string(index);
        entries.emplace_back("entry" + number + std::string(25 - number.size(), 'e'),
                             "meaning " + number + std::string(192 - number.size(), 'm'));
    }
    return entries;
}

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

// The cost in the heap of one point as FinishQuiz adds it (its label's text
// and its share of the series' storage, which doubles as it grows), over as
// many points as the run adds.
double HeapPerChartPoint(int points) {
    TBarSeries probe("probe", clGreen);
    const std::size_t before = HeapInUse();
    for (int point = 0; point < points; ++point)
        probe.AddXY(1.0, point % 11, "Correct Answers", clGreen);
    return double(HeapInUse() - before) / points;
}

} // namespace

class TSoakTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    TEntries entries = LargestList();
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
        QVERIFY(rounds > WarmUpRounds);

        for (int round = 1; round <= WarmUpRounds; ++round)
            if (QString failure = Round(round); !failure.isEmpty())
                QFAIL(qPrintable(failure));
        ProcessPendingEvents();
        const std::size_t before = HeapInUse();

        for (int round = WarmUpRounds + 1; round <= rounds; ++round)
            if (QString failure = Round(round); !failure.isEmpty())
                QFAIL(qPrintable(failure));
        ProcessPendingEvents();
        const std::size_t after = HeapInUse();

        const int newPoints = 2 * (rounds - WarmUpRounds);
        const double perPoint = HeapPerChartPoint(newPoints);
        const double bound = newPoints * perPoint + Allowance;
        const double growth = double(after) - double(before);
        // The chart never shown so far draws all its points at once.
        form->PageControl1->setCurrentWidget(form->TabSheet2);
        ProcessPendingEvents();

        qInfo("%d rounds: %d quizzes of %d questions, %d saves and loads of %d entries, %ld cues",
              rounds, rounds, QuestionsPerQuiz, rounds, MaxEntries, window->Cues.Played);
        if (!HeapInUseMeasured()) {
            qInfo("heap not measured: this build's allocator is the address sanitizer's");
            return;
        }
        qInfo("heap after %d rounds %.1f KiB, after %d rounds %.1f KiB: grew %.1f KiB; "
              "%d new chart points at %.1f bytes each; bound %.1f KiB",
              WarmUpRounds, before / 1024.0, rounds, after / 1024.0, growth / 1024.0, newPoints,
              perPoint, bound / 1024.0);
        QVERIFY2(
            growth <= bound,
            qPrintable(QString("the heap grew by %1 bytes, more than %2").arg(growth).arg(bound)));
    }
};

QTEST_MAIN(TSoakTest)
#include "SoakTest.moc"
