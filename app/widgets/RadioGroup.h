// SPDX-License-Identifier: MIT
#pragma once
// A captioned group of radio buttons in one column, one of them selected.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // The selected item's index, or -1 when none is selected.
    int ItemIndex() const;
    // Selects an item without raising itemSelected().
    void SetItemIndex(int index);
    QStringList Items() const;
    // Large enough for the caption and for every item, one below the other.
    QSize sizeHint() const override;

signals:
    // The user selected another item, with the mouse, the keyboard or an
    // accessibility action; `previous` was selected before.
    void itemSelected(int index, int previous);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButtons();

    QButtonGroup* buttons_;
    bool selectingInCode_ = false;
    int selected_ = -1;
};
