// SPDX-License-Identifier: MIT
#include "app/widgets/SpinEditAccessible.h"

#include "app/widgets/SpinEdit.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include <algorithm>

namespace {

// Qt's own spin box interface reads the number from the widget's properties
// and the text from its line; so does this one, and it adds the editable
// state.
class TSpinEditAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TSpinEditAccessible(TSpinEdit* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    // Each base class has its own address within the object, so the pointer must be cast to the
    // very interface asked for before it becomes a void pointer. An interface added to the class
    // needs its own branch here, or Qt won't find it.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Both flags follow the line edit, so they stay opposites if the line is made read-only.
        state.readOnly = Line()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    // Gives the text as typed, which can differ from currentValue(): with "-" in the line this
    // returns "-", while the number reads as the minimum.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Line()->text();
        return QAccessibleWidget::text(t);
    }

    // The number.
    QVariant currentValue() const override { return Spin()->Value(); }
    // SetValue() brings the number within the range. A variant that doesn't convert counts as 0
    // and is clamped likewise.
    void setCurrentValue(const QVariant& value) override { Spin()->SetValue(value.toInt()); }
    // The limits are private members of TSpinEdit; its properties are the way to read them from
    // here.
    QVariant maximumValue() const override { return Spin()->property("maximum"); }
    QVariant minimumValue() const override { return Spin()->property("minimum"); }
    QVariant minimumStepSize() const override { return TSpinEdit::SingleStep(); }

    // The text, as the line holds it. Qt gives a spin box's line no interface
    // of its own to hand these to, and keeps its own line interface private.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        // Without a selection QLineEdit reports -1 for both ends, so 0 and 0 are given in its
        // place.
        const bool selected = selectionIndex == 0 && Line()->hasSelectedText();
        *startOffset = selected ? Line()->selectionStart() : 0;
        *endOffset = selected ? Line()->selectionEnd() : 0;
    }
    int selectionCount() const override { return Line()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { Line()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        // QLineEdit takes a start and a length, not two ends: offsets 1 and 4 become start 1,
        // length 3. Reversed offsets give a negative length, which selects backwards and leaves
        // the caret at the second offset.
        Line()->setSelection(Clamped(startOffset), Clamped(endOffset) - Clamped(startOffset));
    }
    int cursorPosition() const override { return Line()->cursorPosition(); }
    void setCursorPosition(int position) override { Line()->setCursorPosition(Clamped(position)); }
    QString text(int startOffset, int endOffset) const override {
        return Line()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Line()->text().size()); }

    // The line draws its text in one run: a character's place is the caret's
    // less the text between them.
    QRect characterRect(int offset) const override {
        const QString text = Line()->text();
        const QFontMetrics metrics = Line()->fontMetrics();
        // This rectangle is wider than the drawn caret, hence the use of its centre. It follows
        // the line's scrolling and alignment, so neither has to be worked out here.
        const QRect caret = Line()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretX = caret.center().x();
        // With the caret at x = 40 after two digits 8 pixels wide, the text starts at 40 - 16 =
        // 24. The character at offset 3 then starts at 24 + 24 = 48.
        const int textStart =
            caretX - metrics.horizontalAdvance(text.left(Line()->cursorPosition()));
        // Past the last character there is nothing to measure, so the width is held at 1.
        const QRect rect(textStart + metrics.horizontalAdvance(text.left(Clamped(offset))),
                         caret.top(), std::max(1, metrics.horizontalAdvance(text.mid(offset, 1))),
                         caret.height());
        return rect.translated(Line()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Line()->cursorPositionAt(Line()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {} // the line shows the whole number
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, {});
    }
    // An empty range at the offset makes the replacement a pure insertion.
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        QString changed = Line()->text();
        const int start = Clamped(startOffset);
        // A range whose end lies before its start counts as empty, so the text goes in at the
        // start. Replacing offsets 1 to 2 of "125" with "7" gives "175".
        changed.replace(start, std::max(Clamped(endOffset) - start, 0), text);
        // Setting the text bypasses the key filter and the range: a number beyond the limits stays
        // until the focus leaves the box. It also drops the undo history, and the text change
        // leads TSpinEdit to announce a new number.
        Line()->setText(changed);
    }

private:
    TSpinEdit* Spin() const { return static_cast<TSpinEdit*>(widget()); }
    QLineEdit* Line() const {
        // The spin box's lineEdit() is protected, so the line is looked up as its child. Searching
        // direct children only keeps out line edits nested deeper.
        return Spin()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // The upper bound is the place after the last character, a valid caret position.
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

} // namespace

// The TSpinEdit constructor installs this. The name compared is the one Q_OBJECT records, so
// renaming the class means changing the string too; otherwise Qt falls back on its own spin box
// interface. The match is also what makes the unchecked cast below hold.
QAccessibleInterface* SpinEditAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("TSpinEdit"))
        return nullptr;
    return new TSpinEditAccessible(static_cast<TSpinEdit*>(object));
}
