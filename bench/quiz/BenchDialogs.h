// SPDX-License-Identifier: MIT
#pragma once
// Dialogs that never wait for a user: every file dialog chooses one fixed
// file, every question is answered Yes, notices are counted. Installed for
// their lifetime.

#include "app/dialogs/Dialogs.h"

class TBenchDialogs : public TDialogs {
public:
    explicit TBenchDialogs(QString fileChoice);
    ~TBenchDialogs() override;
    TBenchDialogs(const TBenchDialogs&) = delete;
    TBenchDialogs& operator=(const TBenchDialogs&) = delete;

    bool Confirm(QWidget* parent, const QString& question) override;
    void Inform(QWidget* parent, const QString& text) override;
    std::optional<QString> Execute(QFileDialog* dialog) override;
    void ShowError(QWidget* parent, const QString& caption, const QString& text) override;

    int Notices = 0;
    int Errors = 0;

private:
    QString fileChoice_;
};
