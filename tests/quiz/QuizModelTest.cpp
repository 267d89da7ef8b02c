// SPDX-License-Identifier: MIT
// Random sequences of a user's actions on the Quiz page, checked after every
// step against an independent model of the quiz's states: the controls the
// user can use, the counter and the other texts, the counts against the
// verdicts given, the cues and boxes, the words left; no question's draw may
// go on for ever, and no entry may be asked twice in one quiz.
//
// LEXICRAM_QUIZ_MODEL_SEQUENCES sets how many sequences run (default 2000,
// in windows of 25 seeded 1, 2, ...); LEXICRAM_QUIZ_MODEL_SEED runs only the
// window of that seed, as a failure names it.
#include "tests/quiz/QuizFixtureLists.h"
#include "tests/quiz/QuizModelSession.h"
#include "tests/support/TestClasses.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

constexpr int DefaultSequences = 2000;
constexpr int SequencesPerWindow = 25;

int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TQuizModelTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::vector<TFixtureList> lists;
    TQuizModelTotals totals;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        lists = WriteFixtureLists(dir.path());
    }

    void cleanupTestCase() {
        qInfo("%ld sequences, %ld steps checked: %ld questions, %ld quizzes finished (the "
              "longest of %d questions), %ld loads (%ld failed), %ld cancelled open dialogs, "
              "%ld clicks on unusable controls",
              totals.Sequences, totals.Steps, totals.Questions, totals.Quizzes, totals.LongestQuiz,
              totals.Loads, totals.FailedLoads, totals.CancelledLoads, totals.UnusableClicks);
    }

    void randomSequencesFollowTheModel() {
        const int only = EnvironmentNumber("LEXICRAM_QUIZ_MODEL_SEED", 0);
        int left = EnvironmentNumber("LEXICRAM_QUIZ_MODEL_SEQUENCES", DefaultSequences);
        for (int seed = std::max(only, 1); left > 0; ++seed) {
            const int sequences =
                only > 0 ? SequencesPerWindow : std::min(left, SequencesPerWindow);
            const QString failure = RunQuizModelSession(seed, sequences, lists, totals);
            if (!failure.isEmpty())
                QFAIL(qPrintable(failure));
            left = only > 0 ? 0 : left - sequences;
        }
    }
};

LEXICRAM_TEST_CLASS(TQuizModelTest);
#include "QuizModelTest.moc"
