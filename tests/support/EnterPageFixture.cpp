// SPDX-License-Identifier: MIT
#include "tests/support/EnterPageFixture.h"

#include "app/widgets/ListBox.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Drives the Enter page through its widgets, as a user would, and reads results back from the
// widgets or from EditTable. That table is shared by the process, so it is emptied before the
// window shows and again when the fixture goes, which keeps one test's entries out of the next.
TEnterPageFixture::TEnterPageFixture() {
    ClearTable(EditTable);
    Form.show();
    // The start cue is the window's own; tests look at the page's cues only.
    Cues.Cues.clear();
}

TEnterPageFixture::~TEnterPageFixture() {
    ClearTable(EditTable);
}

void TEnterPageFixture::AddWord(const QString& word, const QString& definition) {
    Form.WordEdit->setText(word);
    Form.DefinitionMemo->setPlainText(definition);
    Form.AddWordBtn->click();
}

void TEnterPageFixture::ClickEntry(int row) {
    QListWidget* list = Form.StringList;
    // The rectangle is in viewport coordinates, so the click goes to the viewport; the row must
    // exist.
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
}

QStringList TEnterPageFixture::ListTexts() const {
    QStringList texts;
    for (int row = 0; row < Form.StringList->count(); ++row)
        texts << Form.StringList->item(row)->text();
    return texts;
}

int TEnterPageFixture::SelectedEntry() const {
    return SelectedRow(*Form.StringList);
}

QString TEnterPageFixture::DefinitionShown() const {
    // toPlainText would turn no-break spaces into ordinary ones.
    return Form.DefinitionMemo->document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
}

std::string TEnterPageFixture::Word(int slot) const {
    return GetEntry(EditTable, slot).first;
}

std::string TEnterPageFixture::Definition(int slot) const {
    return GetEntry(EditTable, slot).second;
}
