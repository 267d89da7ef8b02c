// SPDX-License-Identifier: MIT
#pragma once
// Holds a window's painting while a command runs through several steps: the
// window goes on showing what it showed before, and shows the command's
// finished screen once the hold ends. A synchronous cue in the middle of a
// command lets the window repaint during the sound; without the hold it would
// show the steps done so far beside the ones not yet done.

#include <QObject>
#include <QPointer>
#include <QWidget>

class TPaintingHold : public QObject {
public:
    explicit TPaintingHold(QWidget* window);
    ~TPaintingHold() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    bool paintDue_ = false;
};
