// SPDX-License-Identifier: MIT
// The quiz's handlers and the four steps they share. The enabled flags of the
// Quiz page's controls carry the quiz's state: Idle, Ready, Asking, Revealed,
// Finished.
#include "app/Unit1.h"
#include "app/dialogs/Dialogs.h"
#include "app/dialogs/FileDialogs.h"
#include "app/sound/Cues.h"
#include "app/text/ListEncoding.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/ShrinkingFont.h"
#include "app/widgets/SpinEdit.h"
#include "app/window/PageControls.h"
#include "app/window/PaintingHold.h"
#include "chart/Chart.h"
#include "quiz/QuizClock.h"
#include "quiz/QuizDraw.h"
#include "quiz/QuizTexts.h"
#include "store/WordListFile.h"
#include "store/WordTable.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

namespace {

void ShowCounter(QLabel* counter, const char* prefix, int count) {
    counter->setText(prefix + QString::number(count));
    SizeToText(counter);
}

// The answer box takes the focus as a question is shown: a screen reader then
// says its name and its description, where the user is in the quiz, the
// instruction and the question. The counter is not reached with Tab, so its
// number is said here.
void DescribeAnswerBox(QPlainTextEdit* answerBox, int question, int questions,
                       const QLabel* instruction, const QLabel* shown) {
    answerBox->setAccessibleDescription(QString(QuestionOfQuestions).arg(question).arg(questions) +
                                        instruction->text() + ' ' + shown->text());
}

} // namespace

void TForm1::LoadQuizBtnClick(QObject*) {
    const std::optional<QString> fileName = ExecuteFileDialog(OpenDialog1);
    if (!fileName)
        return;
    {
        // Words after an empty word line would lie beyond slot WordCount, where
        // no draw reaches them; a load that failed midway may leave them too.
        const auto closeGapsAndTellText = qScopeGuard([this] {
            CompactTable(QuizTable);
            QuizListText = &TextCodecOfLoadedList(QuizTable);
        });
        LoadWordList(QuizTable, FileNameForStore(*fileName));
    }
    PlayCue(Cue::LoadList, SND_ASYNC);
    Group1->setEnabled(false);
    StartBtn->setEnabled(true);
    SpinEdit1->setEnabled(true);
    RadioGroup1->setEnabled(true);
}

void TForm1::RadioGroup1Click(QObject*) {
    QuizType = RadioGroup1->ItemIndex();
    if (QuizType == QuizDefinitions)
        Label4->setText(DefineWordInstruction);
    else if (QuizType == QuizWords)
        Label4->setText(TypeWordInstruction);
}

void TForm1::StartBtnClick(QObject*) {
    // A press on Start takes the focus from the spin edit, which brings its
    // number within range; a click raised by the program must read the same.
    SpinEdit1->ClampToRange();

    CorrectCount = 0;
    WrongCount = 0;
    WordCount = CountWords(QuizTable);
    if (WordCount == 0) {
        Dialogs().Inform(this, NoWordsNotice);
        return;
    }
    // The question cue plays in the middle of these steps.
    const TPaintingHold hold(this);
    // The first question puts the focus in the answer box; Start Test, about
    // to be disabled, lets it go now rather than pass it to the next control
    // on the way, which a screen reader would speak.
    StartBtn->clearFocus();
    Group1->setEnabled(true);
    SpinEdit1->setEnabled(false);
    StartBtn->setEnabled(false);
    RadioGroup1->setEnabled(false);
    // Every question uses up its word, so a quiz asks at most as many
    // questions as the list holds words.
    QuestionsLeft = std::min(SpinEdit1->Value(), WordCount);
    ShowCounter(QuestionCounter, StartCounterPrefix, QuestionsLeft);
    PresentQuestion();
}

int TForm1::PickQuestion() {
    return PickSlot(QuizTable, WordCount, QuizTimeOfDayMs);
}

void TForm1::PresentQuestion() {
    // After a load that failed midway through a quiz the table may hold fewer
    // words than the quiz still asks for; a draw would then never end.
    if (!HasWordAmong(QuizTable, WordCount)) {
        FinishQuiz();
        return;
    }
    // During the question cue the window shows the screen it showed before
    // the command, and the new question only with all of its steps done.
    const TPaintingHold hold(this);
    const int slot = PickQuestion();
    const auto [word, definition] = GetEntry(QuizTable, slot);
    if (QuizType == QuizDefinitions)
        ShowWithFontShrunkToFit(WordLbl, QuizListText->Decode(word), QuestionPixelSize);
    else if (QuizType == QuizWords)
        ShowWithFontShrunkToFit(WordLbl, QuizListText->Decode(definition), QuestionPixelSize);
    CurrentWord = word;
    CurrentDefinition = definition;
    PlayCue(Cue::Question, SND_SYNC);
    // Every question before this one has had its verdict.
    const int question = CorrectCount + WrongCount + 1;
    DescribeAnswerBox(Memo1, question, question + QuestionsLeft - 1, Label4, WordLbl);
    // Before the verdict buttons are disabled: the focus on one of them would
    // pass through the others on its way, and a screen reader speaks each.
    Memo1->setFocus();
    CorrectBtn->setEnabled(false);
    wrongbtn->setEnabled(false);
    Memo1->clear();
    Memo2->clear();
    Memo2->setAccessibleDescription(ExpectedAnswerBoxDescription);
    EmptySlot(QuizTable, slot);
    QuestionsLeft = std::max(QuestionsLeft - 1, 0);
    ShowCounter(QuestionCounter, QuestionCounterPrefix, QuestionsLeft);
}

void TForm1::CompareBtnClick(QObject*) {
    // A screen reader speaks what takes the focus, but not a change on the
    // control that has it: the focus goes to the expected answer, from where
    // Tab reaches CORRECT and Shift+Tab twice Compare! again. It goes there
    // before the answer is written: a reader that learns of a new text in a
    // box that has the focus before it learns of the focus takes the focus
    // as come in silence. The reader then says the answer as the box's text;
    // a description would say it twice.
    Memo2->setAccessibleDescription({});
    Memo2->setFocus();
    if (QuizType == QuizDefinitions)
        Memo2->setPlainText(QuizListText->Decode(CurrentDefinition));
    else if (QuizType == QuizWords)
        Memo2->setPlainText(QuizListText->Decode(CurrentWord));
    CorrectBtn->setEnabled(true);
    wrongbtn->setEnabled(true);
    PlayCue(Cue::Compare, SND_SYNC);
}

void TForm1::CorrectBtnClick(QObject*) {
    ++CorrectCount;
    AdvanceQuiz();
}

void TForm1::wrongbtnClick(QObject*) {
    ++WrongCount;
    AdvanceQuiz();
}

void TForm1::AdvanceQuiz() {
    // Whatever went before, a quiz never asks more than it was started with.
    if (QuestionsLeft > 0)
        PresentQuestion();
    else
        FinishQuiz();
}

void TForm1::FinishQuiz() {
    // The next step is a fresh load. As the box closes the window gives the
    // focus back where the box found it, before any step below: on a verdict
    // button, it would pass through the question group once that is
    // disabled, and a screen reader speaks each control on the way.
    LoadQuizBtn->setFocus();
    Dialogs().Inform(this, QuizFinishedNotice);
    Group1->setEnabled(false);
    LoadQuizBtn->setEnabled(true);
    SpinEdit1->setEnabled(false);
    RadioGroup1->setEnabled(false);
    Chart1->AddXY(0, 1.0, CorrectCount, CorrectAnswersLabel, clGreen);
    Chart1->AddXY(1, 2.0, WrongCount, WrongAnswersLabel, clRed);
    StartBtn->setEnabled(false);
    PlayCue(Cue::EndOfQuiz, SND_SYNC);
}
