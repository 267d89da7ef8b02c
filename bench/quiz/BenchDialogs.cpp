// SPDX-License-Identifier: MIT
#include "bench/quiz/BenchDialogs.h"

#include <cstdio>

// Answers the program's dialogs at once while registered through SetDialogs, and counts notices
// and errors for the benchmarks to check.
TBenchDialogs::TBenchDialogs(QString fileChoice) : fileChoice_(std::move(fileChoice)) {
    SetDialogs(this);
}

TBenchDialogs::~TBenchDialogs() {
    SetDialogs(nullptr);
}

bool TBenchDialogs::Confirm(QWidget*, const QString&) {
    return true;
}

void TBenchDialogs::Inform(QWidget*, const QString&) {
    ++Notices;
}

std::optional<QString> TBenchDialogs::Execute(QFileDialog*) {
    return fileChoice_;
}

void TBenchDialogs::ShowError(QWidget*, const QString&, const QString& text) {
    ++Errors;
    // Goes to stderr, keeping stdout for the results.
    std::fprintf(stderr, "error box: %s\n", qPrintable(text));
}
