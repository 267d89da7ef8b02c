// SPDX-License-Identifier: MIT
#pragma once
// Screen readers tell a window from a panel by its accessible role, and
// announce a window's caption as it is activated. Qt gives the role of a
// window only to its own main window and dialog classes; a plain widget shown
// as a window is told to them as a panel.
//
// A page control's stack of pages is told to them as a layered pane, which a
// reader names, unnamed, each time the focus enters a page; it means nothing
// to the user, who has just heard the page's tab.

class QWidget;

// Makes the main window, and every later window of its class, a window to
// screen readers, named by its caption. Call it first as the window is built.
void AnnounceAsWindow(QWidget& mainWindow);
// Tells every page control's stack of pages to screen readers as a mere
// filler, which they pass over in silence, as they do the pages themselves.
// Call it before the first page control is shown.
void SilencePageStacks();
