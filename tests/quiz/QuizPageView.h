// SPDX-License-Identifier: MIT
#pragma once
// What the Quiz page shows and holds after a step, as the model expects it or
// as the window has it, so that the two compare field by field.

#include <QString>
#include <QStringList>

#include <set>
#include <string>

class TForm1;
class TRecordingCuePlayer;
class TScriptedDialogs;

struct TQuizPageView {
    QStringList Usable;  // the page's controls the user can use, in page order
    QStringList OwnOn;   // those of Group1, CORRECT and WRONG whose own flag is on
    QString Counter;     // QuestionCounter
    QString Instruction; // Label4
    QString Question;    // WordLbl
    QString Answer;      // Memo1
    QString Expected;    // Memo2
    QString SpinText;
    int QuizType = 0; // the field, and the group's selection
    int Selection = 0;
    int QuestionsLeft = 0;
    int CorrectCount = 0;
    int WrongCount = 0;
    int Points = 0;                   // points of each of the chart's two series
    QString LastPoints;               // "right/wrong" of the chart's last two points
    QStringList Cues;                 // played during the step, each "name sync" or "name async"
    QStringList Notices;              // information boxes shown during the step
    QStringList Errors;               // error boxes shown during the step
    std::set<std::string> TableWords; // words left in the quiz's table
};

// The window's side: reads the page, the chart and the quiz's table, and
// takes the cues and boxes recorded since the last call.
TQuizPageView ObserveQuizPage(TForm1& form, TRecordingCuePlayer& cues, TScriptedDialogs& dialogs);

// One line per field that differs, naming it and both values.
QStringList Differences(const TQuizPageView& expected, const TQuizPageView& actual);
