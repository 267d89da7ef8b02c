// SPDX-License-Identifier: MIT
#include "tests/quiz/QuizModelSession.h"

#include "app/Unit1.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/SpinEdit.h"
#include "quiz/QuizClock.h"
#include "store/WordTable.h"
#include "tests/quiz/QuizModel.h"
#include "tests/quiz/QuizPageView.h"
#include "tests/support/QuizPageUser.h"
#include "tests/support/WindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <random>

namespace {

// Drives one real Quiz window and the model side by side through random actions and stops at the
// first step where they differ. Run opens the window and loops over the sequences; PickAction
// draws an action that fits the model's state, and Step performs it on the window, repeats it in
// the model and compares the two pages. The random generator, the substituted clock and the trace
// belong to the session, so the seed settles the choices and a failure can list the actions that
// led to it. The totals are the caller's and go on growing from one session to the next.
constexpr std::uint32_t MsPerDay = 86'400'000;
// A question's draw reads the clock once per slot it tries; far more reads
// than this in one step mean the draw would never end.
constexpr long ClockReadsPerStep = 1'000'000;
constexpr int MinSteps = 3;
constexpr int MaxSteps = 20;
// One sequence in ten is a user who, once a quiz runs, answers until it ends:
// enough steps for a quiz of all 300 words of the largest list.
constexpr int PersistentOneIn = 10;
// A question takes at least a Compare! and a verdict, so 300 questions need 600 steps. The rest is
// room for loads, settings, typed answers and repeated compares.
constexpr int PersistentMaxSteps = 700;

// Covers counts in range, both sides of the largest list's 300 words, numbers below and above the
// spin range, signs, a decimal point, letters the edit refuses, a number beyond 32 bits and an
// empty text.
const QStringList QuestionCounts = {"1",   "2",   "3",   "4",    "5",           "7",  "10",
                                    "0",   "300", "301", "1000", "5000",        "-2", "+3",
                                    "2.5", "-",   "1a2", "abc",  "99999999999", ""};
const QStringList Answers = {"my guess", "cat", "?", "a longer answer typed in"};

enum class TAction {
    Load,
    CancelLoad,
    SelectType,
    TypeCount,
    StepCount,
    Start,
    Compare,
    Correct,
    Wrong,
    TypeAnswer,
    ClickUnusable
};

// A weight counts only against the sum of the weights offered in the same state.
struct TWeightedAction {
    TAction Action;
    int Weight;
};

// What a user might do in each state, and how often.
std::vector<TWeightedAction> ChoicesIn(TQuizState state, bool spinFocused, bool persistent) {
    // No load is offered here, because a successful one would end the quiz before its last
    // question.
    if (persistent && state == TQuizState::Asking)
        return {{TAction::Compare, 8}, {TAction::TypeAnswer, 1}};
    if (persistent && state == TQuizState::Revealed)
        return {{TAction::Compare, 1}, {TAction::Correct, 4}, {TAction::Wrong, 4}};
    // Load has to stay first: the cases below change its weight through choices[0].
    std::vector<TWeightedAction> choices = {{TAction::Load, 2}, {TAction::CancelLoad, 1}};
    // Whether a click on an unusable control takes the focus from the spin
    // edit is Qt's affair, not the page's, so no such click is made then.
    if (!spinFocused)
        choices.push_back({TAction::ClickUnusable, 1});
    switch (state) {
    case TQuizState::Idle:
    case TQuizState::Finished:
        // Loading is the only way on from these two states, so it gets most of the weight.
        choices[0].Weight = 8;
        break;
    case TQuizState::Ready:
        choices.insert(choices.end(), {{TAction::SelectType, 2},
                                       {TAction::TypeCount, 3},
                                       {TAction::StepCount, 2},
                                       {TAction::Start, 5}});
        break;
    case TQuizState::Asking:
        // A load drops to one chance in 13 while a question is open (1 + 1 + 1 + 8 + 2), so that
        // quizzes often get past their first questions.
        choices[0].Weight = 1;
        choices.insert(choices.end(), {{TAction::Compare, 8}, {TAction::TypeAnswer, 2}});
        break;
    case TQuizState::Revealed:
        choices[0].Weight = 1;
        choices.insert(choices.end(), {{TAction::Compare, 1},
                                       {TAction::Correct, 4},
                                       {TAction::Wrong, 4},
                                       {TAction::TypeAnswer, 1}});
        break;
    }
    return choices;
}

class TSession {
public:
    TSession(int seed, const std::vector<TFixtureList>& lists, TQuizModelTotals& totals)
        : seed_(seed), lists_(lists), totals_(totals), random_(static_cast<std::uint32_t>(seed)) {
        clockNow_ = static_cast<std::uint32_t>(random_() % MsPerDay);
        // The clock calls back into this object, so the destructor has to take it away again
        // before the members go.
        SetQuizClock([this] { return ReadClock(); });
    }
    ~TSession() { SetQuizClock({}); }

    QString Run(int sequences) {
        // The table is not part of the window, and words left by an earlier session would
        // contradict the new model, which starts with none.
        ClearTable(QuizTable);
        window_ = std::make_unique<TTestWindow<>>();
        TForm1& form = window_->Form;
        form.PageControl1->setCurrentWidget(form.QuizPage);
        form.show();
        form.activateWindow();
        // Step checks which control has the focus, and Qt reports a focus widget only while one of
        // the application's windows is active.
        if (!QTest::qWaitForWindowActive(&form))
            return Failure("the window did not become active");
        window_->Cues.Cues.clear(); // the start-up cue

        for (int sequence = 1; sequence <= sequences; ++sequence) {
            trace_ << QString("sequence %1:").arg(sequence);
            persistent_ = false;
            if (sequence > 1) {
                // Only lists that load are drawn here, so the sequence starts in Ready. This extra
                // step is not one of the sequence's own steps, but it is checked and counted in
                // the totals like the others.
                if (QString failure = Step(TAction::Load, true); !failure.isEmpty())
                    return failure;
            }
            persistent_ = Below(PersistentOneIn) == 0;
            // Below(18) gives 0 to 17, so an ordinary sequence has 3 to 20 steps.
            const int steps =
                persistent_ ? PersistentMaxSteps : MinSteps + Below(MaxSteps - MinSteps + 1);
            bool quizRan = false;
            for (int step = 0; step < steps; ++step) {
                if (QString failure = Step(PickAction(), false); !failure.isEmpty())
                    return failure;
                quizRan = quizRan || model_.State() == TQuizState::Asking;
                // A persistent user stops at the end of the first quiz instead of using up the 700
                // steps.
                if (persistent_ && quizRan && model_.State() == TQuizState::Finished)
                    break;
            }
            ++totals_.Sequences;
        }
        // The model adds one chart point for each finished quiz, so its points are the number of
        // quizzes this window finished.
        totals_.Quizzes += model_.Expected().Points;
        return {};
    }

private:
    // Takes the remainder of the generator's raw output, which the C++ standard fixes for a given
    // seed; the results of the library's distributions may differ between implementations. The
    // bound must be above zero.
    int Below(int bound) { return static_cast<int>(random_() % static_cast<std::uint32_t>(bound)); }

    std::uint32_t ReadClock() {
        // An endless draw never returns to Step, so it cannot be reported as an ordinary failure;
        // the run is aborted from inside the clock, with the trace in the message.
        if (--clockReadsLeft_ < 0)
            qFatal("seed %d: a question's draw does not end\n%s", seed_,
                   qPrintable(trace_.join('\n')));
        // Each read moves the time on by one millisecond, so successive tries see different times;
        // 86,399,999 is followed by 0.
        clockNow_ = (clockNow_ + 1) % MsPerDay;
        return clockNow_;
    }

    QString Failure(const QString& why) const {
        return QString("seed %1: %2\nactions:\n%3\nrerun this window alone with "
                       "LEXICRAM_QUIZ_MODEL_SEED=%1")
            .arg(seed_)
            .arg(why, trace_.join('\n'));
    }

    TAction PickAction() {
        const std::vector<TWeightedAction> choices =
            ChoicesIn(model_.State(), model_.SpinFocused(), persistent_);
        int total = 0;
        for (const auto& choice : choices)
            total += choice.Weight;
        // In Idle the weights are 8, 1 and 1: picks 0 to 7 load a list, 8 cancels the dialog and 9
        // clicks an unusable control.
        int pick = Below(total);
        for (const auto& choice : choices) {
            if (pick < choice.Weight)
                return choice.Action;
            pick -= choice.Weight;
        }
        // Not reached, as the pick is below the total and some choice has taken it by then.
        return choices.front().Action;
    }

    // Draws again until a list fits, so at least one list without an error must be present when
    // loadingOnly is set. The reference points into the caller's vector.
    const TFixtureList& PickList(bool loadingOnly) {
        for (;;) {
            const TFixtureList& list = lists_.at(Below(static_cast<int>(lists_.size())));
            if (!loadingOnly || list.Error.isEmpty())
                return list;
        }
    }

    // A control that cannot be used at the moment, to click in vain.
    QWidget* UnusableControl(QString& name) {
        QStringList unusable;
        for (const char* control : {"SpinEdit1", "RadioGroup1", "StartBtn", "Memo1", "Memo2",
                                    "CompareBtn", "CorrectBtn", "wrongbtn"})
            if (!model_.Expected().Usable.contains(control))
                unusable << control;
        // The list is not empty in any state: even Revealed, where both boxes and three buttons
        // work, leaves the spin edit, the quiz type and Start Test unusable.
        name = unusable.at(Below(unusable.size()));
        TForm1& form = window_->Form;
        // The mouse has to land on the edit box inside the spin edit, not on the widget around it.
        if (name == "SpinEdit1")
            return form.SpinEdit1->findChild<QLineEdit*>();
        // Picks the type that is not marked, because a click that wrongly got through on the
        // marked one would change nothing and go unnoticed.
        if (name == "RadioGroup1")
            return form.RadioGroup1->findChildren<QRadioButton*>().at(
                1 - form.RadioGroup1->ItemIndex());
        return form.QuizPage->findChild<QWidget*>(name);
    }

    // Called before the action, so the trace shows the state the action started from and includes
    // an action that never returns. The number runs on over all windows of a run; a window run
    // alone counts from 1.
    void Note(const QString& what) {
        trace_
            << QString("  %1. %2: %3").arg(totals_.Steps + 1).arg(StateName(model_.State()), what);
    }

    // Takes the action on the window and in the model, then compares them.
    QString Step(TAction action, bool loadingOnly) {
        TForm1& form = window_->Form;
        TQuizPageUser user(form, window_->Dialogs);
        // The allowance is for one step, so a long session cannot use it up.
        clockReadsLeft_ = ClockReadsPerStep;
        QString refusal;
        switch (action) {
        case TAction::Load: {
            const TFixtureList& list = PickList(loadingOnly);
            Note("load " + list.Name);
            user.LoadList(list.Path);
            model_.LoadList(list);
            ++totals_.Loads;
            if (!list.Error.isEmpty())
                ++totals_.FailedLoads;
            break;
        }
        case TAction::CancelLoad:
            Note("cancel the open dialog");
            // An empty path stands for a dialog closed without a choice.
            user.LoadList(QString());
            model_.CancelLoad();
            ++totals_.CancelledLoads;
            break;
        case TAction::SelectType: {
            const int index = Below(2);
            // May draw the type already in force, which has to leave the page unchanged.
            Note(QString("select quiz type %1").arg(index));
            user.SelectQuizType(index);
            model_.SelectQuizType(index);
            break;
        }
        case TAction::TypeCount: {
            const QString typed = QuestionCounts.at(Below(QuestionCounts.size()));
            Note(QString("type \"%1\" as the number of questions").arg(typed));
            user.TypeQuestionCount(typed);
            model_.TypeQuestionCount(typed);
            break;
        }
        case TAction::StepCount: {
            // Up is pressed two times in three.
            const bool up = Below(3) != 0;
            Note(QString("press %1 in the number of questions").arg(up ? "Up" : "Down"));
            user.StepQuestionCount(up);
            model_.StepQuestionCount(up);
            break;
        }
        case TAction::Start:
            Note("Start Test");
            user.Start();
            // The window goes first because its draw decides the question; the model then judges
            // the entry the form holds. If no question was due, the model does not look at it.
            refusal = model_.Start(form.CurrentWord, form.CurrentDefinition);
            break;
        case TAction::Compare:
            Note("Compare!");
            user.Compare();
            model_.Compare();
            break;
        case TAction::Correct:
        case TAction::Wrong: {
            const bool correct = action == TAction::Correct;
            Note(correct ? "CORRECT" : "WRONG");
            user.Verdict(correct);
            refusal = model_.Verdict(correct, form.CurrentWord, form.CurrentDefinition);
            break;
        }
        case TAction::TypeAnswer: {
            const QString typed = Answers.at(Below(Answers.size()));
            Note(QString("type \"%1\" as the answer").arg(typed));
            user.TypeAnswer(typed);
            model_.TypeAnswer(typed);
            break;
        }
        case TAction::ClickUnusable: {
            QString name;
            QWidget* control = UnusableControl(name);
            Note("click " + name + ", which cannot be used");
            TQuizPageUser::Click(control);
            model_.ClickUnusable();
            ++totals_.UnusableClicks;
            break;
        }
        }
        ++totals_.Steps;

        // Runs after every action, including the ones that should change nothing.
        QStringList wrong =
            Differences(model_.Expected(), ObserveQuizPage(form, window_->Cues, window_->Dialogs));
        if (!refusal.isEmpty())
            wrong.prepend(refusal);
        // The box belongs only to the step that ended the quiz, so later steps in Finished do not
        // enter here. Right and wrong answers together are the questions asked.
        if (model_.State() == TQuizState::Finished && !model_.Expected().Notices.isEmpty())
            totals_.LongestQuiz = std::max(totals_.LongestQuiz, model_.Expected().CorrectCount +
                                                                    model_.Expected().WrongCount);
        if (model_.Presented()) {
            ++totals_.Questions;
            // The model's view does not cover this focus, so it is checked on the window itself.
            if (QApplication::focusWidget() != form.Memo1)
                wrong << "the new question left the focus outside the answer box";
        }
        return wrong.isEmpty() ? QString() : Failure(wrong.join("\n"));
    }

    const int seed_;
    const std::vector<TFixtureList>& lists_;
    TQuizModelTotals& totals_;
    std::mt19937 random_;
    bool persistent_ = false;
    std::uint32_t clockNow_ = 0;
    // Zero until the first step sets it, so a clock read while the window is still being opened
    // would end the run.
    long clockReadsLeft_ = 0;
    QStringList trace_;
    std::unique_ptr<TTestWindow<>> window_;
    TQuizModel model_;
};

} // namespace

QString RunQuizModelSession(int seed, int sequences, const std::vector<TFixtureList>& lists,
                            TQuizModelTotals& totals) {
    QString failure;
    {
        // The inner block destroys the session and its window first, so that the events this
        // leaves behind are handled here and not during the next session.
        TSession session(seed, lists, totals);
        failure = session.Run(sequences);
    }
    ProcessPendingEvents();
    return failure;
}
