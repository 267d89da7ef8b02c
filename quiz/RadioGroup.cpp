#include "quiz/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    for (int index = 0; index < items.size(); ++index)
        buttons_->addButton(new QRadioButton(items[index], this), index);
    // A button is toggled on by the user's click or arrow key, or by
    // SetItemIndex; only the user's choice of another item raises the event.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (!checked)
            return;
        // The Tab key enters the group at its selected item.
        setFocusProxy(buttons_->button(index));
        if (!selectingInCode_)
            emit itemSelected();
    });
    PlaceButtons();
}

int TRadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    QAbstractButton* button = buttons_->button(index);
    if (!button)
        return;
    selectingInCode_ = true;
    button->setChecked(true);
    selectingInCode_ = false;
}

QStringList TRadioGroup::Items() const {
    QStringList items;
    for (QAbstractButton* button : buttons_->buttons())
        items << button->text();
    return items;
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    PlaceButtons();
}

// One column: the items share the space below the caption evenly.
void TRadioGroup::PlaceButtons() {
    const QList<QAbstractButton*> all = buttons_->buttons();
    if (all.isEmpty())
        return;
    const QRect area = contentsRect();
    const int rowHeight = area.height() / static_cast<int>(all.size());
    for (int row = 0; row < all.size(); ++row)
        all[row]->setGeometry(area.left() + 6, area.top() + row * rowHeight, area.width() - 8,
                              rowHeight);
}
