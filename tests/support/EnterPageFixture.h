// SPDX-License-Identifier: MIT
#pragma once
// The window with the Enter page, its cues recorded and its dialogs scripted,
// on an empty EditTable.

#include "store/WordTable.h"
#include "tests/support/FileBytes.h"
#include "tests/support/WindowFixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

struct TEnterPageFixture : TTestWindow<> {
    TEnterPageFixture();
    ~TEnterPageFixture();

    // Types a word and a definition into the boxes and presses Add Word.
    void AddWord(const QString& word, const QString& definition = QString());
    // Selects a list entry with the mouse.
    void ClickEntry(int row);

    QStringList ListTexts() const;
    int SelectedEntry() const;
    // The definition box's lines joined by LF, every character as typed.
    QString DefinitionShown() const;
    std::string Word(int slot) const;
    std::string Definition(int slot) const;
};
