// SPDX-License-Identifier: MIT
// Add Word, Delete Word and Clear List: the list box, EditTable, the count
// label and the cues.

#include "tests/support/EnterPageFixture.h"
#include "tests/support/TestClasses.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Presses the Enter page's buttons through a TEnterPageFixture built anew in each test, then
// compares what the user sees with what the table holds. List rows count from 0 and table slots
// from 1, so row 0 goes with slot 1. The fixture records cues and dialogs; where only one
// command's cues matter, the test first clears those left by its set-up. Qt Test calls a function
// ending in _data to build rows, then runs the function of the same name without that ending once
// for each row.
class TCommandTest : public QObject {
    Q_OBJECT

private slots:
    void addWordAppendsStoresSelectsAndCounts();
    void addWordTwiceAddsTheSameEntryTwice();
    void addWordStopsAtThreeHundredEntries();
    void addWordShowsLongWordWholeButStoresThirty();
    void addWordWithEmptyWordAddsNothing();
    void addWordKeepsMultiLineDefinition();
    void addWordRefusesWhatTheFileCannotHold_data();
    void addWordRefusesWhatTheFileCannotHold();
    void deleteWord_data();
    void deleteWord();
    void deleteWordTwiceRemovesOneEntry();
    void deleteWordWithoutSelectionDoesNothing();
    void clearList_data();
    void clearList();
};

// A single add must fill exactly one slot: slot 2 is checked as empty so that a write past the new
// entry shows up. The cues are compared as a whole, flag included, so a second cue fails too.
void TCommandTest::addWordAppendsStoresSelectsAndCounts() {
    TEnterPageFixture page;
    page.AddWord("cat", "feline");

    QCOMPARE(page.ListTexts(), QStringList{"cat"});
    QCOMPARE(page.Word(1), "cat");
    QCOMPARE(page.Definition(1), "feline");
    QVERIFY(IsSlotEmpty(EditTable, 2));
    QCOMPARE(page.SelectedEntry(), 0);
    QCOMPARE(page.Cues.Cues, (std::vector<TRecordedCue>{{"Summon.wav", SND_ASYNC}}));
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 1");
    // The boxes keep their text, and a code selection runs no select command.
    QCOMPARE(page.Form.WordEdit->text(), "cat");
    QCOMPARE(page.Form.DefinitionMemo->toPlainText(), "feline");
}

// The second click sends the same text again, because the boxes keep it after an add. Equal words
// are no reason to refuse: both get a slot, and the selection moves to the new row 1.
void TCommandTest::addWordTwiceAddsTheSameEntryTwice() {
    TEnterPageFixture page;
    page.AddWord("cat", "feline");
    page.Form.AddWordBtn->click();

    QCOMPARE(page.ListTexts(), QStringList({"cat", "cat"}));
    QCOMPARE(page.Word(2), "cat");
    QCOMPARE(page.Definition(2), "feline");
    QCOMPARE(page.SelectedEntry(), 1);
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 2");
}

// The table is full at 300 entries. The loop adds w1 to w299 and "last" takes slot 300, so the
// limit is tested on both sides: entry 300 goes in, entry 301 does not.
void TCommandTest::addWordStopsAtThreeHundredEntries() {
    TEnterPageFixture page;
    for (int n = 1; n <= 299; ++n)
        page.AddWord(QString("w%1").arg(n));
    page.AddWord("last", "the 300th");
    QCOMPARE(page.Form.StringList->count(), 300);
    QCOMPARE(page.Word(300), "last");
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 300");
    // One cue for each add makes 299 + 1 = 300. The same number after the refused add shows that a
    // refusal plays nothing.
    QCOMPARE(page.Cues.Cues.size(), std::size_t(300));

    page.AddWord("refused", "the 301st");
    QCOMPARE(page.Form.StringList->count(), 300);
    QCOMPARE(page.ListTexts().last(), "last");
    QCOMPARE(page.Word(300), "last");
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 300");
    QCOMPARE(page.Cues.Cues.size(), std::size_t(300));
    // The refusal is silent: the user gets neither an error nor a notice.
    QVERIFY(page.Dialogs.Errors.isEmpty() && page.Dialogs.Notices.isEmpty());
}

// The word has 26 + 10 + 4 = 40 characters, and the table keeps the first 30, up to "0123". The
// definition is cut from 250 to 200. The list row still shows all 40, so it cannot have been read
// back from the table.
void TCommandTest::addWordShowsLongWordWholeButStoresThirty() {
    TEnterPageFixture page;
    const QString word = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    const QString definition = QString("d").repeated(250);
    page.AddWord(word, definition);

    QCOMPARE(page.ListTexts(), QStringList{word});
    QCOMPARE(page.Word(1), word.left(30).toStdString());
    QCOMPARE(page.Definition(1), definition.left(200).toStdString());
}

void TCommandTest::addWordWithEmptyWordAddsNothing() {
    TEnterPageFixture page;
    page.AddWord("cat", "feline");
    // Drops the cue of the first add, so that no cues afterwards speaks for the refused add alone.
    page.Cues.Cues.clear();

    page.AddWord("", "no word");
    QCOMPARE(page.ListTexts(), QStringList{"cat"});
    QVERIFY(IsSlotEmpty(EditTable, 2));
    QVERIFY(page.Cues.Cues.empty());
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 1");

    // A blank is a word like any other.
    page.AddWord(" ");
    QCOMPARE(page.ListTexts(), QStringList({"cat", " "}));
    QCOMPARE(page.Word(2), " ");
}

// The text goes in as key presses, so the line break is one the box makes itself for Enter. The
// table must get it as the two bytes CR LF.
void TCommandTest::addWordKeepsMultiLineDefinition() {
    TEnterPageFixture page;
    page.Form.WordEdit->setText("apple");
    page.Form.DefinitionMemo->clear();
    QTest::keyClicks(page.Form.DefinitionMemo, "a fruit");
    QTest::keyClick(page.Form.DefinitionMemo, Qt::Key_Return);
    QTest::keyClicks(page.Form.DefinitionMemo, "red or green");
    page.Form.AddWordBtn->click();

    QCOMPARE(page.Definition(1), "a fruit\r\nred or green");
}

// Rows with a notice are refusals and leave the stored columns empty, since the test compares
// those for accepted entries only.
void TCommandTest::addWordRefusesWhatTheFileCannotHold_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("notice"); // empty: the entry is added
    QTest::addColumn<QByteArray>("storedWord");
    QTest::addColumn<QByteArray>("storedDefinition");

    const QString cannotHold = "The word list file cannot hold these characters: ";
    // Windows-1252 has ó, so the notice names ł and ź only.
    QTest::newRow("Polish word") << QString("\u0142\u00f3d\u017a") << QString("a city")
                                 << cannotHold + "\u0142 \u017a" << QByteArray() << QByteArray();
    // The second α is not named again: four letters give three in the notice, in order of first
    // appearance.
    QTest::newRow("Greek definition, each character once")
        << QString("alpha") << QString("\u03b1\u03bb\u03c6\u03b1")
        << cannotHold + "\u03b1 \u03bb \u03c6" << QByteArray() << QByteArray();
    // 中 is already named for the word, so the definition adds 文 alone. The line break and the
    // letters of "line" can be stored and are not named.
    QTest::newRow("word first, then definition")
        << QString("\u4e2d") << QString("\u6587\u4e2d\nline") << cannotHold + "\u4e2d \u6587"
        << QByteArray() << QByteArray();
    // A QString holds this character as two UTF-16 units, which must be named together as one
    // character.
    QTest::newRow("outside the BMP") << QString("smile") << QString("\U0001F600 ?")
                                     << cannotHold + "\U0001F600" << QByteArray() << QByteArray();
    QTest::newRow("Windows-1252 letters")
        << QString("caf\u00e9 \u00df\u00f1") << QString("\u20ac \u201cquoted\u201d") << QString()
        << QByteArray("caf\xe9 \xdf\xf1") << QByteArray("\x80 \x93quoted\x94");
}

// "cat" goes in first, so that a refusal has something to disturb: the list, the selection on row
// 0, the label and the empty slot 2 must stay as that add left them.
void TCommandTest::addWordRefusesWhatTheFileCannotHold() {
    QFETCH(QString, word);
    QFETCH(QString, definition);
    QFETCH(QString, notice);
    QFETCH(QByteArray, storedWord);
    QFETCH(QByteArray, storedDefinition);
    TEnterPageFixture page;
    page.AddWord("cat", "feline");
    page.Cues.Cues.clear();

    page.AddWord(word, definition);
    if (notice.isEmpty()) {
        QVERIFY(page.Dialogs.Notices.isEmpty());
        QCOMPARE(page.ListTexts(), QStringList({"cat", word}));
        QCOMPARE(QByteArray::fromStdString(page.Word(2)), storedWord);
        QCOMPARE(QByteArray::fromStdString(page.Definition(2)), storedDefinition);
        QCOMPARE(page.Form.CountLbl->text(), "Questions: 2");
        return;
    }
    QCOMPARE(page.Dialogs.Notices, QStringList{notice});
    QCOMPARE(page.ListTexts(), QStringList{"cat"});
    QCOMPARE(page.SelectedEntry(), 0);
    QVERIFY(IsSlotEmpty(EditTable, 2));
    QVERIFY(page.Cues.Cues.empty());
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 1");
    // The refused text stays in both boxes and is not replaced by the selected entry "cat".
    QCOMPARE(page.Form.WordEdit->text(), word);
    QCOMPARE(page.DefinitionShown(), definition);
}

void TCommandTest::deleteWord_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("remaining");

    QTest::newRow("first of three")
        << QStringList{"one", "two", "three"} << 0 << QStringList{"two", "three"};
    QTest::newRow("middle of three")
        << QStringList{"one", "two", "three"} << 1 << QStringList{"one", "three"};
    QTest::newRow("last of three")
        << QStringList{"one", "two", "three"} << 2 << QStringList{"one", "two"};
    QTest::newRow("only entry") << QStringList{"one"} << 0 << QStringList{};
}

void TCommandTest::deleteWord() {
    QFETCH(QStringList, words);
    QFETCH(int, deleted);
    QFETCH(QStringList, remaining);
    TEnterPageFixture page;
    for (const QString& word : words)
        page.AddWord(word, word + " means");
    // The click also puts the entry in the boxes, which the last check relies on; until then they
    // hold the word added last.
    page.ClickEntry(deleted);
    page.Cues.Cues.clear();

    page.Form.DeleteWordBtn->click();

    QCOMPARE(page.ListTexts(), remaining);
    // Entries after the deleted one must move up. With row 1 of "one", "two", "three" deleted,
    // slot 1 still holds "one" and slot 2 now holds "three" with its own definition.
    for (int slot = 1; slot <= remaining.size(); ++slot) {
        QCOMPARE(page.Word(slot), remaining[slot - 1].toStdString());
        QCOMPARE(page.Definition(slot), (remaining[slot - 1] + " means").toStdString());
    }
    // Moving up frees the last used slot, such as 3 of 3. Unless it is emptied, the old last entry
    // stays there as a second copy.
    QVERIFY(IsSlotEmpty(EditTable, words.size()));
    QCOMPARE(page.SelectedEntry(), -1);
    QCOMPARE(page.Cues.Cues, (std::vector<TRecordedCue>{{"Storm.wav", SND_ASYNC}}));
    QCOMPARE(page.Form.CountLbl->text(), QString("Questions: %1").arg(remaining.size()));
    // The boxes go on showing the deleted entry.
    QCOMPARE(page.Form.WordEdit->text(), words[deleted]);
}

void TCommandTest::deleteWordTwiceRemovesOneEntry() {
    TEnterPageFixture page;
    page.AddWord("one");
    page.AddWord("two");
    page.AddWord("three");
    page.Cues.Cues.clear();

    // Add Word selected "three", so Delete Word removes it at once.
    page.Form.DeleteWordBtn->click();
    // The first delete left no selection, so this click finds nothing to delete: "two" stays and a
    // single Storm.wav is recorded.
    page.Form.DeleteWordBtn->click();

    QCOMPARE(page.ListTexts(), QStringList({"one", "two"}));
    QCOMPARE(page.Word(2), "two");
    QVERIFY(IsSlotEmpty(EditTable, 3));
    QCOMPARE(page.Cues.Names(), QStringList{"Storm.wav"});
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 2");
}

// The label's first text ends in a blank. The count written after a delete has none, as the "only
// entry" row of deleteWord shows, so this comparison also proves that the label was not rewritten.
void TCommandTest::deleteWordWithoutSelectionDoesNothing() {
    TEnterPageFixture page;
    page.Form.DeleteWordBtn->click();
    QVERIFY(page.Cues.Cues.empty());
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 0 ");
}

void TCommandTest::clearList_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// The scripted answer must be set before the click that asks for it. Yes empties the list box and
// the table, no leaves both entries alone. With either answer no cue plays, and the label and
// WordEdit keep what the last add left there.
void TCommandTest::clearList() {
    QFETCH(bool, answer);
    TEnterPageFixture page;
    page.AddWord("one", "first");
    page.AddWord("two", "second");
    page.Cues.Cues.clear();
    page.Dialogs.Answers = {answer};

    page.Form.clearlistbtn->click();

    QCOMPARE(page.Dialogs.Questions, QStringList{"Are you sure? Current list will not be saved!"});
    QCOMPARE(page.ListTexts(), answer ? QStringList{} : QStringList({"one", "two"}));
    QCOMPARE(CountWords(EditTable), answer ? 0 : 2);
    QCOMPARE(page.Definition(1), answer ? "" : "first");
    QVERIFY(page.Cues.Cues.empty());
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 2");
    QCOMPARE(page.Form.WordEdit->text(), "two");
}

LEXICRAM_TEST_CLASS(TCommandTest);

#include "CommandTest.moc"
