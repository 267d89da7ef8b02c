// Placeholder until the quiz lands.
#include "app/Unit1.h"
#include "quiz/QuizClock.h"
// Gives the quiz members of TForm1 bodies that do nothing, so the page gets no controls, and
// PickQuestion answers 1 whatever the state.
void TForm1::BuildQuizPage() {}
void TForm1::LoadQuizBtnClick(QObject*) {}
void TForm1::RadioGroup1Click(QObject*) {}
void TForm1::StartBtnClick(QObject*) {}
void TForm1::CompareBtnClick(QObject*) {}
void TForm1::CorrectBtnClick(QObject*) {}
void TForm1::wrongbtnClick(QObject*) {}
int TForm1::PickQuestion() { return 1; }
void TForm1::PresentQuestion() {}
void TForm1::AdvanceQuiz() {}
void TForm1::FinishQuiz() {}
