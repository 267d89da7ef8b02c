// SPDX-License-Identifier: MIT
// The spin edit that holds the number of questions: its readings, the
// characters it refuses, its steps and its clamp when the focus leaves it.
#include "app/widgets/SpinEdit.h"
#include "tests/support/TestClasses.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

QLineEdit* Editor(TSpinEdit& spin) {
    return spin.findChild<QLineEdit*>();
}

void LoseFocus(TSpinEdit& spin) {
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&spin, &focusOut);
}

} // namespace

class TSpinEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TSpinEdit> spin;

private slots:
    void init() { spin = std::make_unique<TSpinEdit>(1, 1000, 1); }
    void cleanup() { spin.reset(); }

    void startsAtOne() {
        QCOMPARE(spin->text(), QString("1"));
        QCOMPARE(spin->Value(), 1);
    }

    void readings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("textAfterFocusOut");
        QTest::addColumn<int>("valueAfterFocusOut");
        QTest::addRow("in range") << "7" << 7 << "7" << 7;
        QTest::addRow("plus sign") << "+7" << 7 << "+7" << 7;
        QTest::addRow("zero") << "0" << 0 << "1" << 1;
        QTest::addRow("negative") << "-3" << -3 << "1" << 1;
        QTest::addRow("above the range") << "5000" << 5000 << "1000" << 1000;
        QTest::addRow("empty") << "" << 1 << "" << 1;
        QTest::addRow("sign alone") << "-" << 1 << "-" << 1;
        QTest::addRow("fraction") << "2.5" << 1 << "2.5" << 1;
        QTest::addRow("pasted letters") << "abc" << 1 << "abc" << 1;
        QTest::addRow("beyond 32 bits") << "99999999999" << 1 << "99999999999" << 1;
    }
    void readings() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, textAfterFocusOut);
        QFETCH(int, valueAfterFocusOut);
        Editor(*spin)->setText(text);
        QCOMPARE(spin->Value(), value);
        LoseFocus(*spin);
        QCOMPARE(spin->text(), textAfterFocusOut);
        QCOMPARE(spin->Value(), valueAfterFocusOut);
    }

    void typing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addRow("digits and signs") << "+-12"
                                          << "+-12";
        QTest::addRow("decimal separator") << "2.5"
                                           << "2.5";
        QTest::addRow("letters refused") << "1a2b"
                                         << "12";
        QTest::addRow("blank refused") << "1 2"
                                       << "12";
    }
    void typing() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        Editor(*spin)->clear();
        QTest::keyClicks(spin.get(), typed);
        QCOMPARE(spin->text(), text);
    }

    // Typed over before every quiz, the number must not keep each keystroke
    // for the rest of the run; the box is disabled as a quiz starts.
    void disablingDropsTheTypingHistory() {
        Editor(*spin)->selectAll();
        QTest::keyClicks(spin.get(), "25");
        QVERIFY(Editor(*spin)->isUndoAvailable());
        spin->setEnabled(false);
        QVERIFY(!Editor(*spin)->isUndoAvailable());
        QCOMPARE(spin->text(), QString("25"));
    }

    void enterIsRefused() {
        Editor(*spin)->setText("5");
        QTest::keyClick(spin.get(), Qt::Key_Return);
        QCOMPARE(spin->text(), QString("5"));
    }

    void steps_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("value");
        QTest::addRow("up") << "5" << 1 << 6;
        QTest::addRow("down") << "5" << -1 << 4;
        QTest::addRow("up at the top") << "1000" << 1 << 1000;
        QTest::addRow("down at the bottom") << "1" << -1 << 1;
        QTest::addRow("up from above the range") << "5000" << 1 << 1000;
        QTest::addRow("up from letters") << "abc" << 1 << 2;
    }
    void steps() {
        QFETCH(QString, text);
        QFETCH(int, steps);
        QFETCH(int, value);
        Editor(*spin)->setText(text);
        spin->stepBy(steps);
        QCOMPARE(spin->Value(), value);
        QCOMPARE(spin->text(), QString::number(value));
    }

    // A screen reader reads the range and the number through the value
    // interface. (That a change of the number is told as it comes shows only
    // where a screen reader listens: the test on the accessibility bus.)
    void accessibleValue_data() {
        QTest::addColumn<QString>("typed"); // over the whole text; "Up" for the key
        QTest::addColumn<int>("value");
        QTest::addRow("a number") << "3" << 3;
        QTest::addRow("above the range") << "5000" << 5000;
        QTest::addRow("a sign alone reads as 1") << "-" << 1;
        QTest::addRow("Up") << "Up" << 2;
    }
    void accessibleValue() {
        QFETCH(QString, typed);
        QFETCH(int, value);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spin.get());
        QVERIFY(accessible);
        QAccessibleValueInterface* number = accessible->valueInterface();
        QVERIFY(number);
        QCOMPARE(number->minimumValue().toInt(), 1);
        QCOMPARE(number->maximumValue().toInt(), 1000);
        QCOMPARE(number->currentValue().toInt(), 1);

        Editor(*spin)->selectAll();
        if (typed == "Up")
            QTest::keyClick(spin.get(), Qt::Key_Up);
        else
            QTest::keyClicks(spin.get(), typed);
        QCOMPARE(number->currentValue().toInt(), value);
    }

    // A screen reader that takes a box's text for fixed keeps it a while
    // (Orca 48 two seconds) and then says the number from before a typed
    // digit: the box tells it is editable, and its text is the line's.
    void accessibleTextIsEditable() {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spin.get());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::SpinBox);
        QVERIFY(accessible->state().editable);
        QVERIFY(!accessible->state().readOnly);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        QVERIFY(editable);

        Editor(*spin)->setText("25");
        QCOMPARE(text->characterCount(), 2);
        QCOMPARE(text->text(0, 2), QString("25"));
        QCOMPARE(accessible->text(QAccessible::Value), QString("25"));
        editable->insertText(2, "0");
        QCOMPARE(spin->Value(), 250);
        editable->deleteText(0, 1);
        QCOMPARE(spin->Value(), 50);
        text->setSelection(0, 0, 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, 1));
    }

    void arrowKeysStep() {
        Editor(*spin)->setText("5");
        QTest::keyClick(spin.get(), Qt::Key_Up);
        QCOMPARE(spin->Value(), 6);
        QTest::keyClick(spin.get(), Qt::Key_Down);
        QTest::keyClick(spin.get(), Qt::Key_Down);
        QCOMPARE(spin->Value(), 4);
    }
};

LEXICRAM_TEST_CLASS(TSpinEditTest);
#include "SpinEditTest.moc"
