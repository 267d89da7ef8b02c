// SPDX-License-Identifier: MIT
// The definition box's text and the table's bytes: line breaks as CR LF.

#include "editor/DefinitionText.h"
#include "app/text/TextCodec.h"
#include "tests/support/TestClasses.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <string>

// Checks the two directions between a definition box and the table's bytes. typedText sends keys
// to a box and reads the bytes with DefinitionOf; storedText puts bytes in a box with
// ShowDefinition, looks at the lines and reads them back. Both use bare QPlainTextEdit boxes and a
// fixed codec, so neither needs the form or the table.
class TDefinitionTextTest : public QObject {
    Q_OBJECT

private slots:
    void typedText_data();
    void typedText();
    void storedText_data();
    void storedText();
};

namespace {

// Types text as keys: '\n' presses Enter, '\v' Shift+Enter; any other
// character goes as its own key text (QTest::keyClicks cannot send "é").
void Type(QWidget* widget, const QString& text) {
    // Goes by UTF-16 unit, so the rows keep to characters that take one unit each.
    for (const QChar c : text) {
        if (c == '\n')
            QTest::keyClick(widget, Qt::Key_Return);
        else if (c == '\v')
            QTest::keyClick(widget, Qt::Key_Return, Qt::ShiftModifier);
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QByteArray Bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}

// The page is named outright, so that expected bytes such as 0xe9 for é do not depend on the run's
// own page.
const TTextCodec& Western() {
    return TTextCodec::OfCodePage(1252);
}

} // namespace

void TDefinitionTextTest::typedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("one line") << "feline" << QByteArray("feline");
    QTest::newRow("nothing") << "" << QByteArray();
    QTest::newRow("two lines") << "a fruit\nred or green" << QByteArray("a fruit\r\nred or green");
    QTest::newRow("blank line between") << "a\n\nb" << QByteArray("a\r\n\r\nb");
    QTest::newRow("ends in a line break") << "a\n" << QByteArray("a\r\n");
    QTest::newRow("shift+enter") << "a\vb" << QByteArray("a\r\nb");
    // 30 times "word " is 150 characters, too long for one line of a box 201 pixels wide. Lines
    // made by wrapping alone must not be stored as breaks.
    QTest::newRow("wrapping adds no break")
        << QString("word ").repeated(30) << QString("word ").repeated(30).toLatin1();
    // QPlainTextEdit::toPlainText() turns a no-break space into a plain one, so the byte 0xa0
    // expected here is lost if the text is read that way alone.
    QTest::newRow("windows-1252 letters and a no-break space")
        << QString::fromUtf8("caf\u00e9\u00a0na\u00efve\u20ac")
        << QByteArray("caf\xe9\xa0na\xefve\x80");
}

void TDefinitionTextTest::typedText() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QPlainTextEdit memo;
    memo.resize(201, 89);
    Type(&memo, typed);
    QCOMPARE(Bytes(DefinitionOf(memo, Western())), stored);
}

void TDefinitionTextTest::storedText_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one line") << QByteArray("feline") << QStringList{"feline"};
    QTest::newRow("CR LF") << QByteArray("a fruit\r\nred") << QStringList{"a fruit", "red"};
    QTest::newRow("LF read from a file") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("windows-1252") << QByteArray("caf\xe9") << QStringList{"caf\u00e9"};
}

// The expected bytes are made in two steps, CR LF to LF and then LF to CR LF. The second step
// alone would turn a stored CR LF into CR CR LF.
void TDefinitionTextTest::storedText() {
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, lines);
    QPlainTextEdit memo;
    ShowDefinition(memo, stored.toStdString(), Western());

    QStringList shown;
    // Reads the document's blocks, so each stored break must have started a paragraph of its own.
    for (auto block = memo.document()->begin(); block.isValid(); block = block.next())
        shown << block.text();
    QCOMPARE(shown, lines);
    // Shown again, the text goes back to the table with CR LF line breaks.
    QCOMPARE(Bytes(DefinitionOf(memo, Western())),
             stored.replace("\r\n", "\n").replace("\n", "\r\n"));
}

LEXICRAM_TEST_CLASS(TDefinitionTextTest);

#include "DefinitionTextTest.moc"
