// SPDX-License-Identifier: MIT
#include "tests/support/ModalWatchdog.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

int TModalWatchdog::DefaultMilliseconds() {
#if defined(__SANITIZE_ADDRESS__)
    return 20000;
#else
    return 5000;
#endif
}

TModalWatchdog::TModalWatchdog(int milliseconds) : Milliseconds(milliseconds) {
    Timer.setSingleShot(true);
    connect(&Timer, &QTimer::timeout, this, [this] {
        Failed = QString("still waiting after %1 s for: %2").arg(Milliseconds / 1000).arg(Step);
        CloseModalWindows();
    });
}

void TModalWatchdog::Expect(const QString& step) {
    Step = step;
    Timer.start(Milliseconds);
}

void TModalWatchdog::Stop() {
    Timer.stop();
}

void TModalWatchdog::CloseModalWindows() {
    // A window closed here leaves the modal stack at once, so the one below
    // it comes next; the bound keeps a window that refuses to close from
    // holding the loop.
    for (int closed = 0; closed < 16; ++closed) {
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }
}
