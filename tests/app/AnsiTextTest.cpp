// Text between the widgets and the tables: Windows-1252 both ways.
#include "app/AnsiText.h"
#include "tests/support/TestClasses.h"

#include <QTest>

// Checks the two conversions between Windows-1252 bytes and QString against each other and against
// fixed tables. The round trip shows that no byte is lost, the byte table pins which character
// each one becomes, and the last table covers characters that have no byte. All three are needed:
// a round trip alone would also pass if both directions shared the same wrong mapping.
class TestAnsiText : public QObject {
    Q_OBJECT

private slots:
    void everyByteSurvivesTheRoundTrip() {
        std::string allBytes;
        // Byte 0 is part of the run, so a conversion that stops at a zero byte fails the size
        // check.
        for (int byte = 0; byte < 256; ++byte)
            allBytes.push_back(static_cast<char>(byte));
        const QString text = AnsiToQString(allBytes);
        QCOMPARE(text.size(), 256);
        QCOMPARE(QStringToAnsi(text), allBytes);
    }

    void bytesToCharacters_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");
        QTest::addRow("ASCII") << 0x41 << 0x41;
        QTest::addRow("euro sign") << 0x80 << 0x20AC;
        // Windows-1252 assigns no character to these five bytes. Each must become the character of
        // the same number, or the round trip would lose it.
        QTest::addRow("undefined 0x81") << 0x81 << 0x81;
        QTest::addRow("undefined 0x8D") << 0x8D << 0x8D;
        QTest::addRow("undefined 0x8F") << 0x8F << 0x8F;
        QTest::addRow("undefined 0x90") << 0x90 << 0x90;
        QTest::addRow("undefined 0x9D") << 0x9D << 0x9D;
        QTest::addRow("left double quote") << 0x93 << 0x201C;
        QTest::addRow("capital Y diaeresis") << 0x9F << 0x0178;
        QTest::addRow("no-break space") << 0xA0 << 0xA0;
        QTest::addRow("e acute") << 0xE9 << 0xE9;
        QTest::addRow("y diaeresis") << 0xFF << 0xFF;
    }
    void bytesToCharacters() {
        QFETCH(int, byte);
        QFETCH(int, character);
        const QString text = AnsiToQString(std::string(1, static_cast<char>(byte)));
        QCOMPARE(text, QString(QChar(character)));
    }

    void charactersWithoutAByteBecomeQuestionMarks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("accented words")
            << QString("caf\u00e9 na\u00efve") << QByteArray("caf\xe9 na\xefve");
        // A hex escape takes in every hex digit after it. The x ends \x93 here; a letter from a to
        // f in its place would become part of the escape.
        QTest::addRow("dashes and quotes")
            << QString("\u2013\u201cx\u201d") << QByteArray("\x96\x93x\x94");
        QTest::addRow("Latin Extended-A") << QString("\u0100b") << QByteArray("?b");
        QTest::addRow("CJK") << QString("\u4e2d\u6587") << QByteArray("??");
        QTest::addRow("outside the BMP is one character")
            << QString("a\U0001F600b") << QByteArray("a?b");
    }
    void charactersWithoutAByteBecomeQuestionMarks() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(QStringToAnsi(text)), bytes);
    }
};

LEXICRAM_TEST_CLASS(TestAnsiText);
#include "AnsiTextTest.moc"
