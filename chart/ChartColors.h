#pragma once
// Windows colour values (0x00BBGGRR) as Qt colours.

#include "chart/Chart.h"

#include <QColor>

inline QColor ToQColor(TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
