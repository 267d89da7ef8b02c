// SPDX-License-Identifier: MIT
#include "app/widgets/ParagraphReading.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QVariant>

#include <algorithm>

namespace {

// Gives a marked QPlainTextEdit an accessibility interface that leaves lines to Qt's default
// reading, between line feeds. ReadByParagraph() installs the factory, sets the property named
// here and discards an interface of another type; the factory then answers the next query, for
// marked boxes alone. The interface stores no text or caret of its own but asks the box on each
// call. Its offsets are positions in toPlainText(), which match the document's cursor positions, a
// paragraph break counting as one.
constexpr const char* readByParagraph = "lexicramReadByParagraph";

// Qt's text interface but for the lines: the interface's own reading of
// lines, between line feeds, gives paragraphs.
class TParagraphTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TParagraphTextAccessible(QPlainTextEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    // The cast to the text base matters: that base lies at another address than the widget base,
    // and the caller gets only a void pointer, which can't be adjusted afterwards.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Box()->isReadOnly();
        state.editable = !state.readOnly;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Box()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    // The box has at most one selection, index 0. Any other index, or no selection, gives 0 and 0.
    // The start is the smaller offset even when the user dragged backwards.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = Box()->textCursor();
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return Box()->textCursor().hasSelection() ? 1 : 0; }
    // Replaces the present selection, as the box can't hold a second one.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override {
        // textCursor() returns a copy, so the change takes effect only once setTextCursor() hands
        // it back.
        QTextCursor cursor = Box()->textCursor();
        cursor.clearSelection();
        Box()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        QTextCursor cursor = Box()->textCursor();
        // The first call moves anchor and caret together, the second only the caret: offsets 3 and
        // 8 leave the anchor at 3 and the caret at 8. Clamping comes first because QTextCursor
        // ignores a position outside the document.
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        Box()->setTextCursor(cursor);
    }

    int cursorPosition() const override { return Box()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = Box()->textCursor();
        cursor.setPosition(Clamped(position));
        Box()->setTextCursor(cursor);
    }

    QString text(int startOffset, int endOffset) const override {
        return Box()->toPlainText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Box()->toPlainText().size()); }

    QRect characterRect(int offset) const override {
        QTextCursor cursor(Box()->document());
        cursor.setPosition(Clamped(offset));
        QRect rect = Box()->cursorRect(cursor);
        // A caret's rectangle doesn't have the character's width, so the width is measured from
        // the text. At the end of the text there is no character to measure, and the width becomes
        // 1.
        rect.setWidth(std::max(
            1, Box()->fontMetrics().horizontalAdvance(Box()->toPlainText().mid(offset, 1))));
        rect.moveTopLeft(Box()->viewport()->mapToGlobal(rect.topLeft()));
        return rect;
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->cursorForPosition(Box()->viewport()->mapFromGlobal(point)).position();
    }

    // The box's vertical scroll bar counts lines, not pixels: the line the
    // substring starts on becomes the top one. The caret stays where it is.
    void scrollToSubstring(int startIndex, int) override {
        QTextCursor cursor(Box()->document());
        cursor.setPosition(Clamped(startIndex));
        // Text already wholly in view causes no scrolling.
        if (Box()->viewport()->rect().contains(Box()->cursorRect(cursor)))
            return;
        const QTextBlock block = cursor.block();
        int line = block.firstLineNumber();
        if (const QTextLayout* layout = block.layout(); layout && layout->lineCount() > 0)
            line += layout->lineForTextPosition(cursor.positionInBlock()).lineNumber();
        Box()->verticalScrollBar()->setValue(line);
    }
    // Reports the whole text as one run without attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QPlainTextEdit* Box() const { return static_cast<QPlainTextEdit*>(widget()); }
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

// Qt offers a factory the object's class name and then those of its base classes. A null answer
// leaves the object to other factories, so unmarked boxes keep Qt's own interface.
QAccessibleInterface* ParagraphTextAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QPlainTextEdit") || !object->property(readByParagraph).toBool())
        return nullptr;
    return new TParagraphTextAccessible(static_cast<QPlainTextEdit*>(object));
}

} // namespace

void ReadByParagraph(QPlainTextEdit* box) {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(ParagraphTextAccessible);
    // Must precede the query below, which may itself call the factory.
    box->setProperty(readByParagraph, true);
    // With a screen reader listening, Qt may have made the box's interface
    // while the box was built; the next one asked for is made afresh.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    // An interface of the right type is kept, so calling this twice for a box does no harm.
    if (made && !dynamic_cast<TParagraphTextAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
