// SPDX-License-Identifier: MIT
// The quiz's draw as a pure function of the UTC time of day.
#include "quiz/QuizDraw.h"
#include "tests/support/TestClasses.h"

#include <QTest>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t Noon = 12u * 60 * 60 * 1000;
constexpr std::uint32_t LastMsOfDay = 86'399'999;

// A clock that moves on by one millisecond at every reading.
struct TTickingClock {
    std::uint32_t Now = 0;
    int Readings = 0;
    std::uint32_t operator()() {
        ++Readings;
        return Now++;
    }
};

TWordTable TableWithWordsIn(const std::vector<int>& filledSlots) {
    TWordTable table;
    for (int slot : filledSlots)
        StoreEntry(table, slot, "word", "definition");
    return table;
}

} // namespace

class TQuizDrawTest : public QObject {
    Q_OBJECT

private slots:
    void drawAtFixedTimes_data() {
        QTest::addColumn<std::uint32_t>("timeOfDayMs");
        QTest::addColumn<int>("wordCount");
        QTest::addColumn<int>("slot");
        QTest::addRow("midnight, 1 word") << 0u << 1 << 1;
        QTest::addRow("midnight, 10 words") << 0u << 10 << 1;
        QTest::addRow("midnight, 300 words") << 0u << 300 << 1;
        QTest::addRow("noon, 10 words") << Noon << 10 << 4;
        QTest::addRow("noon + 1 ms, 10 words") << Noon + 1 << 10 << 5;
        QTest::addRow("noon, 300 words") << Noon << 300 << 114;
        QTest::addRow("last ms of the day, 300 words") << LastMsOfDay << 300 << 217;
        QTest::addRow("last ms of the day, 1 word") << LastMsOfDay << 1 << 1;
    }
    void drawAtFixedTimes() {
        QFETCH(std::uint32_t, timeOfDayMs);
        QFETCH(int, wordCount);
        QFETCH(int, slot);
        QCOMPARE(DrawSlot(timeOfDayMs, wordCount), slot);
    }

    // The product seed x wordCount needs all 64 bits; a narrower one would
    // leave the range.
    void drawStaysAmongTheWords() {
        for (int wordCount : {1, 2, 7, 300})
            for (std::uint32_t t = 0; t < LastMsOfDay; t += 9973) {
                const int slot = DrawSlot(t, wordCount);
                QVERIFY2(
                    slot >= 1 && slot <= wordCount,
                    qPrintable(QString("t=%1 words=%2 slot=%3").arg(t).arg(wordCount).arg(slot)));
            }
    }

    void pickTakesTheFirstDrawWhenItHoldsAWord() {
        const TWordTable table = TableWithWordsIn({1, 2, 3});
        TTickingClock clock;
        QCOMPARE(PickSlot(table, 3, std::ref(clock)), 1);
        QCOMPARE(clock.Readings, 1);
    }

    // With 3 words the draws from midnight on give slot 1 for 11 ms, then
    // slot 2: the loop reads the clock before every draw and redraws the
    // empty slot until the clock has moved on far enough.
    void pickRedrawsPastAnEmptySlot() {
        const TWordTable table = TableWithWordsIn({2, 3});
        TTickingClock clock;
        QCOMPARE(PickSlot(table, 3, std::ref(clock)), 2);
        QCOMPARE(clock.Readings, 12);
    }

    void wordsAmongTheFirstSlots_data() {
        QTest::addColumn<std::vector<int>>("filledSlots");
        QTest::addColumn<int>("wordCount");
        QTest::addColumn<bool>("hasWord");
        QTest::addRow("empty table") << std::vector<int>{} << 5 << false;
        QTest::addRow("no slots to look at") << std::vector<int>{1} << 0 << false;
        QTest::addRow("word in the last slot looked at") << std::vector<int>{5} << 5 << true;
        QTest::addRow("word just beyond") << std::vector<int>{6} << 5 << false;
        QTest::addRow("word in slot 300") << std::vector<int>{300} << 300 << true;
    }
    void wordsAmongTheFirstSlots() {
        QFETCH(std::vector<int>, filledSlots);
        QFETCH(int, wordCount);
        QFETCH(bool, hasWord);
        QCOMPARE(HasWordAmong(TableWithWordsIn(filledSlots), wordCount), hasWord);
    }
};

LEXICRAM_TEST_CLASS(TQuizDrawTest);
#include "QuizDrawTest.moc"
