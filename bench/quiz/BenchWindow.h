// SPDX-License-Identifier: MIT
#pragma once
// The main window as the quiz and the chart benchmarks drive it: silent cues,
// dialogs that always choose the largest word list, saved in a scratch folder,
// and the window shown on one of its pages. Form1 is the window for the
// bench window's lifetime.

#include "app/Unit1.h"
#include "bench/quiz/BenchDialogs.h"
#include "bench/quiz/SilentCuePlayer.h"

#include <QTemporaryDir>

class TBenchWindow {
public:
    explicit TBenchWindow(QWidget* TForm1::*page);
    ~TBenchWindow();
    TBenchWindow(const TBenchWindow&) = delete;
    TBenchWindow& operator=(const TBenchWindow&) = delete;

    // The seams first: they must be in place before the window is built.
    QTemporaryDir Folder;
    TSilentCuePlayer Silence;
    TBenchDialogs Dialogs;
    TForm1 Form;
};
