// SPDX-License-Identifier: MIT
#pragma once
// How the desktop knows the program's window: by the name of the desktop file
// it is launched from.

// The desktop file's name without ".desktop": the Wayland app_id, and the
// instance part of the X11 window class, which the desktop file names as its
// StartupWMClass.
inline constexpr char DesktopFileName[] = "org.lexicram.Lexicram";

// Names the desktop file, so that the desktop matches the window to its
// launcher. Call it after the application object exists and before the
// first window is created.
void NameDesktopFile();
