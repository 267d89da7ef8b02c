// SPDX-License-Identifier: MIT
#include "app/widgets/SpinEdit.h"

#include "app/widgets/SpinEditAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

namespace {

// Digits, signs and the decimal separator may be typed, and so may control
// characters (backspace, the clipboard's shortcuts) except Enter.
bool IsTypeable(QChar c) {
    if (c.unicode() < 32)
        return c != QChar('\r');
    return (c >= QChar('0') && c <= QChar('9')) || c == QChar('+') || c == QChar('-') ||
           QString(c) == QLocale().decimalPoint();
}

} // namespace

TSpinEdit::TSpinEdit(int minValue, int maxValue, int value, QWidget* parent)
    : QAbstractSpinBox(parent), minValue_(minValue), maxValue_(maxValue),
      announcedValue_(minValue) {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(SpinEditAccessible);
    SetValue(value);
    announcedValue_ = Value();
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::AnnounceValue);
}

int TSpinEdit::Value() const {
    bool converted = false;
    const int value = text().toInt(&converted, 10);
    return converted ? value : minValue_;
}

void TSpinEdit::SetValue(int value) {
    lineEdit()->setText(QString::number(std::clamp(value, minValue_, maxValue_)));
}

void TSpinEdit::AnnounceValue() {
    if (Value() == announcedValue_)
        return;
    announcedValue_ = Value();
    QAccessibleValueChangeEvent changed(this, announcedValue_);
    QAccessible::updateAccessibility(&changed);
}

void TSpinEdit::ClampToRange() {
    bool converted = false;
    const int value = text().toInt(&converted, 10);
    if (converted && (value < minValue_ || value > maxValue_))
        SetValue(value);
}

void TSpinEdit::stepBy(int steps) {
    const long long stepped = static_cast<long long>(Value()) + steps;
    SetValue(static_cast<int>(std::clamp<long long>(stepped, minValue_, maxValue_)));
    selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (Value() < maxValue_)
        enabled |= StepUpEnabled;
    if (Value() > minValue_)
        enabled |= StepDownEnabled;
    return enabled;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (!typed.isEmpty() && !std::all_of(typed.begin(), typed.end(), IsTypeable)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    ClampToRange();
    QAbstractSpinBox::focusOutEvent(event);
}

void TSpinEdit::changeEvent(QEvent* event) {
    // The line edit keeps every keystroke for undo until its text is set. A
    // quiz's start disables the box; setting the same text there drops the
    // history, which a day of quizzes would otherwise pile up.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        lineEdit()->setText(lineEdit()->text());
    QAbstractSpinBox::changeEvent(event);
}
