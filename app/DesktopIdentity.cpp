// SPDX-License-Identifier: MIT
#include "app/DesktopIdentity.h"

#include <QGuiApplication>

void NameDesktopFile() {
    // On Wayland this is the app_id.
    QGuiApplication::setDesktopFileName(DesktopFileName);
    // The X11 platform takes WM_CLASS's class from the application's name,
    // which is its title, and its instance from RESOURCE_NAME (or -name),
    // else from the program file's name, when it creates the first window.
    // A name the user gave stays theirs.
    if (QGuiApplication::platformName() == "xcb" && !qEnvironmentVariableIsSet("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", DesktopFileName);
}
