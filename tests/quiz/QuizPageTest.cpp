// SPDX-License-Identifier: MIT
// The quiz driven through the Quiz page: loads, starts, questions, verdicts,
// the end of a quiz, and the controls' flags in every state.
#include "app/Unit1.h"
#include "app/widgets/RadioGroup.h"
#include "app/widgets/SpinEdit.h"
#include "chart/Chart.h"
#include "quiz/QuizClock.h"
#include "store/WordTable.h"
#include "tests/support/RunCodePage.h"
#include "tests/support/TestClasses.h"
#include "tests/support/WindowFixture.h"

#include <QAccessible>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace {

using TEntries = std::vector<std::pair<QByteArray, QByteArray>>;

const TEntries FiveWords = {{"cat", "feline"},
                            {"dog", "canine"},
                            {"cow", "bovine"},
                            {"owl", "strigine"},
                            {"ant", "formicine"}};

// What the page showed at the moment a cue sounded.
struct TCueMoment {
    QString Name;
    int Mode;
    QString Counter;
    QString Question;
    bool VerdictsOn;
};

class TWatchingCuePlayer : public TRecordingCuePlayer {
public:
    void Play(const QString& name, int mode) override {
        TRecordingCuePlayer::Play(name, mode);
        if (Form)
            Moments.push_back({name, mode, Form->QuestionCounter->text(), Form->WordLbl->text(),
                               Form->CorrectBtn->testAttribute(Qt::WA_ForceDisabled) == false});
        if (name == WhilePlayingCue && WhilePlaying)
            std::exchange(WhilePlaying, {})();
    }

    TForm1* Form = nullptr;
    std::vector<TCueMoment> Moments;
    // Run as the named cue plays, in the middle of its command.
    QString WhilePlayingCue;
    std::function<void()> WhilePlaying;
};

// What the page and the chart held when the end box was shown.
class TWatchingDialogs : public TScriptedDialogs {
public:
    void Inform(QWidget* parent, const QString& text) override {
        TScriptedDialogs::Inform(parent, text);
        Group1OnAtNotice = Form->Group1->isEnabled();
        PointsAtNotice =
            Form->Chart1 ? static_cast<int>(Form->Chart1->Series(0).Points().size()) : -1;
    }

    TForm1* Form = nullptr;
    bool Group1OnAtNotice = false;
    int PointsAtNotice = -1;
};

// Every control the keyboard focus went to, in order: a screen reader speaks
// each of them.
class TFocusRecorder : public QObject {
public:
    TFocusRecorder() {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now)
                Reached << now->objectName();
        });
    }

    QStringList Reached;
};

QString AccessibleText(QWidget* widget, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

bool OwnFlagOn(const QWidget* widget) {
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

} // namespace

class TQuizPageTest : public QObject,
                      TWindowFixtureOf<TTestWindow<TWatchingCuePlayer, TWatchingDialogs>> {
    Q_OBJECT

    QTemporaryDir dir;
    std::uint32_t clockNow = 0;

    // A list file of the given lines, each ended by CR LF.
    QString WriteLines(const QString& name, const QList<QByteArray>& lines) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        for (const QByteArray& line : lines)
            file.write(line + "\r\n");
        return path;
    }

    QString WriteList(const QString& name, const TEntries& entries) {
        QList<QByteArray> lines;
        for (const auto& [word, definition] : entries)
            lines << word << definition;
        return WriteLines(name, lines);
    }

    void Load(const QString& path) {
        dialogs->FileChoices << path;
        form->LoadQuizBtn->click();
    }
    void LoadFiveWords() { Load(WriteList("five.lst", FiveWords)); }

    void SetSpinText(const QString& text) {
        form->SpinEdit1->findChild<QLineEdit*>()->setText(text);
    }

    void Start(const QString& spinText) {
        SetSpinText(spinText);
        form->StartBtn->click();
    }

    void Answer(bool correct) {
        form->CompareBtn->click();
        (correct ? form->CorrectBtn : form->wrongbtn)->click();
    }

    void SelectQuizType(int index) {
        const QList<QRadioButton*> items = form->RadioGroup1->findChildren<QRadioButton*>();
        items.at(index)->click();
    }

    std::vector<TRecordedCue> Cues() const { return cues->Cues; }

    // A key pressed on whatever control has the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key, modifiers);
    }
    QString FocusedControl() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    int PointCount(int series) const {
        return static_cast<int>(form->Chart1->Series(series).Points().size());
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void init() {
        ClearTable(QuizTable);
        clockNow = 0;
        SetQuizClock([this] { return clockNow++; });
        OpenWindow();
        cues->Form = form;
        dialogs->Form = form;
        cues->Cues.clear();
        form->PageControl1->setCurrentWidget(form->QuizPage);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    void cleanup() {
        CloseWindow();
        ProcessPendingEvents();
        SetQuizClock({});
    }

    // Each row drives the page through some actions and names the controls
    // the user can then use, and those among Group1, CORRECT and WRONG whose
    // own flag is on.
    void flagsInEachState_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("usable");
        QTest::addColumn<QStringList>("ownFlagsOn");

        const QStringList idle = {"LoadQuizBtn"};
        const QStringList ready = {"LoadQuizBtn", "SpinEdit1", "RadioGroup1", "StartBtn"};
        const QStringList asking = {"LoadQuizBtn", "Memo1", "Memo2", "CompareBtn"};
        const QStringList revealed = asking + QStringList{"CorrectBtn", "wrongbtn"};
        const QStringList verdicts = {"CorrectBtn", "wrongbtn"};

        QTest::addRow("idle") << QStringList{} << idle << QStringList{};
        QTest::addRow("ready") << QStringList{"load"} << ready << QStringList{};
        QTest::addRow("asking") << QStringList{"load", "start 3"} << asking
                                << QStringList{"Group1"};
        QTest::addRow("revealed") << QStringList{"load", "start 3", "compare"} << revealed
                                  << QStringList{"Group1", "CorrectBtn", "wrongbtn"};
        QTest::addRow("revealed, compared twice")
            << QStringList{"load", "start 3", "compare", "compare"} << revealed
            << QStringList{"Group1", "CorrectBtn", "wrongbtn"};
        QTest::addRow("asking the next question")
            << QStringList{"load", "start 3", "compare", "correct"} << asking
            << QStringList{"Group1"};
        QTest::addRow("finished") << QStringList{"load", "start 1", "compare", "wrong"} << idle
                                  << verdicts;
        QTest::addRow("finished, then loaded")
            << QStringList{"load", "start 1", "compare", "wrong", "load"} << ready << verdicts;
        QTest::addRow("load during a quiz")
            << QStringList{"load", "start 3", "compare", "load"} << ready << verdicts;
        QTest::addRow("failed load during a quiz")
            << QStringList{"load", "start 3", "compare", "load missing"} << revealed
            << QStringList{"Group1", "CorrectBtn", "wrongbtn"};
        QTest::addRow("cancelled load during a quiz")
            << QStringList{"load", "start 3", "compare", "cancel load"} << revealed
            << QStringList{"Group1", "CorrectBtn", "wrongbtn"};
    }
    void flagsInEachState() {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, usable);
        QFETCH(QStringList, ownFlagsOn);

        for (const QString& action : actions) {
            if (action == "load")
                LoadFiveWords();
            else if (action == "load missing")
                Load(dir.filePath("missing.lst"));
            else if (action == "cancel load")
                Load(QString());
            else if (action.startsWith("start "))
                Start(action.mid(6));
            else if (action == "compare")
                form->CompareBtn->click();
            else if (action == "correct" || action == "wrong")
                Answer(action == "correct");
            else
                QFAIL(qPrintable("unknown action " + action));
        }

        QStringList actuallyUsable;
        for (const char* name : {"LoadQuizBtn", "SpinEdit1", "RadioGroup1", "StartBtn", "Memo1",
                                 "Memo2", "CompareBtn", "CorrectBtn", "wrongbtn"})
            if (form->QuizPage->findChild<QWidget*>(name)->isEnabled())
                actuallyUsable << name;
        QCOMPARE(actuallyUsable, usable);

        QStringList actuallyOn;
        for (QWidget* widget :
             std::initializer_list<QWidget*>{form->Group1, form->CorrectBtn, form->wrongbtn})
            if (OwnFlagOn(widget))
                actuallyOn << widget->objectName();
        QCOMPARE(actuallyOn, ownFlagsOn);
    }

    // The Tab key's order on the page: Load Word List, Start Test, the spin
    // edit, the question group (Compare!, the answer box, the expected answer
    // box, CORRECT, WRONG), the quiz type group.
    void tabOrder() {
        const QStringList controls = {"LoadQuizBtn", "StartBtn", "SpinEdit1",
                                      "CompareBtn",  "Memo1",    "Memo2",
                                      "CorrectBtn",  "wrongbtn", "RadioGroup1"};
        // Walk the window's focus chain once round, naming each stop by the
        // page control that holds it (the spin edit's box, the group's items).
        QStringList order;
        QWidget* widget = form->LoadQuizBtn;
        do {
            QWidget* control = widget;
            while (control && !controls.contains(control->objectName()))
                control = control->parentWidget();
            if (control && (widget->focusPolicy() & Qt::TabFocus) &&
                (order.isEmpty() || order.last() != control->objectName()))
                order << control->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != form->LoadQuizBtn);
        QCOMPARE(order, controls);
    }

    // A disabled question group swallows real clicks on controls whose own
    // flag is on.
    void disabledGroupSwallowsClicks() {
        QTest::mouseClick(form->CompareBtn, Qt::LeftButton);
        QVERIFY(Cues().empty());
        QCOMPARE(form->Memo2->toPlainText(),
                 QString("This is where the actual answer appears after you click compare."));
    }

    void wholeQuizOfThreeOnFiveWords() {
        LoadFiveWords();
        Start("3");

        const bool verdicts[] = {true, false, true};
        const QString countersAfter[] = {"Questions left: 2", "Questions left: 1",
                                         "Questions left: 0"};
        QStringList asked;
        for (int question = 0; question < 3; ++question) {
            QCOMPARE(form->QuestionCounter->text(), countersAfter[question]);
            QCOMPARE(form->QuestionCounter->pos(), QPoint(240, 16));
            QCOMPARE(form->QuestionCounter->height(), 13);
            QVERIFY(form->QuestionCounter->width() >= form->QuestionCounter->sizeHint().width());
            QCOMPARE(form->Memo1->toPlainText(), QString());
            QCOMPARE(form->Memo2->toPlainText(), QString());
            QCOMPARE(QApplication::focusWidget(), form->Memo1);
            asked << form->WordLbl->text();
            QTest::keyClicks(form->Memo1, "my guess");
            Answer(verdicts[question]);
        }

        QCOMPARE(form->CorrectCount, 2);
        QCOMPARE(form->WrongCount, 1);
        QCOMPARE(dialogs->Notices, QStringList{"You have finished your quiz!"});

        // The three asked words are gone; the two others are all that is left.
        QCOMPARE(std::set<QString>(asked.begin(), asked.end()).size(), size_t(3));
        QCOMPARE(CountWords(QuizTable), 2);
        for (int slot = 1; slot <= MaxEntries; ++slot) {
            if (IsSlotEmpty(QuizTable, slot))
                continue;
            const QString word = QString::fromLatin1(GetEntry(QuizTable, slot).first);
            QVERIFY2(!asked.contains(word), qPrintable(word));
        }

        // The page goes on showing the last question and answers.
        QCOMPARE(form->WordLbl->text(), asked.last());
        QCOMPARE(form->QuestionCounter->text(), QString("Questions left: 0"));
        QCOMPARE(form->Memo1->toPlainText(), QString("my guess"));
        QVERIFY(!form->Memo2->toPlainText().isEmpty());
    }

    // Every cue in its mode and order; the question cue sounds once the
    // question is shown and before the verdicts are turned off and the
    // counter is lowered.
    void cuesOfAQuiz() {
        LoadFiveWords();
        Start("2");
        Answer(true);
        Answer(false);

        const std::vector<TRecordedCue> expected = {
            {"Magic_Harp.wav", SND_ASYNC}, {"NewEvent.wav", SND_SYNC}, {"roll.wav", SND_SYNC},
            {"NewEvent.wav", SND_SYNC},    {"roll.wav", SND_SYNC},     {"GD_life.wav", SND_SYNC}};
        QCOMPARE(Cues(), expected);

        const auto& moments = cues->Moments;
        QCOMPARE(moments[1].Counter, QString("Questions Left: 2"));
        QVERIFY(!moments[1].Question.startsWith("THE WORD/"));
        QCOMPARE(moments[2].VerdictsOn, true); // roll sounds after CORRECT/WRONG are on
        QCOMPARE(moments[3].Counter, QString("Questions left: 1"));
        QCOMPARE(moments[3].VerdictsOn, true); // not yet turned off for the new question
        QVERIFY(moments[3].Question != moments[1].Question);
        QCOMPARE(form->WordLbl->text(), moments[3].Question);
    }

    void endOfQuizOrder() {
        LoadFiveWords();
        Start("1");
        Answer(false);

        QCOMPARE(dialogs->Group1OnAtNotice, true); // box first, then the controls
        QCOMPARE(dialogs->PointsAtNotice, 0);      // ...and then the chart
        QCOMPARE(Cues().back(), (TRecordedCue{"GD_life.wav", SND_SYNC}));

        const TBarSeries& right = form->Chart1->Series(0);
        const TBarSeries& wrong = form->Chart1->Series(1);
        QCOMPARE(right.Points().size(), size_t(1));
        QCOMPARE(wrong.Points().size(), size_t(1));
        QCOMPARE(right.Points()[0].X, 1.0);
        QCOMPARE(right.Points()[0].Y, 0.0);
        QCOMPARE(right.Points()[0].Label, QString("Correct Answers"));
        QCOMPARE(right.Points()[0].Color, clGreen);
        QCOMPARE(wrong.Points()[0].X, 2.0);
        QCOMPARE(wrong.Points()[0].Y, 1.0);
        QCOMPARE(wrong.Points()[0].Label, QString("Wrong Answers"));
        QCOMPARE(wrong.Points()[0].Color, clRed);
    }

    // The word count is taken afresh at every Start: a second load of the same
    // list gives a second quiz over all five words.
    void secondQuizAfterReload() {
        for (int quiz = 0; quiz < 2; ++quiz) {
            LoadFiveWords();
            Start("5");
            QCOMPARE(form->WordCount, 5);
            for (int question = 0; question < 5; ++question)
                Answer(question % 2 == 0);
            QCOMPARE(form->CorrectCount, 3);
            QCOMPARE(form->WrongCount, 2);
            QCOMPARE(CountWords(QuizTable), 0);
        }
        QCOMPARE(PointCount(0), 2);
        QCOMPARE(PointCount(1), 2);
    }

    void quizTypes_data() {
        QTest::addColumn<QList<int>>("selections");
        QTest::addColumn<int>("quizType");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("expectedAnswer");
        QTest::addRow("definitions, as at start")
            << QList<int>{} << 0 << "Define this word as accurately as possible:"
            << "cat"
            << "feline";
        QTest::addRow("words") << QList<int>{1} << 1 << "Type in the word that is being defined:"
                               << "feline"
                               << "cat";
        QTest::addRow("words, then definitions again")
            << QList<int>{1, 0} << 0 << "Define this word as accurately as possible:"
            << "cat"
            << "feline";
    }
    void quizTypes() {
        QFETCH(QList<int>, selections);
        QFETCH(int, quizType);
        QFETCH(QString, instruction);
        QFETCH(QString, question);
        QFETCH(QString, expectedAnswer);

        Load(WriteList("one.lst", {{"cat", "feline"}}));
        for (int index : selections)
            SelectQuizType(index);
        QCOMPARE(form->QuizType, quizType);
        QCOMPARE(form->Label4->text(), instruction); // at once, before Start

        Start("1");
        QCOMPARE(form->WordLbl->text(), question);
        form->CompareBtn->click();
        QCOMPARE(form->Memo2->toPlainText(), expectedAnswer);
        form->CompareBtn->click(); // again: same text, one more cue, nothing counted
        QCOMPARE(form->Memo2->toPlainText(), expectedAnswer);
        QCOMPARE(cues->Names().count("roll.wav"), 2);
        QCOMPARE(form->CorrectCount + form->WrongCount, 0);
    }

    // A list written in the run's page on Windows, or in UTF-8 on this
    // desktop, is asked and answered as written.
    void questionsInTheListsEncoding_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("definition");
        QTest::addColumn<int>("quizType");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("expectedAnswer");
        QTest::addRow("Russian") << 1251 << QByteArray("\xea\xee\xf8\xea\xe0")
                                 << QByteArray("\xe6\xe8\xe2\xee\xf2\xed\xee\xe5") << 0 << "кошка"
                                 << "животное";
        QTest::addRow("Japanese, words asked")
            << 932 << QByteArray("\x94\x4c") << QByteArray("\x82\xcb\x82\xb1") << 1 << "ねこ"
            << "猫";
        QTest::addRow("Greek") << 1253 << QByteArray("\xf3\xf0\xdf\xf4\xe9") << QByteArray("house")
                               << 0 << "σπίτι"
                               << "house";
        QTest::addRow("UTF-8 in a Western run")
            << 1252 << QByteArray("caf\xc3\xa9") << QByteArray("\xd0\xba\xd0\xbe\xd1\x84\xd0\xb5")
            << 0 << "café"
            << "кофе";
    }
    void questionsInTheListsEncoding() {
        QFETCH(int, page);
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, definition);
        QFETCH(int, quizType);
        QFETCH(QString, question);
        QFETCH(QString, expectedAnswer);
        const TRunCodePageScope run(page);

        Load(WriteList("written.lst", {{word, definition}}));
        SelectQuizType(quizType);
        Start("1");
        QCOMPARE(form->WordLbl->text(), question);
        form->CompareBtn->click();
        QCOMPARE(form->Memo2->toPlainText(), expectedAnswer);
    }

    void loadDuringQuizEndsItSilently() {
        LoadFiveWords();
        Start("3");
        Answer(true);
        const QString question = form->WordLbl->text();
        const QString counter = form->QuestionCounter->text();
        cues->Cues.clear();

        LoadFiveWords();

        QVERIFY(dialogs->Notices.isEmpty());
        QCOMPARE(PointCount(0), 0);
        QCOMPARE(Cues(), (std::vector<TRecordedCue>{{"Magic_Harp.wav", SND_ASYNC}}));
        QCOMPARE(form->CorrectCount, 1); // kept until the next Start
        QCOMPARE(form->WordLbl->text(), question);
        QCOMPARE(form->QuestionCounter->text(), counter);
        QCOMPARE(CountWords(QuizTable), 5);
    }

    void failedLoadDuringQuizLeavesItRunning() {
        LoadFiveWords();
        Start("3");
        cues->Cues.clear();

        Load(dir.filePath("missing.lst"));

        QCOMPARE(dialogs->Errors.size(), 1);
        QVERIFY(dialogs->Errors[0].startsWith("File not found"));
        QVERIFY(Cues().empty());
        QCOMPARE(CountWords(QuizTable), 4);
        Answer(true);
        QCOMPARE(form->QuestionCounter->text(), QString("Questions left: 1"));
    }

    // An empty word line leaves its slot empty and the later words one slot
    // further on; the load moves them down, so a quiz can ask every one.
    void loadClosesGapsInTheList() {
        Load(WriteLines("gaps.lst",
                        {"cat", "feline", "", "dog", "canine", "", "", "cow", "bovine"}));
        QCOMPARE(CountWords(QuizTable), 3);
        for (int slot = 1; slot <= 3; ++slot)
            QVERIFY(!IsSlotEmpty(QuizTable, slot));

        Start("3");
        QStringList asked;
        for (int question = 0; question < 3; ++question) {
            asked << form->WordLbl->text();
            Answer(true);
        }
        asked.sort();
        QCOMPARE(asked, (QStringList{"cat", "cow", "dog"}));
        QCOMPARE(form->CorrectCount, 3);
    }

    // The quiz asks the smaller of the spin edit's number and the word count.
    void questionsAsked_data() {
        QTest::addColumn<QString>("spinText");
        QTest::addColumn<int>("questions");
        QTest::addRow("zero reads as 1") << "0" << 1;
        QTest::addRow("empty reads as 1") << "" << 1;
        QTest::addRow("letters read as 1") << "abc" << 1;
        QTest::addRow("fewer than the words") << "3" << 3;
        QTest::addRow("as many as the words") << "5" << 5;
        QTest::addRow("more than the words") << "6" << 5;
        QTest::addRow("above the spin range") << "5000" << 5;
    }
    void questionsAsked() {
        QFETCH(QString, spinText);
        QFETCH(int, questions);
        LoadFiveWords();
        Start(spinText);

        QCOMPARE(cues->Moments.at(1).Counter, "Questions Left: " + QString::number(questions));
        int presented = 1;
        while (form->QuestionsLeft > 0) {
            Answer(true);
            ++presented;
        }
        Answer(true);
        QCOMPARE(presented, questions);
        QCOMPARE(form->CorrectCount, questions);
        QCOMPARE(dialogs->Notices, QStringList{"You have finished your quiz!"});
        QVERIFY(form->SpinEdit1->Value() >= 1 && form->SpinEdit1->Value() <= 1000);
    }

    void startOnAListWithoutWords() {
        Load(WriteList("empty.lst", {}));
        cues->Cues.clear();
        form->StartBtn->click();

        QCOMPARE(dialogs->Notices, QStringList{"The word list holds no words."});
        QVERIFY(Cues().empty());
        QVERIFY(form->StartBtn->isEnabled());
        QVERIFY(form->SpinEdit1->isEnabled());
        QVERIFY(form->RadioGroup1->isEnabled());
        QVERIFY(!form->Group1->isEnabled());
        QCOMPARE(PointCount(0), 0);
    }

    // When no word is left for a question that is due (as after a load that
    // failed midway), the quiz ends with the counts so far.
    void noWordLeftEndsTheQuiz() {
        LoadFiveWords();
        Start("3");
        Answer(true);
        ClearTable(QuizTable);
        cues->Cues.clear();

        Answer(false);

        QCOMPARE(dialogs->Notices, QStringList{"You have finished your quiz!"});
        QCOMPARE(form->Chart1->Series(0).Points().at(0).Y, 1.0);
        QCOMPARE(form->Chart1->Series(1).Points().at(0).Y, 1.0);
        QCOMPARE(Cues(),
                 (std::vector<TRecordedCue>{{"roll.wav", SND_SYNC}, {"GD_life.wav", SND_SYNC}}));
        QVERIFY(!form->Group1->isEnabled());
        QVERIFY(!form->StartBtn->isEnabled());
    }

    // What a screen reader reads: the question and where it stands in the
    // quiz, in the question's name and in the answer box's description as
    // that box takes the focus; the expected answer, once Compare! shows it,
    // as the text of the expected answer box, which then takes the focus,
    // and in no description.
    void screenReaderHearsTheQuestionAndTheAnswer_data() {
        QTest::addColumn<int>("quizType");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addRow("definitions") << 0 << "cat"
                                     << "feline";
        QTest::addRow("words") << 1 << "feline"
                               << "cat";
    }
    void screenReaderHearsTheQuestionAndTheAnswer() {
        QFETCH(int, quizType);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        Load(WriteList("two.lst", {{"cat", "feline"}, {"cat", "feline"}}));
        SelectQuizType(quizType);
        Start("2");

        QCOMPARE(AccessibleText(form->WordLbl, QAccessible::Name), question);
        QCOMPARE(AccessibleText(form->Memo1, QAccessible::Description),
                 "Question 1 of 2: " + form->Label4->text() + ' ' + question);
        QCOMPARE(QApplication::focusWidget(), form->Memo1);
        QCOMPARE(AccessibleText(form->Memo2, QAccessible::Description),
                 QString("Shown when you press Compare!"));

        form->CompareBtn->click();
        QCOMPARE(QApplication::focusWidget(), form->Memo2);
        QCOMPARE(AccessibleText(form->Memo2, QAccessible::Value), answer);
        QCOMPARE(AccessibleText(form->Memo2, QAccessible::Description), QString());
        QCOMPARE(AccessibleText(form->CompareBtn, QAccessible::Description), QString());

        form->CorrectBtn->click(); // the next question hides the answer again
        QCOMPARE(AccessibleText(form->Memo1, QAccessible::Description),
                 "Question 2 of 2: " + form->Label4->text() + ' ' + question);
        QCOMPARE(AccessibleText(form->Memo2, QAccessible::Description),
                 QString("Shown when you press Compare!"));
        QCOMPARE(AccessibleText(form->QuestionCounter, QAccessible::Name),
                 QString("Questions left: 0"));
    }

    // A whole quiz from the keyboard alone, along the page's tab order: Space
    // presses the focused button, Tab and Shift+Tab move, Ctrl+Tab turns the
    // page. Start and each verdict take the focus straight to the answer box,
    // the last verdict straight to Load Word List, past no other control.
    void wholeQuizFromTheKeyboard() {
        TFocusRecorder focus;
        dialogs->FileChoices << WriteList("five.lst", FiveWords);
        form->LoadQuizBtn->setFocus();
        Press(Qt::Key_Space);
        QCOMPARE(CountWords(QuizTable), 5);

        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab);
        QCOMPARE(FocusedControl(), QString("SpinEdit1"));
        Press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "2");
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusedControl(), QString("StartBtn"));
        focus.Reached.clear();
        Press(Qt::Key_Space);
        QCOMPARE(focus.Reached, QStringList{"Memo1"});

        const char* const verdicts[] = {"CorrectBtn", "wrongbtn"};
        for (const char* verdict : verdicts) {
            QCOMPARE(FocusedControl(), QString("Memo1"));
            QTest::keyClicks(QApplication::focusWidget(), "my guess");
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(FocusedControl(), QString("CompareBtn"));
            Press(Qt::Key_Space);
            QVERIFY(!form->Memo2->toPlainText().isEmpty());
            // Compare! takes the focus to the expected answer; Shift+Tab twice
            // goes back to press it again.
            QCOMPARE(FocusedControl(), QString("Memo2"));
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(FocusedControl(), QString("CompareBtn"));
            Press(Qt::Key_Space);
            QCOMPARE(FocusedControl(), QString("Memo2"));
            while (FocusedControl() != verdict) {
                Press(Qt::Key_Tab);
                QVERIFY(FocusedControl() != "CompareBtn"); // no round past the verdict
            }
            focus.Reached.clear();
            Press(Qt::Key_Space);
            const bool last = verdict == verdicts[std::size(verdicts) - 1];
            QCOMPARE(focus.Reached, QStringList{last ? "LoadQuizBtn" : "Memo1"});
        }

        QCOMPARE(dialogs->Notices, QStringList{"You have finished your quiz!"});
        QCOMPARE(form->CorrectCount, 1);
        QCOMPARE(form->WrongCount, 1);
        QCOMPARE(FocusedControl(), QString("LoadQuizBtn"));
        Press(Qt::Key_Tab, Qt::ControlModifier);
        Press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet2);
        QCOMPARE(form->Chart1->Series(0).Points().at(0).Y, 1.0);
        QCOMPARE(form->Chart1->Series(1).Points().at(0).Y, 1.0);
    }

    // An accessibility action toggles a radio button at once. The quiz type
    // it chooses is a press like any other: while it waits for the command
    // running, or is refused by a modal box, the group marks the type in
    // force.
    void quizTypeMarkFollowsItsCommand() {
        const QString list = WriteList("one.lst", {{"cat", "feline"}});
        Load(list);
        QRadioButton* words = form->RadioGroup1->findChildren<QRadioButton*>().at(1);
        int markedWhileWaiting = -1;
        cues->WhilePlayingCue = "Magic_Harp.wav";
        cues->WhilePlaying = [&] {
            words->toggle();
            markedWhileWaiting = form->RadioGroup1->ItemIndex();
        };
        Load(list);
        QCOMPARE(markedWhileWaiting, 0);
        QCOMPARE(form->RadioGroup1->ItemIndex(), 1);
        QCOMPARE(form->QuizType, 1);

        QRadioButton* definitions = form->RadioGroup1->findChildren<QRadioButton*>().at(0);
        QDialog box(form);
        QTimer::singleShot(0, &box, [&] {
            definitions->toggle();
            box.reject();
        });
        box.exec();
        QCOMPARE(form->RadioGroup1->ItemIndex(), 1);
        QCOMPARE(form->QuizType, 1);
    }

    void longDefinitionKeepsTheLabelsSize() {
        const QByteArray definition =
            QByteArray("a rather long definition that goes on and on ").repeated(5).left(200);
        Load(WriteList("long.lst", {{"word", definition}}));
        SelectQuizType(1);
        Start("1");

        QCOMPARE(form->WordLbl->geometry(), QRect(8, 32, 401, 57));
        QCOMPARE(form->WordLbl->text(), QString::fromLatin1(definition));
        const QRect needed = QFontMetrics(form->WordLbl->font())
                                 .boundingRect(form->WordLbl->contentsRect(), Qt::TextWordWrap,
                                               form->WordLbl->text());
        QVERIFY(needed.height() <= 57);
        QCOMPARE(form->WordLbl->toolTip(), form->WordLbl->text());
    }
};

LEXICRAM_TEST_CLASS(TQuizPageTest);
#include "QuizPageTest.moc"
