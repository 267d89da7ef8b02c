#pragma once
// The window with the Enter page, its cues recorded and its dialogs scripted,
// on an empty EditTable.

#include "app/Unit1.h"
#include "store/WordTable.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

struct TEnterPageFixture {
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

    // Seams first: they must be in place before the window is built.
    TRecordingCuePlayer Player;
    TScriptedDialogs Boxes;
    TForm1 Form;
};
