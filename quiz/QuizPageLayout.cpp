// SPDX-License-Identifier: MIT
// The Quiz page's controls: places, sizes, captions, tab order, start flags,
// fonts and colours, and the events they raise.
#include "app/HandlerGuard.h"
#include "app/Unit1.h"
#include "app/widgets/Fonts.h"
#include "app/widgets/GroupCaptionStyle.h"
#include "app/widgets/LightSurfaces.h"
#include "app/widgets/ParagraphReading.h"
#include "app/widgets/Pictures.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/SpinEdit.h"
#include "app/window/PageControls.h"
#include "chart/BarSeries.h"
#include "quiz/QuizTexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Colours the text in the active and inactive states only, so that a disabled
// control still looks disabled.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(palette);
}

// The theme's 3-D light band stands out from its window by this many steps of
// lightness (of 255), or the question takes the light band.
constexpr int BandStep = 16;

// The question and the verdicts in their fixed colours, on the surfaces of the
// group's palette. Under a dark palette each has the light surface its colour
// was chosen for; under a light one the desktop's own, the question on the
// desktop's 3-D light band where that stands out.
void ColourQuizTexts(const QWidget* group, QLabel* question, QPushButton* correct,
                     QPushButton* wrong) {
    const QPalette& desktop = group->palette();
    const bool dark = IsDarkSurface(desktop, QPalette::Window, QPalette::WindowText);

    const QColor themeBand = desktop.color(QPalette::Midlight);
    const bool bandStandsOut =
        std::abs(themeBand.lightness() - desktop.color(QPalette::Window).lightness()) >= BandStep;
    QPalette band = desktop;
    band.setColor(QPalette::Window, !dark && bandStandsOut ? themeBand : LightBand);
    if (dark) {
        // A finished quiz's question shows disabled, in a grey for a light band.
        band.setColor(QPalette::Disabled, QPalette::WindowText,
                      LightFacePalette().color(QPalette::Disabled, QPalette::WindowText));
    }
    question->setPalette(band);
    SetTextColour(question, QPalette::WindowText, ToQColor(clRed));

    const bool darkButtons = IsDarkSurface(desktop, QPalette::Button, QPalette::ButtonText);
    for (const auto& [button, colour] : {std::pair{correct, clGreen}, std::pair{wrong, clRed}}) {
        if (darkButtons)
            button->setPalette(LightFacePalette());
        SetTextColour(button, QPalette::ButtonText, ToQColor(colour));
    }
}

} // namespace

void TForm1::BuildQuizPage() {
    QWidget* page = QuizPage;

    LoadQuizBtn = MakePictureButton(page, "LoadQuizBtn", "Load Word List", {0, 8, 113, 25},
                                    LoadListPicture());

    Label3 = MakeLabel(page, "Label3", "# OF QUESTIONS :", {120, 16, 96, 13});
    SizeToText(Label3);

    SpinEdit1 = new TSpinEdit(1, 1000, 1, page);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setGeometry(224, 8, 97, 22);
    SpinEdit1->setEnabled(false);

    RadioGroup1 = new TRadioGroup("Quiz Type", {"Quiz Definitions", "Quiz Words"}, page);
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup1->setGeometry(0, 40, 121, 49);
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->setEnabled(false);

    StartBtn =
        MakePictureButton(page, "StartBtn", "Start Test", {288, 72, 113, 25}, StartTestPicture());
    StartBtn->setEnabled(false);

    // The question group starts 8 pixels left of the page, its left border
    // outside the page.
    Group1 = new QGroupBox("Group1", page);
    Group1->setObjectName("Group1");
    Group1->setGeometry(-8, 96, 417, 273);
    Group1->setEnabled(false);
    // The caption stands 8 pixels in from the group's left edge, on the page.
    auto* captionStyle = new TGroupCaptionStyle(8);
    captionStyle->setParent(Group1);
    Group1->setStyle(captionStyle);

    Label4 = MakeLabel(Group1, "Label4", DefineWordInstruction, {8, 16, 200, 13});
    SizeToText(Label4);

    QuestionCounter = MakeLabel(Group1, "QuestionCounter", "Questions Left:", {240, 16, 71, 13});
    SizeToText(QuestionCounter);

    WordLbl = MakeLabel(Group1, "WordLbl", "THE WORD/ DEFINITION GOES HERE!!!!!!!!!!!!!!",
                        {8, 32, 401, 57});
    WordLbl->setWordWrap(true);
    WordLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    WordLbl->setFont(WindowFont(QuestionPixelSize));
    WordLbl->setAutoFillBackground(true);

    Memo1 = MakeMemo(Group1, "Memo1", "This is where you type your answer!", {8, 88, 321, 89});

    CompareBtn = MakeButton(Group1, "CompareBtn", "Compare!", {336, 104, 75, 25});

    CorrectBtn = MakeButton(Group1, "CorrectBtn", "CORRECT", {334, 136, 75, 25});
    CorrectBtn->setFont(WindowFont(13));
    CorrectBtn->setEnabled(false);

    wrongbtn = MakeButton(Group1, "wrongbtn", "WRONG", {334, 168, 75, 25});
    wrongbtn->setFont(WindowFont(13));
    wrongbtn->setEnabled(false);

    ColourQuizTexts(Group1, WordLbl, CorrectBtn, wrongbtn);

    Memo2 = MakeMemo(Group1, "Memo2",
                     "This is where the actual answer appears after you click compare.",
                     {8, 184, 321, 89});
    Memo2->setReadOnly(true);
    Memo2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Compare! gives it the focus: a screen reader then says the whole answer.
    ReadByParagraph(Memo2);

    // What a screen reader says of each control; labels and buttons say their
    // text, so the question and the counter follow what they show. No label is
    // a buddy: a reader would say the label in place of the control's name.
    SetAccessibleTexts(SpinEdit1, "Number of questions", "From 1 to 1000");
    SetAccessibleTexts(Group1, "Question and answer");
    SetAccessibleTexts(QuestionCounter, {}, "How many questions are left in this quiz");
    SetAccessibleTexts(WordLbl, {}, "The question");
    SetAccessibleTexts(Memo1, "Your answer", AnswerBoxDescription);
    SetAccessibleTexts(Memo2, "Expected answer", ExpectedAnswerBoxDescription);
    SetAccessibleTexts(CorrectBtn, {}, GradeAsRightDescription);
    SetAccessibleTexts(wrongbtn, {}, GradeAsWrongDescription);

    // On the page: Load Word List, Start Test, the spin edit, the question
    // group, the quiz type group; within the question group: Compare!, the
    // answer box, the expected answer box, CORRECT, WRONG.
    setTabOrder(LoadQuizBtn, StartBtn);
    setTabOrder(StartBtn, SpinEdit1);
    setTabOrder(SpinEdit1, CompareBtn);
    setTabOrder(CompareBtn, Memo1);
    setTabOrder(Memo1, Memo2);
    setTabOrder(Memo2, CorrectBtn);
    setTabOrder(CorrectBtn, wrongbtn);
    setTabOrder(wrongbtn, RadioGroup1);

    connect(LoadQuizBtn, &QPushButton::clicked, this,
            GuardedHandler(this, &TForm1::LoadQuizBtnClick, LoadQuizBtn));
    // The item's mark moves with the command: a choice that waits for its
    // turn or is refused leaves the quiz type in force marked meanwhile.
    connect(RadioGroup1, &TRadioGroup::itemSelected, this, [this](int index, int previous) {
        const bool ran = RunCommand(this, RadioGroup1, [this, index] {
            RadioGroup1->SetItemIndex(index);
            RadioGroup1Click(RadioGroup1);
        });
        if (!ran)
            RadioGroup1->SetItemIndex(previous);
    });
    connect(StartBtn, &QPushButton::clicked, this,
            GuardedHandler(this, &TForm1::StartBtnClick, StartBtn));
    connect(CompareBtn, &QPushButton::clicked, this,
            GuardedHandler(this, &TForm1::CompareBtnClick, CompareBtn));
    connect(CorrectBtn, &QPushButton::clicked, this,
            GuardedHandler(this, &TForm1::CorrectBtnClick, CorrectBtn));
    connect(wrongbtn, &QPushButton::clicked, this,
            GuardedHandler(this, &TForm1::wrongbtnClick, wrongbtn));
}
