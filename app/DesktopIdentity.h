// SPDX-License-Identifier: MIT
#pragma once
// How the desktop knows the program's window: by the name of the desktop file
// it is launched from.

#include <string>
#include <vector>

// The desktop file's name without ".desktop": the Wayland app_id, and the
// instance part of the X11 window class, which the desktop file names as its
// StartupWMClass.
inline constexpr char DesktopFileName[] = "org.lexicram.Lexicram";

// The program's arguments for the application object. The X11 platform takes
// WM_CLASS's instance from -name, else from RESOURCE_NAME, else from the
// program file's name; where the user gave neither, "-name" and the desktop
// file's name are added, so that the window class comes from the arguments
// alone and the environment that child programs inherit stays the user's.
// The platforms that know no -name leave it unread.
class TArgumentsNamingWindow {
public:
    TArgumentsNamingWindow(int argc, char* argv[]);
    TArgumentsNamingWindow(const TArgumentsNamingWindow&) = delete;
    TArgumentsNamingWindow& operator=(const TArgumentsNamingWindow&) = delete;

    // Both must outlive the application object, which may take some out.
    int& Count() { return ArgumentCount; }
    char** Values() { return Arguments.data(); }

private:
    std::string InstanceOption = "-name";
    std::string InstanceName = DesktopFileName;
    std::vector<char*> Arguments;
    int ArgumentCount = 0;
};

// Names the desktop file, so that the desktop matches the window to its
// launcher on Wayland. Call it after the application object exists and
// before the first window is created.
void NameDesktopFile();
