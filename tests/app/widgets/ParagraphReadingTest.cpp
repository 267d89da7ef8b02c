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
        box.resize(120, 200);
        ReadByParagraph(&box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.document()->firstBlock().layout()->lineCount() > 1); // drawn wrapped

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().readOnly);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        QCOMPARE(text->cursorPosition(), 0);
        QCOMPARE(text->characterCount(), first.size() + 1 + second.size());
        int start = -1;
        int end = -1;
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(), first);
        QCOMPARE(start, 0);
        text->setCursorPosition(first.size() + 3);
        QCOMPARE(box.textCursor().position(), first.size() + 3);
        QCOMPARE(
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
            second);
        QCOMPARE(accessible->text(QAccessible::Value), box.toPlainText());
    }
};

LEXICRAM_TEST_CLASS(TParagraphReadingTest);
#include "ParagraphReadingTest.moc"
