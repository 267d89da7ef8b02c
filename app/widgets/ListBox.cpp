// SPDX-License-Identifier: MIT
#include "app/widgets/ListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

// Emits Click after the base class has handled the input, so listeners see the new selection. A
// press counts on any item, even one already selected; a key counts only if the selected row
// changes.
void TListBox::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    if (itemAt(event->position().toPoint()))
        emit Click();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = SelectedRow(*this);
    QListWidget::keyPressEvent(event);
    if (SelectedRow(*this) != before)
        emit Click();
}

int SelectedRow(const QListWidget& list) {
    const auto selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}
