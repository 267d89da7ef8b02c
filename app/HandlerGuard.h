// SPDX-License-Identifier: MIT
#pragma once
// Where Qt calls into a handler: a failed file step ends the handler and shows
// the application error box; no exception crosses Qt's own frames. And one
// command runs at a time, however its press arrives (the keyboard, the mouse,
// a click raised on a timer by an accessibility action, the window's close),
// and what comes during a command takes its turn after it, in the order it
// came.

#include <exception>
#include <functional>
#include <string>
#include <utility>

class QObject;
class QWidget;

// The application error box for a failure's message (full stop added by the
// rule of the error box, the application's title as caption).
void ShowApplicationError(QWidget* parent, const char* message);

template <class Handler> void RunGuarded(QWidget* parent, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& failure) {
        ShowApplicationError(parent, failure.what());
    }
}

// Runs the command that a press of the window's control raised, under the
// guard; returns whether it ran now. A press that comes while another command
// runs waits until that command and what came before it have run, and then
// does nothing if its control is no longer enabled and on screen. A press of
// a control outside the modal box on show is refused, as the box refuses the
// keyboard's and the mouse's; so is a press once the window is closing.
bool RunCommand(QWidget* window, QWidget* control, std::function<void()> command);

// Runs the window's close as a command, from its closeEvent; returns whether
// the window may close now. A close that comes while a command runs waits for
// its turn, as a press does, and is then carried out; once the close has
// begun, nothing of the window's starts.
bool RunClose(QWidget* window, std::function<void()> close);

// A slot for connect(): a press of the control runs (form->*handler)(control)
// as a command.
template <class Form>
auto GuardedHandler(Form* form, void (Form::*handler)(QObject*), QWidget* control) {
    return [form, handler, control] {
        RunCommand(form, control, [form, handler, control] { (form->*handler)(control); });
    };
}
