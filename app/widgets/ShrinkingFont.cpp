// SPDX-License-Identifier: MIT
#include "app/widgets/ShrinkingFont.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

// Measures the wrapped text one pixel size at a time, downwards, and shows it at the first that
// fits. This size ends the search even if the text still overflows.
constexpr int SmallestPixelSize = 8;

bool Fits(const QFont& font, const QRect& area, const QString& text) {
    // Wrapping breaks between words, so one long word can still exceed the width.
    const QRect needed = QFontMetrics(font).boundingRect(area, Qt::TextWordWrap, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

} // namespace

void ShowWithFontShrunkToFit(QLabel* label, const QString& text, int largestPixelSize) {
    const QRect area = label->contentsRect();
    QFont font = label->font();
    int pixelSize = largestPixelSize;
    font.setPixelSize(pixelSize);
    while (pixelSize > SmallestPixelSize && !Fits(font, area, text))
        font.setPixelSize(--pixelSize);
    label->setFont(font);
    label->setText(text);
    label->setToolTip(pixelSize < largestPixelSize ? text : QString());
}
