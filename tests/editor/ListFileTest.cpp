// SPDX-License-Identifier: MIT
// Save List and Load List: their questions, dialogs, cues and files.

#include "tests/support/EnterPageFixture.h"
#include "tests/support/TestClasses.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// These tests queue answers and file choices in the fixture's dialogs, click the real buttons,
// then compare the questions asked, the dialogs shown, the cues, the files on disk and the word
// table. Both queues must be filled before the click, in the order in which the command will ask.
// Files live in a temporary folder that init() replaces, and load tests write their input there
// first. The expected bytes come from CatFile() and ThreeEntryFile(), which spell out a full table
// of 300 slots with two lines each.
class TListFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void saveList_data();
    void saveList();
    void saveAfterClearWritesEmptyLines();
    void loadListQuestions_data();
    void loadListQuestions();
    void loadListCancelledChangesNothing();
    void loadListKeepsLabelAndAddGoesAfterLoadedEntries();
    void loadListClosesGapsOfBlankWordLines();
    void loadListOfMissingFileLeavesEmptyList();
    void failedSaveEndsLoadList();
    void roundTrip_data();
    void roundTrip();

private:
    // Only builds the path; nothing is created, so a test can also name a file or a folder that
    // does not exist.
    QString PathOf(const QString& name) const { return Folder->filePath(name); }
    std::unique_ptr<QTemporaryDir> Folder;
};

namespace {

// Loading can ask both questions in turn, so the exact wording tells which command is asking.
const QString SaveQuestion = "Do you want to save this list?";
const QString LoadQuestion = "Do you want to save the current list?";

// The file a table holding cat/feline in slot 1 is saved as.
QByteArray CatFile() {
    // Two lines for slot 1 and 598 empty ones make 600, that is 300 slots of a word line and a
    // definition line. In bytes this is 13 + 2 * 598 = 1209.
    QByteArray bytes = "cat\r\nfeline\r\n";
    return bytes + QByteArray("\r\n").repeated(598);
}

QByteArray ThreeEntryFile() {
    // Three entries use six lines, and 594 empty ones fill the file up to the same 600.
    return "one\r\nfirst\r\ntwo\r\nsecond\r\nthree\r\nthird\r\n" + QByteArray("\r\n").repeated(594);
}

} // namespace

// Qt Test calls this before every test function and every data row. Replacing the pointer deletes
// the previous folder with its files, so a file saved by one row can't satisfy or spoil the
// exists() check of the next.
void TListFileTest::init() {
    Folder = std::make_unique<QTemporaryDir>();
}

void TListFileTest::saveList_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("choice"); // "" cancels the dialog
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<bool>("written");

    // A file choice is queued here although no dialog may appear, so a command that ignored the No
    // would write list.lst and fail the row.
    QTest::newRow("no") << false << "list.lst" << false << false;
    QTest::newRow("yes, dialog cancelled") << true << "" << true << false;
    QTest::newRow("yes, file chosen") << true << "list.lst" << true << true;
}

void TListFileTest::saveList() {
    QFETCH(bool, answer);
    QFETCH(QString, choice);
    QFETCH(bool, dialogShown);
    QFETCH(bool, written);
    TEnterPageFixture page;
    page.AddWord("cat", "feline");
    // Adding a word plays a cue of its own; clearing here leaves just what saving would play,
    // which must be nothing.
    page.Cues.Cues.clear();
    page.Dialogs.Answers = {answer};
    page.Dialogs.FileChoices = {choice.isEmpty() ? "" : PathOf(choice)};

    page.Form.SaveBtn->click();

    QCOMPARE(page.Dialogs.Questions, QStringList{SaveQuestion});
    // The bool converts to 0 or 1, the exact number of dialogs expected.
    QCOMPARE(page.Dialogs.DialogsShown.size(), std::size_t(dialogShown));
    if (dialogShown)
        QCOMPARE(page.Dialogs.DialogsShown.front(), page.Form.SaveDialog1);
    QCOMPARE(QFile::exists(PathOf("list.lst")), written);
    if (written)
        QCOMPARE(ReadFileBytes(PathOf("list.lst")), CatFile());
    QVERIFY(page.Dialogs.Errors.isEmpty());
    QVERIFY(page.Cues.Cues.empty());
    QCOMPARE(page.ListTexts(), QStringList{"cat"});
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 1");
}

void TListFileTest::saveAfterClearWritesEmptyLines() {
    TEnterPageFixture page;
    page.AddWord("cat", "feline");
    // The first Yes confirms clearing the list, the second confirms saving it.
    page.Dialogs.Answers = {true, true};
    page.Dialogs.FileChoices = {PathOf("empty.lst")};

    page.Form.clearlistbtn->click();
    page.Form.SaveBtn->click();

    // An empty table is still written in full: 300 empty slots give 600 bare line ends, not an
    // empty file.
    QCOMPARE(ReadFileBytes(PathOf("empty.lst")), QByteArray("\r\n").repeated(600));
}

void TListFileTest::loadListQuestions_data() {
    QTest::addColumn<std::deque<bool>>("answers");
    QTest::addColumn<QString>("saveChoice"); // "" cancels the save dialog
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("saveDialogShown");
    QTest::addColumn<bool>("saved");

    // In all four rows the load goes ahead: declining the save, or cancelling its dialog, does not
    // cancel Load List. Only a save that fails does, as failedSaveEndsLoadList() shows.
    QTest::newRow("no") << std::deque<bool>{false} << "" << QStringList{LoadQuestion} << false
                        << false;
    QTest::newRow("yes, then no at the save question")
        << std::deque<bool>{true, false} << "" << QStringList{LoadQuestion, SaveQuestion} << false
        << false;
    QTest::newRow("yes, yes, save dialog cancelled")
        << std::deque<bool>{true, true} << "" << QStringList{LoadQuestion, SaveQuestion} << true
        << false;
    QTest::newRow("yes, yes, saved") << std::deque<bool>{true, true} << "saved.lst"
                                     << QStringList{LoadQuestion, SaveQuestion} << true << true;
}

void TListFileTest::loadListQuestions() {
    QFETCH(std::deque<bool>, answers);
    QFETCH(QString, saveChoice);
    QFETCH(QStringList, questions);
    QFETCH(bool, saveDialogShown);
    QFETCH(bool, saved);
    WriteFileBytes(PathOf("three.lst"), ThreeEntryFile());
    TEnterPageFixture page;
    page.AddWord("cat", "feline");
    page.Cues.Cues.clear();
    page.Dialogs.Answers = answers;
    // A choice for the save dialog is queued only when that dialog will appear; otherwise the open
    // dialog would receive it in place of three.lst.
    if (saveDialogShown)
        page.Dialogs.FileChoices << (saveChoice.isEmpty() ? "" : PathOf(saveChoice));
    page.Dialogs.FileChoices << PathOf("three.lst");

    page.Form.LoadListBtn->click();

    QCOMPARE(page.Dialogs.Questions, questions);
    std::vector<QFileDialog*> dialogs;
    if (saveDialogShown)
        dialogs.push_back(page.Form.SaveDialog1);
    dialogs.push_back(page.Form.OpenDialog1);
    QCOMPARE(page.Dialogs.DialogsShown, dialogs);
    QCOMPARE(QFile::exists(PathOf("saved.lst")), saved);
    if (saved)
        QCOMPARE(ReadFileBytes(PathOf("saved.lst")), CatFile());
    QCOMPARE(page.ListTexts(), QStringList({"one", "two", "three"}));
    // The whole vector is compared, so the one cue must be that of the load, and a save on the way
    // adds none.
    QCOMPARE(page.Cues.Cues, (std::vector<TRecordedCue>{{"Magic_Harp.wav", SND_ASYNC}}));
}

// Cancelling the open dialog must leave list, table and label as they were, so the old entries may
// be cleared only once a file has been chosen.
void TListFileTest::loadListCancelledChangesNothing() {
    TEnterPageFixture page;
    page.AddWord("cat", "feline");
    page.Cues.Cues.clear();
    page.Dialogs.Answers = {false};
    page.Dialogs.FileChoices = {""};

    page.Form.LoadListBtn->click();

    QCOMPARE(page.Dialogs.DialogsShown, std::vector<QFileDialog*>{page.Form.OpenDialog1});
    QCOMPARE(page.ListTexts(), QStringList{"cat"});
    QCOMPARE(page.Word(1), "cat");
    QCOMPARE(page.Definition(1), "feline");
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 1");
    QVERIFY(page.Cues.Cues.empty());
}

void TListFileTest::loadListKeepsLabelAndAddGoesAfterLoadedEntries() {
    WriteFileBytes(PathOf("three.lst"), ThreeEntryFile());
    TEnterPageFixture page;
    page.AddWord("cat", "feline");
    page.Dialogs.Answers = {false};
    page.Dialogs.FileChoices = {PathOf("three.lst")};

    page.Form.LoadListBtn->click();

    QCOMPARE(page.ListTexts(), QStringList({"one", "two", "three"}));
    QCOMPARE(page.Definition(3), "third");
    QCOMPARE(page.SelectedEntry(), -1);
    // Loading does not refresh the count: the label still says 1 with three entries in the list.
    // The next Add Word brings it to 4, as checked below.
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 1");
    QCOMPARE(page.Form.WordEdit->text(), "cat");

    page.AddWord("four", "fourth");
    // The loaded entries fill slots 1 to 3, so the new word must land in slot 4 and overwrite none
    // of them.
    QCOMPARE(page.Word(4), "four");
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 4");
}

void TListFileTest::loadListClosesGapsOfBlankWordLines() {
    // An empty line where a word is due is skipped on its own, without taking the next line as its
    // definition. The lines "", "apple", "a fruit", "", "pear", "another fruit" thus give apple
    // and pear; strict pairs would have made "a fruit" a word. The file also stops far short of
    // 600 lines, which is accepted.
    WriteFileBytes(PathOf("gaps.txt"), "\r\napple\r\na fruit\r\n\r\npear\r\nanother fruit\r\n");
    TEnterPageFixture page;
    page.Dialogs.Answers = {false};
    page.Dialogs.FileChoices = {PathOf("gaps.txt")};

    page.Form.LoadListBtn->click();

    QCOMPARE(page.ListTexts(), QStringList({"apple", "pear"}));
    QCOMPARE(page.Word(1), "apple");
    QCOMPARE(page.Word(2), "pear");
    QCOMPARE(page.Definition(2), "another fruit");
    QVERIFY(IsSlotEmpty(EditTable, 3));

    // List rows count from 0 and table slots from 1, so row 1 is slot 2. Clicking, deleting and
    // adding there shows that rows and slots still match after the gaps were closed.
    page.ClickEntry(1);
    QCOMPARE(page.Form.DefinitionMemo->toPlainText(), "another fruit");
    page.Form.DeleteWordBtn->click();
    QCOMPARE(page.Word(1), "apple");
    QVERIFY(IsSlotEmpty(EditTable, 2));
    page.AddWord("plum", "a stone fruit");
    QCOMPARE(page.Word(2), "plum");
}

// Unlike a cancelled dialog, a chosen file that can't be found costs the current entries: list and
// table are already empty when the error is reported. No cue plays, and the label keeps its old
// count.
void TListFileTest::loadListOfMissingFileLeavesEmptyList() {
    TEnterPageFixture page;
    page.AddWord("cat", "feline");
    page.Cues.Cues.clear();
    page.Dialogs.Answers = {false};
    page.Dialogs.FileChoices = {PathOf("missing.lst")};

    page.Form.LoadListBtn->click();

    QCOMPARE(page.Dialogs.Errors, QStringList{"File not found."});
    QCOMPARE(page.Form.StringList->count(), 0);
    QCOMPARE(CountWords(EditTable), 0);
    QVERIFY(page.Cues.Cues.empty());
    QCOMPARE(page.Form.CountLbl->text(), "Questions: 1");
}

void TListFileTest::failedSaveEndsLoadList() {
    WriteFileBytes(PathOf("three.lst"), ThreeEntryFile());
    TEnterPageFixture page;
    page.AddWord("cat", "feline");
    page.Cues.Cues.clear();
    page.Dialogs.Answers = {true, true};
    // The folder does not exist, so the save fails after its dialog was accepted. The second
    // choice is there for an open dialog that must not appear; if the load went on, three.lst
    // would replace "cat".
    page.Dialogs.FileChoices = {PathOf("no such folder/saved.lst"), PathOf("three.lst")};

    page.Form.LoadListBtn->click();

    QCOMPARE(page.Dialogs.Errors, QStringList{"Invalid filename."});
    QCOMPARE(page.Dialogs.DialogsShown, std::vector<QFileDialog*>{page.Form.SaveDialog1});
    QCOMPARE(page.ListTexts(), QStringList{"cat"});
    QCOMPARE(page.Word(1), "cat");
    QVERIFY(page.Cues.Cues.empty());
}

void TListFileTest::roundTrip_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("storedWord");

    QTest::newRow("plain") << "cat"
                           << "feline"
                           << "cat";
    // Words are cut to 30 characters, the 26 letters plus "0123", whereas the definition of 200
    // characters must come back whole.
    QTest::newRow("40 characters")
        << "abcdefghijklmnopqrstuvwxyz0123456789ABCD" << QString("d").repeated(200)
        << "abcdefghijklmnopqrstuvwxyz0123";
    // The blank line inside this definition must return as part of it and must not be read as an
    // empty word line.
    QTest::newRow("multi-line definition") << "apple"
                                           << "a fruit\n\nred or green"
                                           << "apple";
    // The euro sign exists in Windows-1252 but not in Latin-1, so this row tells the two encodings
    // apart.
    QTest::newRow("windows-1252") << "caf\u00e9"
                                  << "na\u00efve\u00a0\u20ac"
                                  << "caf\u00e9";
}

void TListFileTest::roundTrip() {
    QFETCH(QString, word);
    QFETCH(QString, definition);
    QFETCH(QString, storedWord);
    TEnterPageFixture page;
    // The entries on either side reveal a shift: if the middle one took too many or too few lines
    // in the file, "after" or its definition would come back wrong.
    page.AddWord("before", "first entry");
    page.AddWord(word, definition);
    page.AddWord("after", "last entry");
    // Yes answers Save List's question; No answers the one from Load List, which then goes
    // straight to the open dialog. Both dialogs get the same path, so the load reads what was just
    // saved.
    page.Dialogs.Answers = {true, false};
    page.Dialogs.FileChoices = {PathOf("list.lst"), PathOf("list.lst")};

    page.Form.SaveBtn->click();
    page.Form.LoadListBtn->click();

    QVERIFY(page.Dialogs.Errors.isEmpty());
    QCOMPARE(page.ListTexts(), QStringList({"before", storedWord, "after"}));
    QCOMPARE(CountWords(EditTable), 3);
    page.ClickEntry(1);
    QCOMPARE(page.Form.WordEdit->text(), storedWord);
    // toPlainText() would turn the no-break space of the windows-1252 row into an ordinary space,
    // so this comparison goes through the fixture's DefinitionShown().
    QCOMPARE(page.DefinitionShown(), definition);
    page.ClickEntry(2);
    QCOMPARE(page.Form.DefinitionMemo->toPlainText(), "last entry");
}

LEXICRAM_TEST_CLASS(TListFileTest);

#include "ListFileTest.moc"
