#pragma once
// The main window with its cues recorded and its dialogs scripted. A test
// class opens it in init() and closes it in cleanup(), so that every test
// starts from a new window.

#include "app/Unit1.h"
#include "tests/support/TestSupport.h"

#include <memory>

struct TWindowFixture {
    // The seams first: they must be in place before the window is built.
    void OpenWindow() {
        cues = std::make_unique<TRecordingCuePlayer>();
        dialogs = std::make_unique<TScriptedDialogs>();
        form = std::make_unique<TForm1>();
    }
    // The window first, while the seams still catch its close cue.
    void CloseWindow() {
        form.reset();
        dialogs.reset();
        cues.reset();
    }

    std::unique_ptr<TRecordingCuePlayer> cues;
    std::unique_ptr<TScriptedDialogs> dialogs;
    std::unique_ptr<TForm1> form;
};
