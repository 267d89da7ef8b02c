// SPDX-License-Identifier: MIT
#include "tests/support/QuizPageUser.h"

#include "app/Unit1.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/SpinEdit.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Drives the form with simulated mouse and key events, so the widgets' own handlers run as they
// would for a person. Every method acts on the form passed in at construction; only loading a list
// also touches the scripted dialogs.
void TQuizPageUser::Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void TQuizPageUser::LoadList(const QString& fileName) {
    // Queued before the click, since the scripted dialog takes its answer while the click is being
    // handled.
    dialogs_.FileChoices << fileName;
    Click(form_.LoadQuizBtn);
}

void TQuizPageUser::SelectQuizType(int index) {
    Click(form_.RadioGroup1->findChildren<QRadioButton*>().at(index));
}

void TQuizPageUser::TypeQuestionCount(const QString& typed) {
    Click(form_.SpinEdit1->findChild<QLineEdit*>());
    QTest::keyClick(form_.SpinEdit1, Qt::Key_Home);
    // Home, then Shift+End, selects the old text, so typing replaces it.
    QTest::keyClick(form_.SpinEdit1, Qt::Key_End, Qt::ShiftModifier);
    // An empty string would send no keys and leave the old number standing.
    if (typed.isEmpty())
        QTest::keyClick(form_.SpinEdit1, Qt::Key_Backspace);
    else
        QTest::keyClicks(form_.SpinEdit1, typed);
}

void TQuizPageUser::StepQuestionCount(bool up) {
    QTest::keyClick(form_.SpinEdit1, up ? Qt::Key_Up : Qt::Key_Down);
}

void TQuizPageUser::Start() {
    Click(form_.StartBtn);
}

void TQuizPageUser::Compare() {
    Click(form_.CompareBtn);
}

void TQuizPageUser::Verdict(bool correct) {
    Click(correct ? form_.CorrectBtn : form_.wrongbtn);
}

void TQuizPageUser::TypeAnswer(const QString& typed) {
    Click(form_.Memo1);
    // The click lands mid-box and may put the cursor inside existing text; Ctrl+End moves it past
    // the last character.
    QTest::keyClick(form_.Memo1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(form_.Memo1, typed);
}
