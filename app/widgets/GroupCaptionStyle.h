// SPDX-License-Identifier: MIT
#pragma once
// The application's style, with a group box's caption moved in from the left.

#include <QProxyStyle>

class TGroupCaptionStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit TGroupCaptionStyle(int captionIndent);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;

private:
    int captionIndent_;
};
