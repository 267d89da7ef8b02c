// SPDX-License-Identifier: MIT
#include "app/platform/ProgramFolder.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <unistd.h>

QString ProgramFolder() {
    // Not the name the program was started by, which its caller chooses.
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path)
        return {};
    // A program file replaced while it runs reads as "<name> (deleted)"; its
    // folder is still the one it was started from.
    return QFileInfo(QFile::decodeName(QByteArray(path, length))).path();
}
