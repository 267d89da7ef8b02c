// SPDX-License-Identifier: MIT
#pragma once
// A screen reader reads a multi-line box a line at a time, from the line the
// caret is on: as the box takes the focus, it says that line alone. Qt tells
// it the lines as drawn, so a paragraph that wraps is heard only up to its
// first line's end.

class QPlainTextEdit;

// Tells screen readers the box's text a paragraph to a line, so that taking
// the focus reads the whole paragraph at the caret. For a read-only box,
// whose text the user reads but never edits. Call it before the window is
// shown.
void ReadByParagraph(QPlainTextEdit* box);
