// SPDX-License-Identifier: MIT
#pragma once
// An independent model of the Quiz page: the quiz's five states and what the
// page shows in each, stepped by the same user actions as the window.

#include "tests/quiz/QuizFixtureLists.h"
#include "tests/quiz/QuizPageView.h"

#include <set>
#include <string>

enum class TQuizState { Idle, Ready, Asking, Revealed, Finished };

const char* StateName(TQuizState state);

class TQuizModel {
public:
    TQuizModel();

    TQuizState State() const { return state_; }
    // Whether the number of questions holds the keyboard focus, so that the
    // next click elsewhere brings its number within range.
    bool SpinFocused() const { return spinFocused_; }
    // Whether the last step showed a new question.
    bool Presented() const { return presented_; }
    // The page after the last step, with that step's cues and boxes.
    const TQuizPageView& Expected() const { return view_; }

    // Each of these is one step. Start and the verdicts may show a question:
    // the model cannot know which entry the draw picks, so it takes the one
    // the window shows and returns why that entry may not be asked (empty
    // when it may).
    void LoadList(const TFixtureList& list);
    void CancelLoad();
    void SelectQuizType(int index);
    void TypeQuestionCount(const QString& typed);
    void StepQuestionCount(bool up);
    QString Start(const std::string& shownWord, const std::string& shownDefinition);
    void Compare();
    QString Verdict(bool correct, const std::string& shownWord, const std::string& shownDefinition);
    void TypeAnswer(const QString& typed);
    // A click on a control that cannot be used changes nothing.
    void ClickUnusable();

private:
    void BeginStep(bool clicksElsewhere);
    QString PresentQuestion(const std::string& shownWord, const std::string& shownDefinition);
    void FinishQuiz();
    void UpdateFlags();

    TQuizState state_ = TQuizState::Idle;
    bool spinFocused_ = false;
    bool presented_ = false;
    bool groupOn_ = false;
    bool verdictsOn_ = false;
    TFixtureEntries table_;       // the words left in the quiz's table, in slot order
    std::set<std::string> asked_; // words asked in the running quiz
    std::string currentWord_;
    std::string currentDefinition_;
    TQuizPageView view_;
};
