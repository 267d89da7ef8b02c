// SPDX-License-Identifier: MIT
#pragma once
// The pages keep their controls' fixed places and sizes wherever the style and
// the fonts in use leave room for their texts. Where they draw larger (wider
// radio buttons, taller tabs), a control whose text does not fit grows to its
// text's size, and the window's client area grows until every page shows all
// of its controls.

#include <QTabWidget>

// The window's page control: tabs over a stack of pages, as the style draws
// them.
class TPageControl : public QTabWidget {
public:
    using QTabWidget::QTabWidget;
    // The size each page gets when the page control is `size` large.
    QSize PageSizeAt(const QSize& size) const;
};

// Grows the controls of every page to fit their texts, then the window,
// whose client area the page control fills, as far as its pages need. Call
// once, after the pages are built and before the window is placed.
void FitPagesToTheirTexts(QWidget* window, TPageControl* pages);

// Whether the control shows a text that must fit it whole, and so counts
// for the fitting above: labels that do not wrap, buttons and group boxes.
bool ShowsTextThatMustFit(const QWidget* control);
