// SPDX-License-Identifier: MIT
#include "TestFiles.h"
#include "tests/support/TestClasses.h"

#include "store/WordTable.h"

#include <QTest>

namespace {

// Checks the slot table by filling slots with numbered texts, running one operation and comparing
// the slots afterwards. The number in a text names the slot it was first stored in, so after a
// removal or a compaction a comparison shows which entry moved where. Each function ending in
// _data supplies rows, and the test of the same name runs once per row, fetching the columns by
// name. Slots count from 1 to MaxEntries.
QByteArray Word(int slot) {
    return "word" + QByteArray::number(slot);
}
QByteArray Definition(int slot) {
    return "definition " + QByteArray::number(slot);
}

void StoreNumbered(TWordTable& table, int slot) {
    StoreEntry(table, slot, View(Word(slot)), View(Definition(slot)));
}

} // namespace

// The slot table: what a slot holds, the count, removals and compaction.
class TWordTableTest : public QObject {
    Q_OBJECT

private slots:
    void tablesStartEmpty();
    void storeCutsToCapacity_data();
    void storeCutsToCapacity();
    void emptyWordMakesSlotEmpty();
    void countWordsCountsAcrossGaps();
    void removeEntry_data();
    void removeEntry();
    void compactTable_data();
    void compactTable();
};

void TWordTableTest::tablesStartEmpty() {
    const TWordTable fresh;
    // EditTable and QuizTable are shared by the whole process, so this check holds only while
    // nothing has filled them earlier in the run.
    for (const TWordTable* table :
         std::initializer_list<const TWordTable*>{&EditTable, &QuizTable, &fresh}) {
        QCOMPARE(CountWords(*table), 0);
        for (int slot = 1; slot <= MaxEntries; ++slot) {
            QVERIFY(IsSlotEmpty(*table, slot));
            COMPARE_ENTRY(*table, slot, "", "");
        }
    }
}

void TWordTableTest::storeCutsToCapacity_data() {
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("definition");
    QTest::addColumn<QByteArray>("storedWord");
    QTest::addColumn<QByteArray>("storedDefinition");

    const QByteArray word30(30, 'w');
    const QByteArray definition200(200, 'd');
    QTest::addRow("short texts whole")
        << QByteArray("cat") << QByteArray("feline") << QByteArray("cat") << QByteArray("feline");
    QTest::addRow("30 characters whole") << word30 << definition200 << word30 << definition200;
    // The extra byte differs from the filler, so the comparison shows that the first 30 bytes are
    // the ones kept.
    QTest::addRow("31 characters cut") << word30 + 'x' << definition200 << word30 << definition200;
    QTest::addRow("250 characters cut")
        << word30 << definition200 + QByteArray(50, 'x') << word30 << definition200;
    // 199 letters and CR LF make 201 bytes; the cut at 200 falls between the two and leaves the CR
    // alone.
    QTest::addRow("CR LF counts as two") << QByteArray("a") << QByteArray(199, 'd') + "\r\n"
                                         << QByteArray("a") << QByteArray(199, 'd') + "\r";
    // Bytes takes the length from the literal, so the NUL is part of the word. Outer spaces, a
    // byte that is not valid UTF-8 and control characters must come back unchanged too.
    QTest::addRow("bytes kept as they are")
        << Bytes("  \xC4hre\0 ") << Bytes("\tline\r\nbreak \x1A") << Bytes("  \xC4hre\0 ")
        << Bytes("\tline\r\nbreak \x1A");
}

void TWordTableTest::storeCutsToCapacity() {
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, definition);
    QFETCH(QByteArray, storedWord);
    QFETCH(QByteArray, storedDefinition);

    TWordTable table;
    StoreEntry(table, 1, View(word), View(definition));
    COMPARE_ENTRY(table, 1, storedWord, storedDefinition);

    // Storing the fields one at a time must cut them just as StoreEntry does, here in the last
    // slot.
    StoreWord(table, 300, View(word));
    StoreDefinition(table, 300, View(definition));
    COMPARE_ENTRY(table, 300, storedWord, storedDefinition);
    QCOMPARE(CountWords(table), 2);
}

void TWordTableTest::emptyWordMakesSlotEmpty() {
    TWordTable table;
    // The word alone decides whether a slot is empty: this definition stays readable, yet the slot
    // is not counted.
    StoreEntry(table, 1, "", "orphan");
    QVERIFY(IsSlotEmpty(table, 1));
    QCOMPARE(CountWords(table), 0);
    COMPARE_ENTRY(table, 1, "", "orphan");

    StoreEntry(table, 2, "cat", "feline");
    StoreWord(table, 2, "");
    QVERIFY(IsSlotEmpty(table, 2));

    StoreEntry(table, 3, "dog", "canine");
    // Unlike storing an empty word, EmptySlot must clear the definition as well.
    EmptySlot(table, 3);
    COMPARE_ENTRY(table, 3, "", "");

    TWordTable full = FullTable();
    ClearTable(full);
    QCOMPARE(CountWords(full), 0);
    for (int slot = 1; slot <= MaxEntries; ++slot)
        COMPARE_ENTRY(full, slot, "", "");
}

void TWordTableTest::countWordsCountsAcrossGaps() {
    TWordTable table;
    // Slots 3 and 4 are a gap: a count that stopped there would give 2, and one that took the last
    // used slot would give 5.
    for (int slot : {1, 2, 5})
        StoreNumbered(table, slot);
    QCOMPARE(CountWords(table), 3);
    // A word without a definition still counts, and the search has to reach the last slot.
    StoreEntry(table, 300, "last", "");
    QCOMPARE(CountWords(table), 4);
}

void TWordTableTest::removeEntry_data() {
    QTest::addColumn<int>("usedCount");
    QTest::addColumn<int>("position");
    // Item i is the original slot of the entry expected in slot i + 1: removing 2 from three
    // entries leaves 1 and 3, so slot 2 must hold the texts numbered 3.
    QTest::addColumn<QList<int>>("remainingFrom");

    QList<int> allButFirst;
    for (int slot = 2; slot <= MaxEntries; ++slot)
        allButFirst << slot;
    QList<int> allButLast = allButFirst;
    // The list runs from 2 to 300 here; adding 1 in front and dropping the end gives 1 to 299.
    allButLast.prepend(1);
    allButLast.removeLast();

    QTest::addRow("middle of three") << 3 << 2 << QList<int>{1, 3};
    QTest::addRow("first of three") << 3 << 1 << QList<int>{2, 3};
    QTest::addRow("last of three") << 3 << 3 << QList<int>{1, 2};
    QTest::addRow("only entry") << 1 << 1 << QList<int>{};
    QTest::addRow("first of a full table") << MaxEntries << 1 << allButFirst;
    QTest::addRow("last of a full table") << MaxEntries << MaxEntries << allButLast;
}

void TWordTableTest::removeEntry() {
    QFETCH(int, usedCount);
    QFETCH(int, position);
    QFETCH(QList<int>, remainingFrom);

    TWordTable table;
    for (int slot = 1; slot <= usedCount; ++slot)
        StoreNumbered(table, slot);
    // Slots beyond the used ones are not touched.
    const int beyond = usedCount + 2;
    // With 3 slots used, the extra entry sits in slot 5, behind an empty slot 4. A full table
    // would put it at 302, outside the table, so those rows go without it.
    if (beyond <= MaxEntries)
        StoreEntry(table, beyond, "beyond", "untouched");

    RemoveEntry(table, position, usedCount);

    for (int slot = 1; slot < usedCount; ++slot)
        COMPARE_ENTRY(table, slot, Word(remainingFrom[slot - 1]),
                      Definition(remainingFrom[slot - 1]));
    // Moving the later entries down frees the last used slot, which must lose both fields or its
    // entry would appear twice.
    COMPARE_ENTRY(table, usedCount, "", "");
    if (beyond <= MaxEntries)
        COMPARE_ENTRY(table, beyond, "beyond", "untouched");
}

void TWordTableTest::compactTable_data() {
    QTest::addColumn<QList<int>>("occupied");

    QList<int> all;
    for (int slot = 1; slot <= MaxEntries; ++slot)
        all << slot;
    QTest::addRow("empty table") << QList<int>{};
    QTest::addRow("no gaps") << QList<int>{1, 2, 3};
    QTest::addRow("gaps") << QList<int>{2, 5, 6, 299};
    QTest::addRow("only the last slot") << QList<int>{300};
    QTest::addRow("full table") << all;
}

void TWordTableTest::compactTable() {
    QFETCH(QList<int>, occupied);

    TWordTable table;
    for (int slot : occupied)
        StoreNumbered(table, slot);
    // An empty slot whose definition was left behind is a gap all the same.
    for (int slot = 1; slot <= MaxEntries; ++slot)
        if (IsSlotEmpty(table, slot))
            StoreDefinition(table, slot, "left behind");

    // The result is the number of entries kept, which is also the last slot in use afterwards.
    QCOMPARE(CompactTable(table), occupied.size());

    // Entries keep their order: with 2, 5, 6 and 299 occupied, slots 1 to 4 must hold the texts
    // with those numbers.
    for (int slot = 1; slot <= occupied.size(); ++slot)
        COMPARE_ENTRY(table, slot, Word(occupied[slot - 1]), Definition(occupied[slot - 1]));
    // Both fields are compared, so a definition left behind without a word must be gone too.
    for (int slot = static_cast<int>(occupied.size()) + 1; slot <= MaxEntries; ++slot)
        COMPARE_ENTRY(table, slot, "", "");
}

LEXICRAM_TEST_CLASS(TWordTableTest);

#include "WordTableTest.moc"
