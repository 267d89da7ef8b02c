// SPDX-License-Identifier: MIT
#pragma once
// Ends a wait in a modal exec() whose scripted step never comes: once the
// time is up it records the awaited step and closes every open modal window,
// so that exec() returns and the test fails with a message naming the step.

#include <QObject>
#include <QString>
#include <QTimer>

class TModalWatchdog : public QObject {
public:
    // The time each step may take; longer under the sanitizers, which slow
    // every dialog down.
    static int DefaultMilliseconds();

    explicit TModalWatchdog(int milliseconds = DefaultMilliseconds());

    // Starts the clock again for the named step.
    void Expect(const QString& step);
    void Stop();

    // Why the watchdog closed the modal windows; empty while it has not.
    QString Failure() const { return Failed; }

private:
    void CloseModalWindows();

    int Milliseconds;
    QString Step;
    QString Failed;
    QTimer Timer;
};
