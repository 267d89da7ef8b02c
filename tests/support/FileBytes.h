// SPDX-License-Identifier: MIT
#pragma once
// A file's whole content, for the tests' fixtures and checks.

#include <QByteArray>
#include <QString>

// Writes the bytes as the file's whole content; a fixture that cannot be
// written ends the test run with the file's name.
void WriteFileBytes(const QString& path, const QByteArray& bytes);
// The file's whole content, or a text naming the file when it cannot be
// read, so that a comparison with it fails and shows why.
QByteArray ReadFileBytes(const QString& path);
