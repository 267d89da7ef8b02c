// SPDX-License-Identifier: MIT
#include "app/DesktopIdentity.h"

#include <QGuiApplication>

#include <string_view>

namespace {

// Qt's X11 platform reads -name with one dash or two.
bool NamesInstance(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "-name" || std::string_view(argv[i]) == "--name")
            return true;
    return false;
}

} // namespace

TArgumentsNamingWindow::TArgumentsNamingWindow(int argc, char* argv[])
    : Arguments(argv, argv + argc) {
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME") && !NamesInstance(argc, argv)) {
        Arguments.push_back(InstanceOption.data());
        Arguments.push_back(InstanceName.data());
    }
    ArgumentCount = static_cast<int>(Arguments.size());
    Arguments.push_back(nullptr);
}

void NameDesktopFile() {
    // On Wayland this is the app_id.
    QGuiApplication::setDesktopFileName(DesktopFileName);
}
