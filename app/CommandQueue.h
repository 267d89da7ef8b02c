// SPDX-License-Identifier: MIT
#pragma once
// The one line that everything coming to the window while a command runs
// waits in, whatever its channel: a click raised on a timer (an
// accessibility action's press), the keyboard's and the mouse's input, and
// the window manager's close. Each takes its turn after the command, in the
// order it came; what comes during a turn waits behind the turns before it.
//
// The keyboard and the mouse are held here, not by the platform: a wait that
// left them to the platform (a nested event loop that excludes user input)
// would let a later click on a timer overtake them, and on X11 it holds back
// the window manager's close with them.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>

class QEvent;

class TCommandQueue : public QObject {
public:
    static TCommandQueue& Instance();

    bool CommandRuns() const { return running_; }
    // Runs the command of one of the window's controls; once it has ended,
    // the turns that came meanwhile are taken, unless it runs in a turn itself.
    void Run(QWidget* window, const std::function<void()>& command);
    // A turn taken after the command running and the turns before it.
    void Add(std::function<void()> turn);
    // The window's close, carried out in its turn.
    void AddClose(QWidget* window);

    // From the window's close on, nothing of the window's starts: its input
    // is dropped and what waits is never taken.
    void MarkClosing(QWidget* window) { closing_ = window; }
    bool IsClosing(const QWidget* window) const { return closing_ && closing_ == window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TTurn {
        std::function<void()> Take;
        // A close waits on through a modal box that opens before its turn,
        // which drops the presses and the input.
        bool OutlivesModalBox = false;
    };

    void TakeTurns();
    // The window's own input (its window system window's), or input for a
    // control of it (input method text).
    bool IsInputOfHeldWindow(QObject* watched, const QEvent* event) const;
    void Hold(QObject* receiver, const QEvent* event);

    bool running_ = false;
    bool takingTurns_ = false;
    QPointer<QWidget> held_;            // the window whose input waits
    QPointer<QWidget> closing_;         // the window whose close has begun
    const QEvent* replaying_ = nullptr; // held input sent again, in its turn
    std::deque<TTurn> turns_;
};
