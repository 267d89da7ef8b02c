// SPDX-License-Identifier: MIT
#include "TestFiles.h"
#include "tests/support/TestClasses.h"

#include "store/LineReader.h"
#include "store/WordListFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The list holds a word at each even index and its definition right after it. A gap has an empty
// word and is left out: {"apple", "a fruit", "", "", "pear", "another fruit"} gives {"apple",
// "pear"}.
QByteArrayList StoredWords(const QByteArrayList& pairs) {
    QByteArrayList words;
    for (qsizetype i = 0; i < pairs.size(); i += 2)
        if (!pairs[i].isEmpty())
            words << pairs[i];
    return words;
}

// The texts are compared before the sizes, so a failure shows the first text that differs. The
// loop stops at the shorter list to keep both indexes in range.
void ComparePairs(const QByteArrayList& actual, const QByteArrayList& expected) {
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        QCOMPARE(actual[i], expected[i]);
    QCOMPARE(actual.size(), expected.size());
}

} // namespace

// Reading word list files: the reading rules, the order of the calls and the
// memory a load needs.
class TReadingTest : public QObject {
    Q_OBJECT

private slots:
    void readingRules_data();
    void readingRules();
    void onWordLoadedComesBeforeDefinition();
    void longLinesLoadInBoundedMemory();
};

void TReadingTest::readingRules_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArrayList>("entries");

    const QByteArray word30(30, 'w');
    const QByteArray buffer(LineReaderBufferSize, 'b');
    QByteArray records301;
    QByteArrayList pairs300;
    // The loop runs one record past the table's capacity: the file gets that record too, while the
    // expected pairs stop at MaxEntries.
    for (int record = 1; record <= MaxEntries + 1; ++record) {
        const QByteArray number = QByteArray::number(record);
        records301 += "w" + number + "\r\nd" + number + "\r\n";
        if (record <= MaxEntries)
            pairs300 << "w" + number << "d" + number;
    }

    using L = QByteArrayList;
    QTest::addRow("empty file") << QByteArray() << L{};
    QTest::addRow("CR LF ends a line")
        << Bytes("cat\r\nfeline\r\ndog\r\ncanine\r\n") << L{"cat", "feline", "dog", "canine"};
    QTest::addRow("lone CR ends a line")
        << Bytes("cat\rfeline\rdog\rcanine\r") << L{"cat", "feline", "dog", "canine"};
    // Without a CR the whole file is one word line, cut after 30 characters: "apple\n" has 6, "a
    // fruit\n" 8, "pear\n" 5, which leaves 11 for "another fru". No line is left for the
    // definition.
    QTest::addRow("lone LF is an ordinary character")
        << Bytes("apple\na fruit\npear\nanother fruit\n")
        << L{"apple\na fruit\npear\nanother fru", ""};
    QTest::addRow("LF before a CR belongs to the line")
        << Bytes("cat\n\r\nfeline\n\r\n") << L{"cat\n", "feline\n"};
    // The CR that follows the first CR LF is a line end of its own, so cat's definition is empty
    // and dog is read as the next word.
    QTest::addRow("empty definition line")
        << Bytes("cat\r\n\rdog\r\ncanine") << L{"cat", "", "dog", "canine"};
    QTest::addRow("last line without line end") << Bytes("cat\r\nfeline") << L{"cat", "feline"};
    QTest::addRow("odd number of lines")
        << Bytes("cat\r\nfeline\r\ndog\r\n") << L{"cat", "feline", "dog", ""};
    QTest::addRow("Ctrl-Z in a definition ends the data")
        << Bytes("cat\r\nfel\x1Aine\r\ndog\r\ncanine\r\n") << L{"cat", "fel"};
    QTest::addRow("Ctrl-Z in a word ends the data")
        << Bytes("ca\x1At\r\nfeline\r\n") << L{"ca", ""};
    // The CR has already ended the word line; the next byte is Ctrl-Z and not LF, so the data ends
    // before any definition.
    QTest::addRow("Ctrl-Z between CR and LF") << Bytes("cat\r\x1A\nfeline\r\n") << L{"cat", ""};
    // A blank word line uses up one slot and takes no definition line with it. The line after it,
    // "pear", is therefore read as a word and lands in slot 3.
    QTest::addRow("blank word line leaves a gap")
        << Bytes("apple\r\na fruit\r\n\r\npear\r\nanother fruit\r\n")
        << L{"apple", "a fruit", "", "", "pear", "another fruit"};
    QTest::addRow("each blank line is one step")
        << Bytes("\r\n\r\ncat\r\nfeline") << L{"", "", "", "", "cat", "feline"};
    // The blank lines use up all the slots, so cat is never reached. The expected list is empty
    // because empty slots after the last entry are not listed.
    QTest::addRow("300 blank lines fill every step")
        << QByteArray("\r\n").repeated(MaxEntries) + "cat\r\nfeline\r\n"
        << L{};
    QTest::addRow("more than 300 records") << records301 << pairs300;
    // The ten characters beyond 30 are dropped up to the line end. Were they kept as a line,
    // "0123456789" would become the definition and "def" the next word.
    QTest::addRow("40-character word is cut, not spilled")
        << word30 + "0123456789\r\ndef\r\nnext\r\n"
        << L{word30, "def", "next", ""};
    QTest::addRow("250-character definition is cut")
        << "cat\r\n" + QByteArray(250, 'd') + "\r\ndog\r\ncanine"
        << L{"cat", QByteArray(200, 'd'), "dog", "canine"};
    QTest::addRow("spaces are kept")
        << Bytes("  cat \r\n feline  \r\n \r\n\r\n") << L{"  cat ", " feline  ", " ", ""};
    QTest::addRow("byte-order mark starts the first word")
        << Bytes("\357\273\277cat\r\nfeline") << L{"\357\273\277cat", "feline"};
    QTest::addRow("other bytes are ordinary")
        << Bytes("\0\t\xE9\x7F\r\n\xFF\0") << L{Bytes("\0\t\xE9\x7F"), Bytes("\xFF\0")};
    // The CR is the last byte of the first full buffer and its LF the first of the next. A reader
    // that forgot the CR between two reads would start the definition with that LF.
    QTest::addRow("CR LF split by the read buffer")
        << buffer.left(buffer.size() - 1) + "\r\ndef\r\n"
        << L{buffer.left(30), "def"};
    // Ctrl-Z is written in octal, since a hexadecimal escape would take the letters "def" as
    // further digits.
    QTest::addRow("Ctrl-Z right after a buffer's last CR")
        << buffer.left(buffer.size() - 1) + "\r\032def\r\n"
        << L{buffer.left(30), ""};
    QTest::addRow("definition longer than the read buffer")
        << "cat\r\n" + buffer.repeated(3) + "\r\ndog\r\ncanine"
        << L{"cat", buffer.left(200), "dog", "canine"};
}

void TReadingTest::readingRules() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, entries);

    QTemporaryDir folder;
    const QString fileName = folder.filePath("list.lst");
    WriteFileBytes(fileName, file);

    // Loading replaces whatever the table held before.
    TWordTable table = FullTable();
    QByteArrayList reported;
    LoadWordList(table, NativeName(fileName),
                 [&](const std::string& word) { reported << QByteArray::fromStdString(word); });

    ComparePairs(TablePairs(table), entries);
    QCOMPARE(reported, StoredWords(entries));
}

void TReadingTest::onWordLoadedComesBeforeDefinition() {
    QTemporaryDir folder;
    const QString fileName = folder.filePath("list.lst");
    const QByteArray word40 = QByteArray(30, 'w') + QByteArray(10, 'x');
    WriteFileBytes(fileName, "apple\r\na fruit\r\n\r\n" + word40 + "\r\nlong word\r\n");

    TWordTable table;
    QList<QByteArrayList> tableAtEachCall;
    LoadWordList(table, NativeName(fileName),
                 [&](const std::string&) { tableAtEachCall << TablePairs(table); });

    // Checked first, because the two lines below index the list.
    QCOMPARE(tableAtEachCall.size(), 2);
    ComparePairs(tableAtEachCall[0], {"apple", ""});
    // At the second call apple's definition is in place, slot 2 is a gap, and the long word is
    // already cut to 30 characters while its own definition is still empty.
    ComparePairs(tableAtEachCall[1], {"apple", "a fruit", "", "", QByteArray(30, 'w'), ""});
}

void TReadingTest::longLinesLoadInBoundedMemory() {
    // A 64 MiB word line and a 64 MiB definition line, written as a sparse
    // file of NUL bytes so that making it costs nothing.
    constexpr off_t LineLength = off_t{64} << 20;
    QTemporaryDir folder;
    const std::string fileName = NativeName(folder.filePath("huge.lst"));
    {
        const int fd = open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        const QByteArray lineEnd = "\r\n";
        const QByteArray tail = "\r\ncat\r\nfeline";
        // The holes before the written bytes read as NULs. The first line fills bytes 0 to
        // 67108863, its CR LF the next two, and the second line ends at 2 * LineLength + 2, or
        // 134217730, where the tail begins.
        QCOMPARE(pwrite(fd, lineEnd.data(), 2, LineLength), 2);
        QCOMPARE(pwrite(fd, tail.data(), tail.size(), 2 * LineLength + 2), tail.size());
        close(fd);
    }

    // Run in a child, so that its peak memory is measured on its own.
    const int status = RunInChild([&] {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        static TWordTable table;
        LoadWordList(table, fileName);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);

        if (TablePairs(table) !=
            QByteArrayList{QByteArray(30, '\0'), QByteArray(200, '\0'), "cat", "feline"})
            return 1;
        // On Linux ru_maxrss is the peak in KiB. The allowed 16 MiB is a quarter of one long line,
        // so a load that held even one of them whole would exceed it. Status 1 means wrong
        // entries, 2 too much memory.
        constexpr long AllowedGrowthKiB = 16 * 1024;
        return after.ru_maxrss - before.ru_maxrss < AllowedGrowthKiB ? 0 : 2;
    });
    QCOMPARE(status, 0);
}

LEXICRAM_TEST_CLASS(TReadingTest);

#include "ReadingTest.moc"
