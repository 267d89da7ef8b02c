// SPDX-License-Identifier: MIT
#include "app/widgets/Fonts.h"

#include <QStringList>

QFont WindowFont(int pixelHeight) {
    QFont font;
    // Liberation Sans has the metrics of the classic Windows sans-serif faces,
    // so the captions fit the window's fixed sizes; DejaVu Sans is always there.
    font.setFamilies({"Liberation Sans", "DejaVu Sans"});
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}
