// SPDX-License-Identifier: MIT
#include "app/ApplicationSetup.h"

#include "app/ApplicationTitle.h"
#include "app/DesktopIdentity.h"
#include "app/text/ListEncoding.h"
#include "app/widgets/Fonts.h"
#include "app/widgets/Pictures.h"

#include <QApplication>

void SetUpApplication() {
    // Only the name: a display name would be appended to the window's caption.
    QApplication::setApplicationName(ApplicationTitle());
    NameDesktopFile();
    QApplication::setWindowIcon(MainIcon());
    QApplication::setFont(WindowFont());
    // The run stores its text in the page of the system's language.
    RunCodePage();
}
