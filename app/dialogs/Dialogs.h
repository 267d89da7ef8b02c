// SPDX-License-Identifier: MIT
#pragma once
// The seam through which handlers ask questions, show notices and run file
// dialogs. The program uses the real Qt boxes; tests install their own.

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

class TDialogs {
public:
    virtual ~TDialogs() = default;

    // The confirmation box: caption "Confirm", question icon, "&Yes"/"&No",
    // Yes the default. True only when the user answered Yes.
    virtual bool Confirm(QWidget* parent, const QString& question) = 0;
    // The information box: caption "Information", one OK button.
    virtual void Inform(QWidget* parent, const QString& text) = 0;
    // Shows a file dialog; the chosen full name, or nothing when cancelled.
    virtual std::optional<QString> Execute(QFileDialog* dialog) = 0;
    // The application error box: stop icon, one OK button.
    virtual void ShowError(QWidget* parent, const QString& caption, const QString& text) = 0;
};

// The dialogs in use: the real ones unless a test installed others.
TDialogs& Dialogs();
// Installs a replacement (nullptr restores the real dialogs).
void SetDialogs(TDialogs* dialogs);
