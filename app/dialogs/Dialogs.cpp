// SPDX-License-Identifier: MIT
#include "app/dialogs/Dialogs.h"

#include "app/dialogs/MessageBoxes.h"

namespace {
TDialogs* installedDialogs = nullptr;
} // namespace

TDialogs& Dialogs() {
    // Built on the first call, even when a replacement is installed, and then shared by later
    // calls.
    static TMessageBoxes messageBoxes;
    return installedDialogs ? *installedDialogs : messageBoxes;
}

void SetDialogs(TDialogs* dialogs) {
    installedDialogs = dialogs;
}
