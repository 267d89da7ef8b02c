// SPDX-License-Identifier: MIT
// The Enter page in the code pages of other languages, and with lists in
// UTF-8: what is typed is stored, saved and loaded in the list's encoding.

#include "app/text/LocaleCodePage.h"
#include "store/WordTable.h"
#include "tests/support/EnterPageFixture.h"
#include "tests/support/RunCodePage.h"
#include "tests/support/TestClasses.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A list file's bytes: the entries, then empty lines up to 600 in all.
QByteArray ListFile(const QList<QByteArray>& lines) {
    // An entry takes two lines, word and then definition, so 600 lines make 300 entries. Two lines
    // given are followed by 598 empty ones. The caller must pass no more than 600.
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes + QByteArray("\r\n").repeated(600 - lines.size());
}

QByteArray Bytes(const std::string& bytes) {
    return QByteArray::fromStdString(bytes);
}

} // namespace

// Runs whole trips through the Enter page under a chosen code page: typing, saving, loading and
// showing. Each test declares its TRunCodePageScope before the fixture, so the page is set when
// the form is built and stays set until the form is gone.
class TEncodingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // files of another. Replacing the pointer removes the previous folder with its contents.
    void init() { Folder = std::make_unique<QTemporaryDir>(); }

    void typedTextIsSavedInTheRunsPage_data();
    void typedTextIsSavedInTheRunsPage();
    void aListOfTheRunsPageShowsAsWritten_data();
    void aListOfTheRunsPageShowsAsWritten();
    void charactersTheRunsPageLacksAreRefused();
    void wholeCharactersAreStoredUpToTheCapacity();
    void aUtf8ListStaysInUtf8();
    void clearListGoesBackToTheRunsPage();

private:
    QString PathOf(const QString& name) const { return Folder->filePath(name); }
    // The answer and the path must be in place before the click, because the command asks for them
    // while click() runs. Load works the same way but answers no.
    void Save(TEnterPageFixture& page, const QString& name) {
        page.Dialogs.Answers = {true};
        page.Dialogs.FileChoices = {PathOf(name)};
        page.Form.SaveBtn->click();
    }
    void Load(TEnterPageFixture& page, const QString& name) {
        page.Dialogs.Answers = {false};
        page.Dialogs.FileChoices = {PathOf(name)};
        page.Form.LoadListBtn->click();
    }

    std::unique_ptr<QTemporaryDir> Folder;
};

void TEncodingTest::typedTextIsSavedInTheRunsPage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QByteArray>("wordBytes");
    QTest::addColumn<QByteArray>("definitionBytes");
    QTest::newRow("Russian") << 1251 << "кошка"
                             << "животное" << QByteArray("\xea\xee\xf8\xea\xe0")
                             << QByteArray("\xe6\xe8\xe2\xee\xf2\xed\xee\xe5");
    // Each of these characters takes two bytes. The second byte of 猫 is 0x4c, which alone would be
    // the letter L, so the bytes cannot be handled one at a time as text.
    QTest::newRow("Japanese") << 932 << "猫"
                              << "ねこ、動物" << QByteArray("\x94\x4c")
                              << QByteArray("\x82\xcb\x82\xb1\x81\x41\x93\xae\x95\xa8");
    QTest::newRow("Polish") << 1250 << "łódź"
                            << "boat" << QByteArray("\xb3\xf3\x64\x9f") << QByteArray("boat");
    // Page 1258 has no single byte for ế or ữ. They are stored as a base letter and a combining
    // mark: ế as 0xea 0xec, ữ as 0xfd 0xde.
    QTest::newRow("Vietnamese, precomposed as typed")
        << 1258 << "tiếng"
        << "ngôn ngữ" << QByteArray("ti\xea\xecng") << QByteArray("ng\xf4n ng\xfd\xde");
    // Six code points of three bytes each make 18 bytes, which fits in the 30 a word may take.
    QTest::newRow("Hindi, in UTF-8") << Utf8CodePage << "बिल्ली"
                                     << "cat" << QString("बिल्ली").toUtf8() << QByteArray("cat");
}

void TEncodingTest::typedTextIsSavedInTheRunsPage() {
    QFETCH(int, page);
    QFETCH(QString, word);
    QFETCH(QString, definition);
    QFETCH(QByteArray, wordBytes);
    QFETCH(QByteArray, definitionBytes);
    const TRunCodePageScope run(page);
    TEnterPageFixture enter;

    enter.AddWord(word, definition);
    QVERIFY(enter.Dialogs.Notices.isEmpty());
    QCOMPARE(enter.ListTexts(), QStringList{word});
    Save(enter, "list.lst");

    QCOMPARE(ReadFileBytes(PathOf("list.lst")), ListFile({wordBytes, definitionBytes}));
    Load(enter, "list.lst");
    enter.ClickEntry(0);
    const QString shownWord = enter.Form.WordEdit->text();
    // Page 1258 can give back ế as ê and a separate accent. Both sides are compared in composed
    // form, so that this counts as the same text.
    QCOMPARE(shownWord.normalized(QString::NormalizationForm_C), word);
    QCOMPARE(enter.DefinitionShown().normalized(QString::NormalizationForm_C), definition);
}

void TEncodingTest::aListOfTheRunsPageShowsAsWritten_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("wordBytes");
    QTest::addColumn<QByteArray>("definitionBytes");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("definition");
    QTest::newRow("Russian") << 1251 << QByteArray("\xf1\xeb\xee\xe2\xee") << QByteArray("word")
                             << "слово"
                             << "word";
    QTest::newRow("Japanese") << 932 << QByteArray("\x94\x4c") << QByteArray("\x82\xcb\x82\xb1")
                              << "猫"
                              << "ねこ";
    QTest::newRow("Greek") << 1253 << QByteArray("\xf3\xf0\xdf\xf4\xe9") << QByteArray("house")
                           << "σπίτι"
                           << "house";
    QTest::newRow("Hebrew") << 1255 << QByteArray("\xf9\xec\xe5\xed") << QByteArray("peace")
                            << "שלום"
                            << "peace";
    // 29 letters and the two bytes of 猫 make 31, one more than a word holds. The cut leaves 0x94
    // without its second byte, and that is shown as the replacement character.
    QTest::newRow("Japanese, a line cut inside a character")
        << 932 << QByteArray(29, 'a') + "\x94\x4c" << QByteArray("x")
        << QString(29, 'a') + QChar(QChar::ReplacementCharacter) << "x";
}

void TEncodingTest::aListOfTheRunsPageShowsAsWritten() {
    QFETCH(int, page);
    QFETCH(QByteArray, wordBytes);
    QFETCH(QByteArray, definitionBytes);
    QFETCH(QString, word);
    QFETCH(QString, definition);
    const TRunCodePageScope run(page);
    const QByteArray file = ListFile({wordBytes, definitionBytes});
    WriteFileBytes(PathOf("written.lst"), file);
    TEnterPageFixture enter;

    Load(enter, "written.lst");
    QCOMPARE(enter.ListTexts(), QStringList{word});
    enter.ClickEntry(0);
    QCOMPARE(enter.Form.WordEdit->text(), word);
    QCOMPARE(enter.DefinitionShown(), definition);

    // Saved again, the stored bytes go back unchanged, cut bytes included.
    Save(enter, "again.lst");
    // In the cut row the file must end its word with the lone 0x94. Bytes made anew from the shown
    // text could not give that, since page 932 has no replacement character. The other words are
    // shorter than MaxWordLength, so left() keeps them whole.
    QCOMPARE(ReadFileBytes(PathOf("again.lst")),
             ListFile({wordBytes.left(MaxWordLength), definitionBytes}));
}

// The Cyrillic definition fits page 1251 and é does not, so the notice names é alone. One such
// character keeps the whole entry out, definition included.
void TEncodingTest::charactersTheRunsPageLacksAreRefused() {
    const TRunCodePageScope russian(1251);
    TEnterPageFixture enter;
    enter.AddWord("café", "кофейня");

    QCOMPARE(enter.Dialogs.Notices,
             QStringList{"The word list file cannot hold these characters: é"});
    QCOMPARE(enter.Form.StringList->count(), 0);
    QVERIFY(IsSlotEmpty(EditTable, 1));
}

// Capacity is counted in bytes, not characters. The 20 kana need 40 bytes and the word holds 30,
// so 15 are kept; the 101 kanji need 202 and the definition holds 200, so 100 are kept. The list
// row shows the typed word whole until the list is loaded again.
void TEncodingTest::wholeCharactersAreStoredUpToTheCapacity() {
    const TRunCodePageScope japanese(932);
    TEnterPageFixture enter;
    const QString kana = "あいうえおかきくけこさしすせそたちつてと";
    const QString kanji = QString("漢").repeated(101);
    enter.AddWord(kana, kanji);

    QCOMPARE(enter.ListTexts(), QStringList{kana});
    QCOMPARE(Bytes(enter.Word(1)).size(), 30);
    enter.ClickEntry(0);
    QCOMPARE(enter.Form.WordEdit->text(), kana.left(15));
    QCOMPARE(enter.DefinitionShown(), kanji.left(100));
}

// The file has no byte order mark and the run's page is Western, so its encoding has to be told
// from the bytes themselves. Read as Windows-1252, the two bytes of é would show as two
// characters.
void TEncodingTest::aUtf8ListStaysInUtf8() {
    const TRunCodePageScope western(WesternCodePage);
    const QByteArray written = ListFile({"caf\xc3\xa9", "a drink", "cr\xc3\xa8me", "cream"});
    WriteFileBytes(PathOf("utf8.lst"), written);
    TEnterPageFixture enter;

    Load(enter, "utf8.lst");
    QCOMPARE(enter.ListTexts(), QStringList({"café", "crème"}));
    enter.ClickEntry(1);
    QCOMPARE(enter.Form.WordEdit->text(), "crème");
    // Added to a list in UTF-8, text is stored in UTF-8, Cyrillic too.
    enter.AddWord("thé", "чай");
    // Windows-1252 has no Cyrillic, so the absence of a notice shows that the loaded list's
    // encoding decides what may be added, not the run's page.
    QVERIFY(enter.Dialogs.Notices.isEmpty());
    Save(enter, "utf8.lst");

    // The old entries come back byte for byte and the new one follows them in UTF-8, still with no
    // byte order mark in front.
    QCOMPARE(ReadFileBytes(PathOf("utf8.lst")),
             ListFile({"caf\xc3\xa9", "a drink", "cr\xc3\xa8me", "cream", "th\xc3\xa9",
                       "\xd1\x87\xd0\xb0\xd0\xb9"}));
}

// Loading sets the encoding to UTF-8 and clearing must undo that, or the next list would be stored
// in the encoding of one no longer there.
void TEncodingTest::clearListGoesBackToTheRunsPage() {
    const TRunCodePageScope western(WesternCodePage);
    WriteFileBytes(PathOf("utf8.lst"), ListFile({"caf\xc3\xa9", "a drink"}));
    TEnterPageFixture enter;
    Load(enter, "utf8.lst");

    enter.Dialogs.Answers = {true};
    enter.Form.clearlistbtn->click();
    enter.AddWord("thé", "tea");
    // One byte for é means Windows-1252; in UTF-8 it would be 0xc3 0xa9. The refusal of "чай"
    // below confirms it, as a list in UTF-8 accepts that text.
    QCOMPARE(Bytes(enter.Word(1)), QByteArray("th\xe9"));
    enter.AddWord("чай", "tea");
    QCOMPARE(enter.Dialogs.Notices,
             QStringList{"The word list file cannot hold these characters: ч а й"});
}

LEXICRAM_TEST_CLASS(TEncodingTest);

#include "EncodingTest.moc"
