// SPDX-License-Identifier: MIT
#pragma once
// The file dialogs' name field completes what is typed from the folder's
// entries in a popup list. Left to itself, that popup can outlive its dialog:
// it is shown again when a folder finishes loading, even after the dialog has
// closed, and then stays on screen holding the mouse and the keyboard. It also
// takes Return for itself while it shows, so that the dialog stays open, and
// the dialog prefers an entry its file list selected while the name was being
// typed (a folder on the way, say) to the name in the field.

class QFileDialog;

// Ties the completion of the dialog's name field to the dialog being on
// screen, and makes Return and Enter in the name field choose the name it
// holds on the first press, the popup showing or not: the name as typed, or
// the completion picked with the arrow keys or the mouse, which the field
// then shows.
void KeepNameCompletionInsideDialog(QFileDialog* dialog);
