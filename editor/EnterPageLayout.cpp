// SPDX-License-Identifier: MIT
// The Enter page's controls: positions, texts, tab order and events.

#include "app/HandlerGuard.h"
#include "app/Unit1.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/Pictures.h"
#include "app/window/PageControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

// Creates the Enter page's controls at fixed positions, then sets their accessible texts, their
// tab order and their click handlers. The later steps use the pointers stored by the earlier ones,
// so each control has to exist before it is named in a buddy, tab order or connection. The
// handlers work through the same member pointers, which makes this a step to run before any of
// them.
void TForm1::BuildEnterPage() {
    QWidget* page = EnterPage;

    Label1 = MakeLabel(page, "Label1", "Enter Word Here:", {8, 0, 83, 13});
    SizeToText(Label1);

    // The first argument is the starting text; the object name is set separately.
    WordEdit = new QLineEdit("WordEdit", page);
    WordEdit->setObjectName("WordEdit");
    WordEdit->setGeometry(0, 24, 201, 21);
    // QLineEdit stops at 32767 characters by default; with that lifted, the length is limited only
    // in AddWordBtnClick, which encodes the word to fit MaxWordLength.
    WordEdit->setMaxLength(std::numeric_limits<int>::max());

    Label2 = MakeLabel(page, "Label2", "Enter Definition Here:", {8, 56, 101, 13});
    SizeToText(Label2);

    // Enter starts a new line; Tab moves on to the next control.
    DefinitionMemo = MakeMemo(page, "DefinitionMemo", "DefinitionMemo", {0, 72, 201, 89});

    AddWordBtn = MakeButton(page, "AddWordBtn", "Add Word To List", {0, 168, 161, 25});
    DeleteWordBtn = MakeButton(page, "DeleteWordBtn", "Delete Word From List", {0, 192, 161, 25});

    CountLbl = MakeLabel(page, "CountLbl", "Questions: 0 ", {24, 240, 62, 13});
    // This text is only the starting value: ShowCount replaces it and fits the label again after
    // an entry is added or deleted.
    SizeToText(CountLbl);

    clearlistbtn = MakePictureButton(page, "clearlistbtn", "Clear List", {8, 296, 105, 25},
                                     ClearListPicture());
    SaveBtn = MakePictureButton(page, "SaveBtn", "Save List", {8, 320, 105, 25}, SaveListPicture());
    LoadListBtn =
        MakePictureButton(page, "LoadListBtn", "Load List", {8, 344, 105, 25}, LoadListPicture());

    // The TListBox pointer is kept for the connection to its Click signal below.
    auto* listBox = new TListBox(page);
    StringList = listBox;
    StringList->setObjectName("StringList");
    StringList->setGeometry(208, 0, 209, 369);
    StringList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sorting would move entries away from their slots, as entry k must stand for slot k+1 of
    // EditTable.
    StringList->setSortingEnabled(false);
    // An entry wider than the box is cut at its edge; the box never scrolls
    // sideways.
    StringList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringList->setTextElideMode(Qt::ElideNone);

    // What a screen reader says of each control; labels and buttons say their
    // text.
    Label1->setBuddy(WordEdit);
    SetAccessibleTexts(WordEdit, "Word", "The word to add to the list");
    Label2->setBuddy(DefinitionMemo);
    SetAccessibleTexts(DefinitionMemo, "Definition", "The definition of the word to add");
    SetAccessibleTexts(CountLbl, {}, "How many words the list holds");
    SetAccessibleTexts(StringList, "Word list",
                       "The words of the list; select one to see its definition");

    // Delete Word comes before Add Word, and Clear List after Load List.
    QWidget* const tabOrder[] = {StringList, WordEdit, DefinitionMemo, DeleteWordBtn,
                                 AddWordBtn, SaveBtn,  LoadListBtn,    clearlistbtn};
    // Eight controls make seven pairs. Qt places the second of a pair right after the first, so
    // the pairs are linked from the front to form one chain.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The handlers take a QObject* while clicked carries a bool, so they are wrapped rather than
    // connected directly.
    connect(AddWordBtn, &QPushButton::clicked, this,
            GuardedHandler(this, &TForm1::AddWordBtnClick, AddWordBtn));
    connect(DeleteWordBtn, &QPushButton::clicked, this,
            GuardedHandler(this, &TForm1::DeleteWordBtnClick, DeleteWordBtn));
    connect(listBox, &TListBox::Click, this,
            GuardedHandler(this, &TForm1::StringListClick, StringList));
    connect(SaveBtn, &QPushButton::clicked, this,
            GuardedHandler(this, &TForm1::SaveBtnClick, SaveBtn));
    connect(LoadListBtn, &QPushButton::clicked, this,
            GuardedHandler(this, &TForm1::LoadListBtnClick, LoadListBtn));
    connect(clearlistbtn, &QPushButton::clicked, this,
            GuardedHandler(this, &TForm1::clearlistbtnClick, clearlistbtn));
}
