// SPDX-License-Identifier: MIT
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QFile>

// Handles files whole, so that tests compare complete contents; a short write counts as a failure
// just like a failed open.
void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot read " + QFile::encodeName(path) + ">";
    return file.readAll();
}

std::string NativeName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QStringList FolderEntries(const QString& folder) {
    // QDir leaves out broken links and special files such as sockets unless System is given.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
