// SPDX-License-Identifier: MIT
#pragma once
// The main window as the quiz and the chart benchmarks drive it: the tests'
// silent cues and answering dialogs, every file dialog choosing the largest
// word list (saved in a scratch folder), and the window shown on one of its
// pages. Form1 is the window for the bench window's lifetime.

#include "tests/support/WindowFixture.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

class TBenchWindow : public TTestWindow<TSilentCuePlayer, TAnsweringDialogs> {
public:
    explicit TBenchWindow(QWidget* TForm1::*page);
    ~TBenchWindow();
    TBenchWindow(const TBenchWindow&) = delete;
    TBenchWindow& operator=(const TBenchWindow&) = delete;

    QTemporaryDir Folder;
};

// The application as the program sets it up, on the offscreen platform unless
// QT_QPA_PLATFORM names another.
std::unique_ptr<QApplication> StartBenchApplication(int& argc, char** argv);
