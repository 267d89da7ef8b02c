// SPDX-License-Identifier: MIT
// The encoding a loaded list's text is taken to be in.
#include "app/text/ListEncoding.h"
#include "app/text/LocaleCodePage.h"
#include "store/WordListFile.h"
#include "store/WordTable.h"
#include "tests/support/FileBytes.h"
#include "tests/support/RunCodePage.h"
#include "tests/support/TestClasses.h"

#include <QTemporaryDir>
#include <QTest>

// Writes each row's bytes to a file, loads it into a table and checks the code page of the codec
// chosen for the loaded text. The run's page is held at 1251 throughout, so 1251 is the answer
// whenever the text does not prove to be UTF-8.
class TListEncodingTest : public QObject {
    Q_OBJECT

private slots:
    void encodingOfALoadedList_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("page");
        // A QByteArray, so that + joins bytes; two plain literals could not be added.
        const QByteArray end = "\r\n";
        QTest::newRow("ASCII only") << "cat" + end + "feline" + end << 1251;
        QTest::newRow("UTF-8") << "caf\xc3\xa9" + end + "a drink" + end << Utf8CodePage;
        QTest::newRow("UTF-8 in a definition only")
            << "cat" + end + "\xd0\xba\xd0\xbe\xd1\x82" + end << Utf8CodePage;
        // The literal is split after \xbf because the "ca" of "cat" would be read as more hex
        // digits.
        QTest::newRow("UTF-8 with a byte-order mark") << "\xef\xbb\xbf"
                                                         "cat" +
                                                             end + "feline" + end
                                                      << Utf8CodePage;
        QTest::newRow("the page's bytes, not UTF-8")
            << "\xea\xee\xf8\xea\xe0" + end + "cat" + end << 1251;
        // One entry that cannot be UTF-8 outweighs another that is.
        QTest::newRow("one entry in UTF-8, one in the page's bytes")
            << "caf\xc3\xa9" + end + "x" + end + "\xea\xee\xf8\xea\xe0" + end + "y" + end << 1251;
        // The word takes 29 + 2 = 31 bytes. Cut to 30, it ends in a lone \xc3, which must not
        // count against UTF-8.
        QTest::newRow("UTF-8 cut at a word's capacity")
            << QByteArray(29, 'a') + "\xc3\xa9" + end + "x" + end << Utf8CodePage;
        QTest::newRow("UTF-8 cut at a definition's capacity")
            << "word" + end + QByteArray(199, 'a') + "\xe7\x8c\xab" + end << Utf8CodePage;
        // The same lone \xc3, but after two letters, where no cut at the capacity explains it.
        QTest::newRow("a sequence cut short before the capacity")
            << "ab\xc3" + end + "x" + end << 1251;
        QTest::newRow("an overlong sequence") << "\xc0\xaf" + end + "x" + end << 1251;
        // These bytes would spell U+D800, which UTF-8 does not allow.
        QTest::newRow("a surrogate") << "\xed\xa0\x80" + end + "x" + end << 1251;
        QTest::newRow("empty file") << QByteArray() << 1251;
    }
    void encodingOfALoadedList() {
        QFETCH(QByteArray, file);
        QFETCH(int, page);
        const TRunCodePageScope russian(1251);
        QTemporaryDir folder;
        const QString path = folder.filePath("list.lst");
        WriteFileBytes(path, file);
        TWordTable table;
        LoadWordList(table, path.toStdString());
        QCOMPARE(TextCodecOfLoadedList(table).CodePage(), page);
    }
};

LEXICRAM_TEST_CLASS(TListEncodingTest);
#include "ListEncodingTest.moc"
