// SPDX-License-Identifier: MIT
#include "tests/support/TestClasses.h"

#include "chart/drawing/ShownPoints.h"

#include <QTest>

#include <vector>

// Which points' bars and marks are still drawn: a bar hidden whole behind a
// later one is not, nor a mark under a later one just like it.
class TShownPointsTest : public QObject {
    Q_OBJECT

private slots:
    void hiddenPointsAreLeftOut_data();
    void hiddenPointsAreLeftOut();
};

void TShownPointsTest::hiddenPointsAreLeftOut_data() {
    // The bars and marks columns hold indexes into the points, in ascending order, of what is
    // still drawn.
    QTest::addColumn<QList<QPointF>>("points"); // x and y, in the order added
    QTest::addColumn<QList<int>>("bars");
    QTest::addColumn<QList<int>>("marks");
    QTest::addRow("taller later") << QList<QPointF>{{1, 3}, {1, 5}} << QList<int>{1}
                                  << QList<int>{0, 1};
    QTest::addRow("shorter later")
        << QList<QPointF>{{1, 5}, {1, 3}} << QList<int>{0, 1} << QList<int>{0, 1};
    QTest::addRow("equal") << QList<QPointF>{{1, 2}, {1, 2}} << QList<int>{1} << QList<int>{1};
    // The last bar, 4 high, covers the 3 but not the 5. All three marks stay, as they stand at
    // different heights.
    QTest::addRow("between") << QList<QPointF>{{1, 5}, {1, 3}, {1, 4}} << QList<int>{0, 2}
                             << QList<int>{0, 1, 2};
    // The third point's mark equals the first's and replaces it, even with another mark added in
    // between. The 5 has already covered the first bar.
    QTest::addRow("mark comes back")
        << QList<QPointF>{{1, 3}, {1, 5}, {1, 3}} << QList<int>{1, 2} << QList<int>{1, 2};
    QTest::addRow("zero under any")
        << QList<QPointF>{{1, 0}, {1, 1}} << QList<int>{1} << QList<int>{0, 1};
    QTest::addRow("zero over") << QList<QPointF>{{1, 3}, {1, 0}} << QList<int>{0, 1}
                               << QList<int>{0, 1};
    // Bars on opposite sides of zero never overlap, so the taller 3 does not hide the -2.
    QTest::addRow("other side of the base")
        << QList<QPointF>{{1, -2}, {1, 3}} << QList<int>{0, 1} << QList<int>{0, 1};
    // Below zero the longer bar covers: -3 hides -2 although it is the smaller number.
    QTest::addRow("deeper below") << QList<QPointF>{{1, -2}, {1, -3}} << QList<int>{1}
                                  << QList<int>{0, 1};
    // Points hide only others at their own x: index 2 covers 0, and 3 covers 1. Only the equal
    // pair at x 2 loses a mark.
    QTest::addRow("other x") << QList<QPointF>{{1, 5}, {2, 3}, {1, 6}, {2, 3}} << QList<int>{2, 3}
                             << QList<int>{0, 2, 3};
}

void TShownPointsTest::hiddenPointsAreLeftOut() {
    QFETCH(QList<QPointF>, points);
    QFETCH(QList<int>, bars);
    QFETCH(QList<int>, marks);
    TShownPoints shown;
    // Label and colour are the same for all points, so marks can differ only in x and y.
    for (int index = 0; index < points.size(); ++index)
        shown.Add(index, {points[index].x(), points[index].y(), "Answers", clGreen});
    QCOMPARE(QList<int>(shown.Bars().begin(), shown.Bars().end()), bars);
    QCOMPARE(QList<int>(shown.Marks().begin(), shown.Marks().end()), marks);
}

LEXICRAM_TEST_CLASS(TShownPointsTest);

#include "ShownPointsTest.moc"
