// SPDX-License-Identifier: MIT
#pragma once
// Tells when a widget has been painted since the watch was last reset.

#include <QObject>

class QWidget;

class TPaintWatch : public QObject {
public:
    explicit TPaintWatch(QWidget* widget);

    void Reset() { painted_ = false; }
    bool Painted() const { return painted_; }

    // Runs the event loop until the widget has painted, at most timeoutMs;
    // true if it did.
    bool WaitForPaint(int timeoutMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool painted_ = false;
};
