// SPDX-License-Identifier: MIT
#pragma once
// The program's real dialogs, the ones in use unless a test installs others:
// Qt message boxes centred on the screen, and file dialogs run modally.

#include "app/dialogs/Dialogs.h"

class TMessageBoxes : public TDialogs {
public:
    bool Confirm(QWidget* parent, const QString& question) override;
    void Inform(QWidget* parent, const QString& text) override;
    std::optional<QString> Execute(QFileDialog* dialog) override;
    void ShowError(QWidget* parent, const QString& caption, const QString& text) override;
};

class QWidget;
// The least width at which a window's caption shows whole in a window
// manager's title bar.
int CaptionWidth(const QWidget& window);
