// SPDX-License-Identifier: MIT
#include "bench/startup/FirstPaintExit.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int PaintDeadlineMs = 30'000;

void EndProcess(int code) {
    std::fflush(nullptr);
    _exit(code);
}

class TFirstPaintWatch : public QObject {
public:
    TFirstPaintWatch(QObject* parent, std::function<void()> beforeExit)
        : QObject(parent), beforeExit_(std::move(beforeExit)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The paint event starts the frame; the timer fires once the whole
            // window has been painted and its backing store flushed.
            QTimer::singleShot(0, [this] {
                if (beforeExit_)
                    beforeExit_();
                EndProcess(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> beforeExit_;
    bool seen_ = false;
};

} // namespace

void ExitOnFirstPaint(QWidget* window, std::function<void()> beforeExit) {
    window->installEventFilter(new TFirstPaintWatch(window, std::move(beforeExit)));
    QTimer::singleShot(PaintDeadlineMs, [] { EndProcess(3); });
}
