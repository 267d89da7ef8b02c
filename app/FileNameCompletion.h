#pragma once
// The file dialogs' name field completes what is typed from the folder's
// entries in a popup list. Left to itself, that popup can outlive its dialog:
// it is shown again when a folder finishes loading, even after the dialog has
// closed, and then stays on screen holding the mouse and the keyboard. It can
// also replace a typed path by the bare name of a highlighted completion as
// Return is pressed, so that the dialog opens that name in its own folder.

class QFileDialog;

// Ties the completion of the dialog's name field to the dialog being on
// screen, and lets Return take a completion only when the user picked one in
// the popup; otherwise Return chooses the name as typed.
void KeepNameCompletionInsideDialog(QFileDialog* dialog);
