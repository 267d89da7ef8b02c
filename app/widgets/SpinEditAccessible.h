// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader is told of the spin edit: Qt's spin box interface (its
// number, range and step, its text through the box's line) and, beside it,
// that the text can be edited, as it can. Qt leaves that state out, and a
// screen reader that keeps the text of a box it takes for fixed for a while
// (Orca 48 keeps it two seconds) then says the number from before a digit
// typed in it.

class QAccessibleInterface;
class QObject;
class QString;

// The accessibility factory of TSpinEdit, for QAccessible::installFactory.
QAccessibleInterface* SpinEditAccessible(const QString& className, QObject* object);
