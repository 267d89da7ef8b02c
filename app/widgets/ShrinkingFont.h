// SPDX-License-Identifier: MIT
#pragma once
// Text on a label of fixed size: the font shrinks until the wrapped text fits.

class QLabel;
class QString;

// Shows text in label at the largest pixel height, from largestPixelSize
// down, at which the word-wrapped text fits the label. When it had to shrink,
// the label's tooltip carries the whole text as well.
void ShowWithFontShrunkToFit(QLabel* label, const QString& text, int largestPixelSize);
