// SPDX-License-Identifier: MIT
#pragma once
// Acts on the Quiz page as a user does: mouse clicks on the controls, keys
// typed into them, file names chosen in the open dialog.

#include <QString>

class QWidget;
class TForm1;
class TScriptedDialogs;

class TQuizPageUser {
public:
    TQuizPageUser(TForm1& form, TScriptedDialogs& dialogs) : form_(form), dialogs_(dialogs) {}

    // Load Word List, choosing the file in the open dialog; an empty name
    // cancels the dialog.
    void LoadList(const QString& fileName);
    void SelectQuizType(int index);
    // Clicks into the number of questions, selects its text and types over
    // it; an empty text deletes it.
    void TypeQuestionCount(const QString& typed);
    // The Up or Down key in the number of questions.
    void StepQuestionCount(bool up);
    void Start();
    void Compare();
    void Verdict(bool correct);
    // Clicks into the answer box and types at its end.
    void TypeAnswer(const QString& typed);

    // A left click at the middle of the widget.
    static void Click(QWidget* widget);

private:
    TForm1& form_;
    TScriptedDialogs& dialogs_;
};
