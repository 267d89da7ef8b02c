// SPDX-License-Identifier: MIT
#include "app/window/PaintingHold.h"

#include <QCoreApplication>
#include <QEvent>

// The window paints what has changed when it gets an update request; the
// hold keeps those requests back and passes one on at its end. A command
// that runs to its end without an event loop costs nothing more.
TPaintingHold::TPaintingHold(QWidget* window) : window_(window) {
    if (window_)
        window_->installEventFilter(this);
}

TPaintingHold::~TPaintingHold() {
    if (!window_)
        return;
    window_->removeEventFilter(this);
    if (paintDue_)
        QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
}

bool TPaintingHold::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest)
        return QObject::eventFilter(watched, event);
    paintDue_ = true;
    return true;
}
