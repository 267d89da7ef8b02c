// SPDX-License-Identifier: MIT
// A box read by paragraph: a screen reader asking for the line at the caret
// gets the whole paragraph, however the box wraps it.
#include "app/widgets/ParagraphReading.h"
#include "tests/support/TestClasses.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

// Asks a read-only text box the questions a screen reader would, through Qt's accessibility
// interface, after ReadByParagraph has been applied to it. One test checks that the line at an
// offset is the whole paragraph; the other that a substring scrolls into view without moving the
// caret. Both show the box and wait for its window first, because wrapping and scrolling depend on
// a finished layout.
class TParagraphReadingTest : public QObject {
    Q_OBJECT

private slots:
    void lineAtTheCaretIsTheParagraph() {
        const QString first =
            "a small domesticated carnivorous mammal with soft fur, kept as a pet";
        const QString second = "or for catching mice";
        QPlainTextEdit box(first + '\n' + second);
        box.setReadOnly(true);
        box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Narrow enough to wrap the first paragraph; without wrapping, a line and a paragraph
        // would be the same and the test would prove nothing.
        box.resize(120, 200);
        ReadByParagraph(&box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.document()->firstBlock().layout()->lineCount() > 1); // drawn wrapped

        // Qt keeps the interface in its own cache and owns it, so it is not deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().readOnly);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        QCOMPARE(text->cursorPosition(), 0);
        // The 1 is the separator between the two paragraphs, which counts as a character.
        QCOMPARE(text->characterCount(), first.size() + 1 + second.size());
        int start = -1;
        int end = -1;
        // Trimmed because the text of a paragraph that is not the last may carry its separator.
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(), first);
        QCOMPARE(start, 0);
        // The second paragraph begins at first.size() + 1, so this is two characters into it, and
        // the answer must still start at its beginning.
        text->setCursorPosition(first.size() + 3);
        QCOMPARE(box.textCursor().position(), first.size() + 3);
        QCOMPARE(
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
            second);
        QCOMPARE(accessible->text(QAccessible::Value), box.toPlainText());
    }

    // A reader asks for a substring to be shown: its line comes into view,
    // wrapped or not, from above or below.
    void substringScrolledIntoView_data() {
        QTest::addColumn<int>("fromLine");
        QTest::addColumn<int>("toLine");
        QTest::addColumn<bool>("wrapped");

        QTest::addRow("down from the top") << 0 << 50 << false;
        // Starts below the target, so the view has to scroll back up.
        QTest::addRow("up from below") << 150 << 10 << false;
        QTest::addRow("down, wrapped lines") << 0 << 30 << true;
    }
    void substringScrolledIntoView() {
        QFETCH(int, fromLine);
        QFETCH(int, toLine);
        QFETCH(bool, wrapped);
        QStringList lines;
        for (int line = 0; line < 200; ++line)
            lines << QString("line %1%2").arg(line).arg(wrapped ? " of many words that wrap" : "");
        QPlainTextEdit box(lines.join('\n'));
        box.setReadOnly(true);
        box.setLineWrapMode(wrapped ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        box.resize(120, 100);
        ReadByParagraph(&box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Moving the caret and making it visible sets where the scrolling starts from.
        QTextCursor from(box.document()->findBlockByNumber(fromLine));
        box.setTextCursor(from);
        box.ensureCursorVisible();

        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(&box)->textInterface();
        // Offsets count characters of the whole document, as a block's position does; the four
        // from here are the word "line".
        const int offset = box.document()->findBlockByNumber(toLine).position();
        text->scrollToSubstring(offset, offset + 4);

        // A cursor of its own, so that measuring the target leaves the box's caret alone.
        QTextCursor target(box.document());
        target.setPosition(offset);
        // cursorRect is in the viewport's coordinates, so lying inside its rectangle means being
        // in view.
        QVERIFY2(box.viewport()->rect().contains(box.cursorRect(target)),
                 qPrintable(QString("line %1 at y %2 of a %3 pixel view")
                                .arg(toLine)
                                .arg(box.cursorRect(target).top())
                                .arg(box.viewport()->height())));
        // Showing a text must not move the caret, or the reader would lose the user's place.
        QCOMPARE(box.textCursor().position(), from.position());
    }
};

LEXICRAM_TEST_CLASS(TParagraphReadingTest);
#include "ParagraphReadingTest.moc"
