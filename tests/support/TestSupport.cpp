// SPDX-License-Identifier: MIT
#include "tests/support/TestSupport.h"

#include <QCoreApplication>

#include <cstdio>

TRecordingCuePlayer::TRecordingCuePlayer() {
    SetCuePlayer(this);
}
TRecordingCuePlayer::~TRecordingCuePlayer() {
    SetCuePlayer(nullptr);
}

void TRecordingCuePlayer::Play(const QString& name, int mode) {
    Cues.push_back({name, mode});
}

QStringList TRecordingCuePlayer::Names() const {
    QStringList names;
    for (const auto& cue : Cues)
        names << cue.Name;
    return names;
}

TSilentCuePlayer::TSilentCuePlayer() {
    SetCuePlayer(this);
}
TSilentCuePlayer::~TSilentCuePlayer() {
    SetCuePlayer(nullptr);
}

void TSilentCuePlayer::Play(const QString&, int) {
    ++Played;
}

TAnsweringDialogs::TAnsweringDialogs() {
    SetDialogs(this);
}
TAnsweringDialogs::~TAnsweringDialogs() {
    SetDialogs(nullptr);
}

bool TAnsweringDialogs::Confirm(QWidget*, const QString&) {
    return true;
}

void TAnsweringDialogs::Inform(QWidget*, const QString&) {
    ++Notices;
}

std::optional<QString> TAnsweringDialogs::Execute(QFileDialog*) {
    // An empty FileChoice is still returned as a chosen name, not as a cancel.
    return FileChoice;
}

void TAnsweringDialogs::ShowError(QWidget*, const QString&, const QString& text) {
    ++Errors;
    std::fprintf(stderr, "error box: %s\n", qPrintable(text));
}

TScriptedDialogs::TScriptedDialogs() {
    SetDialogs(this);
}
TScriptedDialogs::~TScriptedDialogs() {
    SetDialogs(nullptr);
}

bool TScriptedDialogs::Confirm(QWidget*, const QString& question) {
    // Recorded even when no answer is left, so a test can find the unexpected question.
    Questions << question;
    if (Answers.empty())
        return false;
    const bool answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void TScriptedDialogs::Inform(QWidget*, const QString& text) {
    Notices << text;
}

std::optional<QString> TScriptedDialogs::Execute(QFileDialog* dialog) {
    DialogsShown.push_back(dialog);
    // Each dialog uses up one entry: with {"a.lst", ""} the first call returns "a.lst", the second
    // cancels, and so does any later one.
    const QString choice = FileChoices.isEmpty() ? QString() : FileChoices.takeFirst();
    if (choice.isEmpty())
        return std::nullopt;
    return choice;
}

void TScriptedDialogs::ShowError(QWidget*, const QString& caption, const QString& text) {
    ErrorCaptions << caption;
    Errors << text;
}

void ProcessPendingEvents() {
    // processEvents() alone can leave deferred deletes waiting when no event loop is running, so
    // they are sent explicitly. One posted during the next line may wait for another call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
