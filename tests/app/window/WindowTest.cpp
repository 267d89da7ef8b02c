// SPDX-License-Identifier: MIT
// The main window: its place, look, pages, help text and its start and close cues.
#include "app/Unit1.h"
#include "app/widgets/Fonts.h"
#include "app/window/WindowPlacement.h"
#include "tests/support/TestClasses.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowFixture.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Records the cues, and runs a test's moment while the named cue plays: a
// synchronous cue's wait, or the middle of a command.
class TCuesWithAMoment : public TRecordingCuePlayer {
public:
    // The cue is recorded before the moment runs, so cues played from within the moment come after
    // it in the list. The exchange empties Moment before calling it: the moment runs once, even
    // when it makes the same cue play again. With no Moment set, this is a plain recorder.
    void Play(const QString& name, int mode) override {
        TRecordingCuePlayer::Play(name, mode);
        if (name == MomentCue && Moment)
            std::exchange(Moment, {})();
    }

    // Compared with the full cue name, such as "Summon.wav". Tests set both fields after init()
    // has opened the window, so the start cue has already been played by then.
    QString MomentCue;
    std::function<void()> Moment;
};

} // namespace

// The fixture supplies form, cues and dialogs; its window type is given the cue player above, so a
// test can act in the middle of a cue. QTest calls init() and cleanup() around each test function
// and each data row, so a row starts with a fresh window and a fresh cue list.
class TWindowTest : public QObject, TWindowFixtureOf<TTestWindow<TCuesWithAMoment>> {
    Q_OBJECT

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    // The place and size are fixed numbers here, so the screen the test runs on must have room for
    // the window at 401, 397; on a smaller one the placement rule tested below would move it.
    void opensAtItsPlaceWithItsCaption() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->pos(), QPoint(401, 397));
        QCOMPARE(form->size(), QSize(422, 396));
        QCOMPARE(form->windowTitle(), QString("The LEXICRAM by Orvandel"));
        QCOMPARE(form->PageControl1->currentWidget(), form->EnterPage);
    }

    // Screens in logical pixels: a scale factor of 2 halves the area.
    void keepsItsPlaceOnlyWhereItFits_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("place");
        // The frame is what must fit, not the client area: 430 x 423 is 8 wider and 27 taller than
        // the 422 x 396 that the window reports as its size.
        const QSize standard(430, 423);
        QTest::addRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << standard << QPoint(401, 397);
        // The exact limit: 401 + 430 = 831 and 397 + 423 = 820, so an area of this size still
        // leaves the window where it is.
        QTest::addRow("just fits") << QRect(0, 0, 831, 820) << standard << QPoint(401, 397);
        // Too far right and too low, the frame is pushed back until it ends at the area's edges:
        // 800 - 430 = 370 and 600 - 423 = 177.
        QTest::addRow("800 x 600") << QRect(0, 0, 800, 600) << standard << QPoint(370, 177);
        QTest::addRow("1280 x 1024 at scale 2")
            << QRect(0, 0, 640, 512) << standard << QPoint(210, 89);
        // When the frame is larger than the area, the top left corner wins: aligning the right
        // edge would give 320 - 430 = -110, which puts the title bar's start off the screen.
        QTest::addRow("640 x 480 at scale 2: larger than the area")
            << QRect(0, 0, 320, 240) << standard << QPoint(0, 0);
        // The two axes are settled separately: x falls back to the left edge, while y stays at 397
        // because 397 + 423 = 820 is within 1024.
        QTest::addRow("wider than the area only")
            << QRect(0, 0, 400, 1024) << standard << QPoint(0, 397);
        // The area starts at 32 and ends at 32 + 568 = 600, so the lower limit is the same as
        // without the panel, 600 - 423 = 177.
        QTest::addRow("a panel at the top")
            << QRect(0, 32, 800, 568) << standard << QPoint(370, 177);
        // The area's own origin counts: 401 lies left of 1280, so x moves right to 1280, and y
        // moves up to 768 - 423 = 345.
        QTest::addRow("a second screen to the right")
            << QRect(1280, 0, 1024, 768) << standard << QPoint(1280, 345);
        // The limit follows the frame passed in, not the standard one: 1024 - 640 = 384 and 768 -
        // 600 = 168.
        QTest::addRow("a frame grown at 144 dpi")
            << QRect(0, 0, 1024, 768) << QSize(640, 600) << QPoint(384, 168);
    }
    void keepsItsPlaceOnlyWhereItFits() {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QPoint, place);
        QCOMPARE(PlaceInside(available, MainWindowPlace, frame), place);
    }

    void looksLikeTheSystemsDialogs() {
        QCOMPARE(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
        QCOMPARE(form->font().pixelSize(), 11);
        // QFontInfo tells the font that was really matched, where the QFont would just repeat the
        // family asked for. Either of two families passes, as it depends on the fonts installed,
        // but the help text must get the same one as the window.
        const QString family = QFontInfo(form->font()).family();
        QVERIFY2(family == "Liberation Sans" || family == "DejaVu Sans", qPrintable(family));
        QCOMPARE(QFontInfo(form->Memo3->font()).family(), family);
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    // The object name and the caption are checked apart, since they differ for the last two pages.
    // Other code finds pages by position or by name, so a reordered tab shows up here.
    void pagesInTabOrder_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addRow("enter") << 0 << "EnterPage"
                               << "EnterPage";
        QTest::addRow("quiz") << 1 << "QuizPage"
                              << "QuizPage";
        QTest::addRow("information") << 2 << "TabSheet1"
                                     << "Information";
        QTest::addRow("graph") << 3 << "TabSheet2"
                               << "Graph";
    }
    void pagesInTabOrder() {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(form->PageControl1->count(), 4);
        QCOMPARE(form->PageControl1->widget(index)->objectName(), name);
        QCOMPARE(form->PageControl1->tabText(index), caption);
    }

    void pageControlFollowsTheWindowButTheHelpTextKeepsItsSize() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->resize(640, 520);
        // A resize may reach the layout later, through the event loop, so this line retries until
        // the page control has followed. The help text is measured after that; earlier, its
        // unchanged size would prove nothing.
        QTRY_COMPARE(form->PageControl1->geometry(), QRect(0, 0, 640, 520));
        QCOMPARE(form->Memo3->size(), QSize(417, 369));
    }

    void helpTextBoxIsReadOnlyButSelectable() {
        QPlainTextEdit* memo = form->Memo3;
        QCOMPARE(memo->parentWidget(), form->TabSheet1);
        QCOMPARE(memo->geometry(), QRect(0, 0, 417, 369));
        QVERIFY(memo->isReadOnly());
        QVERIFY(memo->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QVERIFY(memo->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(memo->focusPolicy() & Qt::TabFocus);

        // Typing changes nothing; the keyboard still selects.
        const QString text = memo->toPlainText();
        // The memo can take the focus only when its page is the current one in a shown window.
        form->show();
        form->PageControl1->setCurrentWidget(form->TabSheet1);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        memo->setFocus();
        QTest::keyClicks(memo, "xyz");
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(memo->toPlainText(), text);
        // Shift+End selects from the cursor to the end of its line. Getting the whole first line
        // shows that the keys above have not moved the cursor from the start either.
        QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(memo->textCursor().selectedText(), QString("W E L C O M E"));
    }

    // One row per line, numbered from 1, so a failure names the line that differs. These are the
    // first 21 of the 23 lines; the last two have their own test below. The comparison is exact,
    // so leading and trailing blanks count.
    void helpTextLines_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        const QString lines[] = {
            "W E L C O M E",
            QString(43, '-'),
            "      To use this program all you need to do is create a list of words that you "
            "will ",
            "use to quiz yourself or others. To create a list of words of up to 300, use the ",
            "Enter Page. There you will be able to enter the word and the definition and ",
            "hit the add word button. You can't edit the word after you add it, but if you ",
            "do make a mistake, there is a delete word button, just don't forget to pick",
            "the word that you would like to delete from the list. ",
            "       To quiz yourself or others on a particular list, switch over to the other ",
            "page : QUIZ PAGE and hit the load list button. Then select a precreated",
            "list or any text file with an even number of lines. The list will automatically",
            "be loaded into memory for your use. Then, select the quiz type and the ",
            "number of questions you would like the quiz to have. You can quiz either ",
            "the words, or the definitions. Then hit start quiz button. You must follow ",
            "directions and enter either the word that corresponds to the definition given",
            "or the definition of a given word, depending on the type of quiz. Then hit ",
            "compare to check your anwer against the original. Hit the next button and ",
            "the process continues. Have fun.",
            "",
            "Originally created to help memorize SAT words.",
            QString(91, '-'),
        };
        int line = 0;
        for (const QString& text : lines) {
            ++line;
            QTest::addRow("line %d", line) << line << text;
        }
    }
    void helpTextLines() {
        QFETCH(int, line);
        QFETCH(QString, text);
        const QStringList shown = form->Memo3->toPlainText().split('\n');
        // Checked first because a failed QCOMPARE leaves the function, which keeps at() below
        // within the list.
        QCOMPARE(shown.size(), 23);
        QCOMPARE(shown.at(line - 1), text);
    }

    // Indexes 21 and 22 are the two lines after the table of helpTextLines. They must be there and
    // not blank, but their wording is left open.
    void contactLinesCloseTheHelpText() {
        const QStringList shown = form->Memo3->toPlainText().split('\n');
        QCOMPARE(shown.size(), 23);
        QVERIFY(!shown.at(21).trimmed().isEmpty());
        QVERIFY(!shown.at(22).trimmed().isEmpty());
    }

    void creationPlaysTheStartCueAsynchronously() {
        // The whole list is compared, so a second cue at creation would fail as well as a missing
        // one.
        QCOMPARE(cues->Cues, (std::vector<TRecordedCue>{{"GD_Cosmos.wav", SND_ASYNC}}));
        QCOMPARE(form->QuizType, 0);
    }

    // The cue's mode matters: a synchronous cue holds the close until it has played, while the
    // start cue runs beside the window.
    void closingPlaysTheCloseCueSynchronouslyAndAsksNothing() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QVERIFY(form->close());
        QVERIFY(!form->isVisible());
        QCOMPARE(cues->Cues, (std::vector<TRecordedCue>{{"GD_Cosmos.wav", SND_ASYNC},
                                                        {"GD_DEATH.wav", SND_SYNC}}));
        QVERIFY(dialogs->Questions.isEmpty());
        QVERIFY(dialogs->DialogsShown.empty());
    }

    // Once the window is closing, no command starts: a press that comes
    // during the close cue (through the accessibility bus, on a timer) does
    // nothing, and the close goes on.
    void pressDuringTheCloseCueDoesNothing() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // A word is filled in so that Add Word would have something to add: if the press got
        // through, the list would hold an entry and "Summon.wav" would be among the cues.
        form->WordEdit->setText("gnu");
        cues->MomentCue = "GD_DEATH.wav";
        cues->Moment = [this] {
            form->SaveBtn->click();
            form->AddWordBtn->click();
        };
        QVERIFY(form->close());
        QVERIFY(!form->isVisible());
        QVERIFY(dialogs->Questions.isEmpty());
        QCOMPARE(form->StringList->count(), 0);
        QCOMPARE(cues->Names(), (QStringList{"GD_Cosmos.wav", "GD_DEATH.wav"}));
    }

    // A close that comes in the middle of a command (the window manager's,
    // during a cue) closes the window once that command has ended.
    void closeDuringACommandClosesAfterIt() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->WordEdit->setText("gnu");
        // Starts as false so that the test also fails when the moment never runs. The lambda may
        // hold it by reference because it runs inside the click() below, while this variable is
        // alive.
        bool shownAfterTheClose = false;
        cues->MomentCue = "Summon.wav";
        cues->Moment = [this, &shownAfterTheClose] {
            form->close();
            shownAfterTheClose = form->isVisible();
        };
        form->AddWordBtn->click();
        QVERIFY(shownAfterTheClose);
        QVERIFY(!form->isVisible());
        // The word was added although the close came in mid-command, and the close cue follows the
        // command's own cue: the command was finished, not cut off.
        QCOMPARE(form->StringList->count(), 1);
        QCOMPARE(cues->Names(), (QStringList{"GD_Cosmos.wav", "Summon.wav", "GD_DEATH.wav"}));
    }
};

LEXICRAM_TEST_CLASS(TWindowTest);
#include "WindowTest.moc"
