// SPDX-License-Identifier: MIT
#pragma once
// Seams for tests that drive the window: a cue recorder and scripted dialogs.

#include "app/dialogs/Dialogs.h"
#include "app/sound/Cues.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

struct TRecordedCue {
    QString Name;
    int Mode;
    bool operator==(const TRecordedCue&) const = default;
};

// Records every cue instead of playing it; installed for its lifetime.
class TRecordingCuePlayer : public TCuePlayer {
public:
    TRecordingCuePlayer();
    ~TRecordingCuePlayer() override;
    void Play(const QString& name, int mode) override;

    std::vector<TRecordedCue> Cues;
    QStringList Names() const;
};

// Plays nothing and keeps nothing but a count, so that a long run's own
// records do not grow and a benchmark times the program's work, not its
// sounds; installed for its lifetime.
class TSilentCuePlayer : public TCuePlayer {
public:
    TSilentCuePlayer();
    ~TSilentCuePlayer() override;
    void Play(const QString& name, int mode) override;

    long Played = 0;
};

// Dialogs that never wait and keep nothing: every question is answered Yes,
// every file dialog chooses FileChoice, notices and errors are counted (an
// error's text goes to the standard error); installed for its lifetime.
class TAnsweringDialogs : public TDialogs {
public:
    TAnsweringDialogs();
    ~TAnsweringDialogs() override;

    bool Confirm(QWidget* parent, const QString& question) override;
    void Inform(QWidget* parent, const QString& text) override;
    std::optional<QString> Execute(QFileDialog* dialog) override;
    void ShowError(QWidget* parent, const QString& caption, const QString& text) override;

    QString FileChoice;
    int Notices = 0;
    int Errors = 0;
};

// Answers questions and file dialogs from scripts and records every box shown;
// installed for its lifetime. An unscripted question answers No and an
// unscripted file dialog is cancelled.
class TScriptedDialogs : public TDialogs {
public:
    TScriptedDialogs();
    ~TScriptedDialogs() override;

    bool Confirm(QWidget* parent, const QString& question) override;
    void Inform(QWidget* parent, const QString& text) override;
    std::optional<QString> Execute(QFileDialog* dialog) override;
    void ShowError(QWidget* parent, const QString& caption, const QString& text) override;

    std::deque<bool> Answers; // next answers to Confirm
    QStringList FileChoices;  // next file dialog results; an empty name cancels

    QStringList Questions;     // every question asked, in order
    QStringList Notices;       // every information box's text
    QStringList Errors;        // every error box's text
    QStringList ErrorCaptions; // every error box's caption
    std::vector<QFileDialog*> DialogsShown;
};

// Lets every pending event run (deferred deletes included).
void ProcessPendingEvents();
