// SPDX-License-Identifier: MIT
#pragma once
// The controls the pages are built from, each named and placed at a fixed
// geometry in pixels.

#include <QPixmap>
#include <QRect>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// A push button that reacts to Enter only while it has the focus.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry);
// The same with a picture beside its caption, shown at the picture's own size.
QPushButton* MakePictureButton(QWidget* parent, const char* name, const QString& caption,
                               const QRect& geometry, const QPixmap& picture);
// A label showing its caption as plain text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
// Sizes a label to its text, as every label that shows a caption or a count
// does: it keeps its place and height, and widens where the font needs more
// room than the layout gives. It never narrows, so it is never smaller than
// laid out and a shorter count does not shrink it.
void SizeToText(QLabel* label);
// A multi-line box that wraps words, takes Enter as a new line and Tab as a
// move to the next control, and shows no scroll bars.
QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const QString& text,
                         const QRect& geometry);
// What a screen reader says of a control. An empty name leaves the control's
// own (a label's or a button's text, which then follows it).
void SetAccessibleTexts(QWidget* control, const QString& name, const QString& description = {});
