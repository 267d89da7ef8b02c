// SPDX-License-Identifier: MIT
#include "app/Unit1.h"
#include "app/window/HelpText.h"
#include "app/window/PageControls.h"

#include <QPlainTextEdit>

// Fills TabSheet1 with a single read-only box holding the lines of HelpTextLines joined by
// newlines, so an empty entry shows as a blank line.
void TForm1::BuildInformationPage() {
    Memo3 = new QPlainTextEdit(TabSheet1);
    Memo3->setObjectName("Memo3");
    Memo3->setGeometry(0, 0, 417, 369);
    // Read-only, but the caret can be placed and text selected and copied.
    Memo3->setReadOnly(true);
    // Must follow setReadOnly, which sets the interaction flags itself and would drop selection by
    // keyboard.
    Memo3->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo3->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo3->setPlainText(HelpTextLines().join('\n'));
    SetAccessibleTexts(Memo3, "Help", "How to use LEXICRAM");
}
