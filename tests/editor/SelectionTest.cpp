// SPDX-License-Identifier: MIT
// Selecting an entry shows its stored word and definition; only the user's
// own selections run the command.

#include "tests/support/EnterPageFixture.h"
#include "tests/support/TestClasses.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The tests fill the page through its fixture, change the selection by mouse, key or code, and
// then look at the two edit fields and the recorded cues. Adding words plays cues and selects
// entries itself, so each test clears the cue record just before the action it examines. SelectCue
// is the trace of exactly one run of the selection command. Where no run is expected, "typed over"
// in WordEdit serves as a marker that the command would overwrite.
class TSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void mouseSelectionShowsStoredEntry();
    void mousePressOnSelectedEntryShowsItAgain();
    void keyboardMoves_data();
    void keyboardMoves();
    void keyThatMovesNothingRunsNothing();
    void selectionByCommandsRunsNothing();
};

namespace {
const std::vector<TRecordedCue> SelectCue = {{"GD_EARTH.wav", SND_ASYNC}};
} // namespace

void TSelectionTest::mouseSelectionShowsStoredEntry() {
    TEnterPageFixture page;
    page.AddWord("abcdefghijklmnopqrstuvwxyz0123456789ABCD", "a\nb");
    page.AddWord("dog", "canine");
    page.Cues.Cues.clear();

    page.ClickEntry(0);

    QCOMPARE(page.SelectedEntry(), 0);
    // The field shows the stored word, cut to 30 characters, not the 40 that were typed.
    QCOMPARE(page.Form.WordEdit->text(), "abcdefghijklmnopqrstuvwxyz0123");
    QCOMPARE(page.Form.DefinitionMemo->toPlainText(), "a\nb");
    // Two blocks mean that the stored line break became a real new line in the memo.
    QCOMPARE(page.Form.DefinitionMemo->document()->blockCount(), 2);
    QCOMPARE(page.Cues.Cues, SelectCue);
}

void TSelectionTest::mousePressOnSelectedEntryShowsItAgain() {
    TEnterPageFixture page;
    page.AddWord("cat", "feline");
    page.Form.WordEdit->setText("typed over");
    page.Cues.Cues.clear();

    // The current row does not change here, so a handler tied only to row changes would miss this
    // press.
    page.ClickEntry(0); // already selected by Add Word

    QCOMPARE(page.Form.WordEdit->text(), "cat");
    QCOMPARE(page.Cues.Cues, SelectCue);
}

void TSelectionTest::keyboardMoves_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    QTest::newRow("down") << 0 << int(Qt::Key_Down) << 1;
    // Starting from row 2, Up must reach row 1 while Home must reach row 0, so the two keys can't
    // be confused.
    QTest::newRow("up") << 2 << int(Qt::Key_Up) << 1;
    QTest::newRow("home") << 2 << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << 0 << int(Qt::Key_End) << 2;
}

void TSelectionTest::keyboardMoves() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    TEnterPageFixture page;
    page.AddWord("one", "first");
    page.AddWord("two", "second");
    page.AddWord("three", "third");
    page.ClickEntry(from);
    // The click on the starting row has run the command once already; without this the comparison
    // would see two cues.
    page.Cues.Cues.clear();

    QTest::keyClick(page.Form.StringList, Qt::Key(key));

    QCOMPARE(page.SelectedEntry(), to);
    QCOMPARE(page.Form.WordEdit->text(), page.ListTexts()[to]);
    // Row `to` is slot `to + 1` in the table: Down from row 0 ends at row 1 and shows slot 2,
    // "second".
    QCOMPARE(page.Form.DefinitionMemo->toPlainText(),
             QString::fromStdString(page.Definition(to + 1)));
    QCOMPARE(page.Cues.Cues, SelectCue);
}

void TSelectionTest::keyThatMovesNothingRunsNothing() {
    TEnterPageFixture page;
    page.AddWord("one");
    page.AddWord("two");
    page.Form.WordEdit->setText("typed over");
    page.Cues.Cues.clear();

    QTest::keyClick(page.Form.StringList, Qt::Key_Down); // "two" is already the last

    // Had the command run, it would have put "two" back into the field.
    QCOMPARE(page.Form.WordEdit->text(), "typed over");
    QVERIFY(page.Cues.Cues.empty());
}

void TSelectionTest::selectionByCommandsRunsNothing() {
    TEnterPageFixture page;
    page.AddWord("one", "first");
    page.AddWord("two", "second");
    page.Form.WordEdit->setText("typed over");
    page.Cues.Cues.clear();

    // If this ran the command, WordEdit would become "one", and the next click would add that word
    // instead of "typed over".
    page.Form.StringList->setCurrentRow(0);
    page.Form.AddWordBtn->click();    // selects the new entry
    page.Form.DeleteWordBtn->click(); // removes it, leaving none selected

    QCOMPARE(page.Form.WordEdit->text(), "typed over");
    // One cue from Add Word and one from Delete Word, in that order; a GD_EARTH.wav among them
    // would mean that a selection made by code had run the command.
    QCOMPARE(page.Cues.Names(), QStringList({"Summon.wav", "Storm.wav"}));
}

LEXICRAM_TEST_CLASS(TSelectionTest);

#include "SelectionTest.moc"
