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
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The paint event starts the frame; the timer fires once the whole
            // window has been painted and its backing store flushed.
            QTimer::singleShot(0, [] { EndProcess(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

void ExitOnFirstPaint(QWidget* window) {
    window->installEventFilter(new TFirstPaintWatch(window));
    QTimer::singleShot(PaintDeadlineMs, [] { EndProcess(3); });
}
