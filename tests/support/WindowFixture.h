// SPDX-License-Identifier: MIT
#pragma once
// The main window with its seams in place: cues recorded, dialogs scripted.

#include "app/Unit1.h"
#include "tests/support/TestSupport.h"

#include <memory>

// The seams are members before the window: they are installed while it is
// built, and still catch its close cue while it is destroyed. A test that
// watches more than the recorder and the script does passes its own
// subclasses.
template <class CueRecorder = TRecordingCuePlayer, class DialogScript = TScriptedDialogs>
struct TTestWindow {
    CueRecorder Cues;
    DialogScript Dialogs;
    TForm1 Form;
};

// For a test class: a new window for every test, opened in init() and closed
// in cleanup().
template <class Window = TTestWindow<>> struct TWindowFixtureOf {
    void OpenWindow() {
        window = std::make_unique<Window>();
        cues = &window->Cues;
        dialogs = &window->Dialogs;
        form = &window->Form;
    }
    void CloseWindow() {
        form = nullptr;
        dialogs = nullptr;
        cues = nullptr;
        window.reset();
    }

    std::unique_ptr<Window> window;
    decltype(Window::Cues)* cues = nullptr;
    decltype(Window::Dialogs)* dialogs = nullptr;
    TForm1* form = nullptr;
};

using TWindowFixture = TWindowFixtureOf<>;
