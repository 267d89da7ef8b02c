// SPDX-License-Identifier: MIT
#include "app/window/PageFitting.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

#include <algorithm>

namespace {

// Buttons inside a group box are placed by it; the box fits them instead.
bool IsPlacedByItsGroup(const QWidget* control) {
    return qobject_cast<const QAbstractButton*>(control) &&
           qobject_cast<const QGroupBox*>(control->parentWidget());
}

void GrowToText(QWidget* control) {
    control->ensurePolished();
    const QSize hint = control->sizeHint();
    QSize size = control->size();
    size.setWidth(std::max(size.width(), hint.width()));
    // A label's text and a group's items need their height; a button draws
    // its text inside its own frame, whatever its height.
    if (!qobject_cast<QAbstractButton*>(control))
        size.setHeight(std::max(size.height(), hint.height()));
    if (size != control->size())
        control->resize(size);
}

// The smallest page that holds every control of the page.
QSize ControlsExtent(const QWidget* page) {
    QRect extent;
    for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isHidden() || !control->testAttribute(Qt::WA_WState_ExplicitShowHide))
            extent |= control->geometry();
    return {extent.right() + 1, extent.bottom() + 1};
}

} // namespace

bool ShowsTextThatMustFit(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return !label->wordWrap() && !label->text().isEmpty();
    if (qobject_cast<const QGroupBox*>(control))
        return true;
    return qobject_cast<const QAbstractButton*>(control) && !IsPlacedByItsGroup(control);
}

QSize TPageControl::PageSizeAt(const QSize& size) const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(), size);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).size();
}

void FitPagesToTheirTexts(QWidget* window, TPageControl* pages) {
    window->ensurePolished();
    QSize largestPage;
    for (int index = 0; index < pages->count(); ++index) {
        QWidget* page = pages->widget(index);
        for (QWidget* control : page->findChildren<QWidget*>())
            if (ShowsTextThatMustFit(control))
                GrowToText(control);
        largestPage = largestPage.expandedTo(ControlsExtent(page));
    }

    // The page control fills the client area, less the window's margins.
    const QSize client = window->size();
    const QSize shortfall = largestPage - pages->PageSizeAt(client);
    const QSize grown = client + shortfall.expandedTo({0, 0});
    if (grown != client)
        window->resize(grown);
}
