#pragma once
// Holds a window's painting while a command runs through several steps: the
// window goes on showing what it showed before, and shows the command's
// finished screen in one frame once the hold ends. A synchronous cue in the
// middle of a command lets the window repaint during the sound; without the
// hold it would show the steps done so far beside the ones not yet done.

#include <QPointer>
#include <QWidget>

class TPaintingHold {
public:
    explicit TPaintingHold(QWidget* window);
    ~TPaintingHold();
    TPaintingHold(const TPaintingHold&) = delete;
    TPaintingHold& operator=(const TPaintingHold&) = delete;

private:
    QPointer<QWidget> window_;
    bool held_ = false; // false inside another hold of the same window
};
