// SPDX-License-Identifier: MIT
#include "bench/window/PaintWatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

TPaintWatch::TPaintWatch(QWidget* widget) : QObject(widget) {
    widget->installEventFilter(this);
}

bool TPaintWatch::WaitForPaint(int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    // A paint seen since the last Reset() ends the wait at once. processEvents returns when
    // nothing is pending, so the loop polls and checks the time after each pass.
    while (!painted_ && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return painted_;
}

bool TPaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint)
        painted_ = true;
    return QObject::eventFilter(watched, event);
}
