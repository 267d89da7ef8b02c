// SPDX-License-Identifier: MIT
#include "app/window/PageControls.h"

#include "app/widgets/Pictures.h"

#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

// Builds the pages' widgets in one uniform way: each is created under the given parent, which then
// owns and deletes it, and is returned already named and placed. MakePictureButton adds an icon to
// what MakeButton returns, while SizeToText and SetAccessibleTexts adjust a control that already
// exists.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QPushButton* MakePictureButton(QWidget* parent, const char* name, const QString& caption,
                               const QRect& geometry, const QPixmap& picture) {
    QPushButton* button = MakeButton(parent, name, caption, geometry);
    button->setIcon(SharpIcon(picture));
    // Without this the style's default icon size would apply and shrink a larger picture.
    button->setIconSize(picture.size());
    return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption,
                  const QRect& geometry) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    // The default format guesses, so a caption that looks like HTML would be drawn as markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    return label;
}

void SizeToText(QLabel* label) {
    // A label 80 wide whose text needs 95 becomes 95; one that needs 60 stays at 80.
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const QString& text,
                         const QRect& geometry) {
    auto* memo = new QPlainTextEdit(text, parent);
    memo->setObjectName(name);
    memo->setGeometry(geometry);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word longer than a line is broken inside, since there is no horizontal scroll bar to reach
    // its end.
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
    return memo;
}

void SetAccessibleTexts(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}
