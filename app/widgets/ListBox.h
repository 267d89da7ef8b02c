// SPDX-License-Identifier: MIT
#pragma once
// The Enter page's list box. It reports the user's own selections, a mouse
// press on an entry or a key that moved the selection, as Click; a selection
// that a command sets reports nothing.

#include <QListWidget>

class TListBox : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The row of the selected entry, counted from 0, or -1 when none is selected.
int SelectedRow(const QListWidget& list);
