// SPDX-License-Identifier: MIT
#include "app/window/WindowPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

int PlaceOnAxis(int wanted, int length, int areaStart, int areaLength) {
    const int last = areaStart + areaLength - length;
    return std::max(areaStart, std::min(wanted, last));
}

// A standard sizeable frame around a client area, until the window manager
// has said what its frame is.
constexpr QMargins StandardFrame{4, 23, 4, 4};

} // namespace

QPoint PlaceInside(const QRect& available, const QPoint& wanted, const QSize& frameSize) {
    return {PlaceOnAxis(wanted.x(), frameSize.width(), available.x(), available.width()),
            PlaceOnAxis(wanted.y(), frameSize.height(), available.y(), available.height())};
}

void MoveOntoScreen(QWidget* window, const QPoint& wanted) {
    const QScreen* screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    // Asking the platform for the frame of a window not yet shown would keep
    // it from learning the real frame later.
    window->move(
        PlaceInside(screen->availableGeometry(), wanted, window->size().grownBy(StandardFrame)));
}
