// SPDX-License-Identifier: MIT
#pragma once
// A one-line box for a whole number with up and down arrows. Its value is the
// number its text holds; text that is no whole number reads as the minimum.

#include <QAbstractSpinBox>

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What a screen reader reads of a spin box: its number, range and step.
    Q_PROPERTY(int value READ Value WRITE SetValue)
    Q_PROPERTY(int minimum MEMBER minValue_ CONSTANT)
    Q_PROPERTY(int maximum MEMBER maxValue_ CONSTANT)
    Q_PROPERTY(int singleStep READ SingleStep CONSTANT)

public:
    TSpinEdit(int minValue, int maxValue, int value, QWidget* parent = nullptr);

    // The whole number the text holds, or the lowest value when the text does not
    // convert to a signed 32-bit whole number. Not limited to the range.
    int Value() const;
    // Shows the number, brought within the range.
    void SetValue(int value);

    // Brings a number outside the range back to its nearer limit; leaves text
    // that does not convert as it is. Runs whenever the focus leaves the box.
    void ClampToRange();

    static int SingleStep() { return 1; }

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Tells a screen reader the number whenever a change of the text changes it.
    void AnnounceValue();

    int minValue_;
    int maxValue_;
    int announcedValue_;
};
