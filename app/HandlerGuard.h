// SPDX-License-Identifier: MIT
#pragma once
// Where Qt calls into a handler: a failed file step ends the handler and shows
// the application error box; no exception crosses Qt's own frames.

#include <exception>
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

// A slot for connect(): runs (form->*handler)(sender) under the guard.
template <class Form>
auto GuardedHandler(Form* form, void (Form::*handler)(QObject*), QObject* sender) {
    return [form, handler, sender] { RunGuarded(form, [&] { (form->*handler)(sender); }); };
}
