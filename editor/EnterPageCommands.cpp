// SPDX-License-Identifier: MIT
// The Enter page's six commands. The list box and EditTable stay in step:
// entry k of the list box stands for slot k+1.

#include "app/Unit1.h"
#include "app/dialogs/Dialogs.h"
#include "app/dialogs/FileDialogs.h"
#include "app/sound/Cues.h"
#include "app/text/ListEncoding.h"
#include "app/widgets/ListBox.h"
#include "app/window/PageControls.h"
#include "editor/DefinitionText.h"
#include "store/WordListFile.h"
#include "store/WordTable.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace {

const QString UnheldCharactersNotice =
    QStringLiteral("The word list file cannot hold these characters: ");

void ShowCount(QLabel* label, int count) {
    label->setText(QStringLiteral("Questions: %1").arg(count));
    SizeToText(label);
}

} // namespace

void TForm1::AddWordBtnClick(QObject*) {
    if (StringList->count() >= MaxEntries)
        return;
    const QString word = WordEdit->text();
    // An entry without a word could not be written to a list file without
    // shifting every entry after it.
    if (word.isEmpty()) {
        QApplication::beep();
        return;
    }
    // What the file cannot hold would be stored as '?' without a word; the
    // boxes keep the text so that the learner can change it.
    const QString definition = DefinitionTextOf(*DefinitionMemo);
    const QStringList unheld = EditListText->CharactersWithoutBytes(word + definition);
    if (!unheld.isEmpty()) {
        Dialogs().Inform(this, UnheldCharactersNotice + unheld.join(' '));
        return;
    }
    // Where a character may take several bytes, the table keeps the whole
    // characters that fit; the list box shows the word as typed.
    const int count = AppendEntry(word, EditListText->EncodeWithin(word, MaxWordLength),
                                  EditListText->EncodeWithin(definition, MaxDefinitionLength));
    StringList->setCurrentRow(count - 1);
    PlayCue(Cue::AddWord, SND_ASYNC);
    ShowCount(CountLbl, count);
}

void TForm1::DeleteWordBtnClick(QObject*) {
    const int row = SelectedRow(*StringList);
    if (row < 0)
        return;
    PlayCue(Cue::DeleteWord, SND_ASYNC);
    RemoveEntryAt(row);
    StringList->setCurrentRow(-1);
    ShowCount(CountLbl, StringList->count());
}

void TForm1::StringListClick(QObject*) {
    const int row = SelectedRow(*StringList);
    if (row < 0)
        return;
    const auto [word, definition] = GetEntry(EditTable, row + 1);
    WordEdit->setText(EditListText->Decode(word));
    ShowDefinition(*DefinitionMemo, definition, *EditListText);
    PlayCue(Cue::SelectEntry, SND_ASYNC);
}

void TForm1::SaveBtnClick(QObject*) {
    if (!Dialogs().Confirm(this, "Do you want to save this list?"))
        return;
    const auto fileName = ExecuteFileDialog(SaveDialog1);
    if (!fileName)
        return;
    SaveWordList(EditTable, FileNameForStore(*fileName));
}

void TForm1::LoadListBtnClick(QObject* Sender) {
    if (Dialogs().Confirm(this, "Do you want to save the current list?"))
        SaveBtnClick(Sender);
    const auto fileName = ExecuteFileDialog(OpenDialog1);
    if (!fileName)
        return;
    ClearEnteredList();
    {
        // Blank word lines leave gaps in the table but add nothing to the list
        // box; closing them, after a load that failed midway too, keeps entry k
        // standing for slot k+1. Whether the list is in UTF-8 shows only once
        // it is read.
        const auto closeGapsAndShowText = qScopeGuard([this] {
            CompactTable(EditTable);
            ShowListInItsEncoding();
        });
        LoadWordList(EditTable, FileNameForStore(*fileName), [this](const std::string& word) {
            StringList->addItem(EditListText->Decode(word));
        });
    }
    PlayCue(Cue::LoadList, SND_ASYNC);
}

void TForm1::clearlistbtnClick(QObject*) {
    if (!Dialogs().Confirm(this, "Are you sure? Current list will not be saved!"))
        return;
    ClearEnteredList();
}

// The list box and EditTable change only together, so that entry k of the box
// always stands for slot k+1.

int TForm1::AppendEntry(const QString& shown, std::string_view word, std::string_view definition) {
    StringList->addItem(shown);
    const int count = StringList->count();
    StoreEntry(EditTable, count, word, definition);
    return count;
}

void TForm1::RemoveEntryAt(int row) {
    const int count = StringList->count();
    delete StringList->takeItem(row);
    RemoveEntry(EditTable, row + 1, count);
}

void TForm1::ClearEnteredList() {
    StringList->clear();
    ClearTable(EditTable);
    EditListText = &RunTextCodec();
}

void TForm1::ShowListInItsEncoding() {
    const TTextCodec& loaded = TextCodecOfLoadedList(EditTable);
    if (&loaded == EditListText)
        return;
    EditListText = &loaded;
    for (int row = 0; row < StringList->count(); ++row)
        StringList->item(row)->setText(EditListText->Decode(GetEntry(EditTable, row + 1).first));
}
