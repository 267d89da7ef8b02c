// SPDX-License-Identifier: MIT
#include "app/widgets/GroupCaptionStyle.h"

// Lets the base style place each sub-control, then shifts only a group box's caption by the indent
// in pixels, keeping its size; a negative indent would move it left.
TGroupCaptionStyle::TGroupCaptionStyle(int captionIndent) : captionIndent_(captionIndent) {}

QRect TGroupCaptionStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                         SubControl subControl, const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control == CC_GroupBox && subControl == SC_GroupBoxLabel)
        rect.translate(captionIndent_, 0);
    return rect;
}
