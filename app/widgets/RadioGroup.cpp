// SPDX-License-Identifier: MIT
#include "app/widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {
// The items' place inside the group's frame, in pixels.
constexpr int ButtonIndent = 6;
constexpr int ButtonRightGap = 2;
} // namespace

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
        const int previous = std::exchange(selected_, index);
        if (!selectingInCode_)
            emit itemSelected(index, previous);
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

QSize TRadioGroup::sizeHint() const {
    QSize hint = QGroupBox::sizeHint();
    const int across = width() - contentsRect().width() + ButtonIndent + ButtonRightGap;
    const int down = height() - contentsRect().height();
    const QList<QAbstractButton*> all = buttons_->buttons();
    int rowHeight = 0;
    for (QAbstractButton* button : all) {
        hint.setWidth(std::max(hint.width(), button->sizeHint().width() + across));
        // A row shows its item's indicator and text whole; the button's own
        // margins may be cut.
        rowHeight =
            std::max({rowHeight, button->fontMetrics().height(),
                      style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, button)});
    }
    hint.setHeight(std::max(hint.height(), down + rowHeight * static_cast<int>(all.size())));
    return hint;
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
        all[row]->setGeometry(area.left() + ButtonIndent, area.top() + row * rowHeight,
                              area.width() - ButtonIndent - ButtonRightGap, rowHeight);
}
