// SPDX-License-Identifier: MIT
#pragma once
// A file's whole content and a folder's entries, for the tests' fixtures and
// checks, and a path in the form the word store takes it.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

// Writes the bytes as the file's whole content; a fixture that cannot be
// written ends the test run with the file's name.
void WriteFileBytes(const QString& path, const QByteArray& bytes);
// The file's whole content, or a text naming the file when it cannot be
// read, so that a comparison with it fails and shows why.
QByteArray ReadFileBytes(const QString& path);
// The path in the file system's own bytes.
std::string NativeName(const QString& path);
// Every entry of the folder, hidden ones included, sorted by name.
QStringList FolderEntries(const QString& folder);
