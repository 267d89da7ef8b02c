// SPDX-License-Identifier: MIT
#pragma once
// Where the cue files are, both found from the program's own folder: beside
// the program in the build tree, then in the cue folder of the tree the
// program is installed in (so an installed tree may be moved). Nothing when
// the program's folder is unknown.

#include <QString>
#include <QStringList>

QStringList CueFolders(const QString& programFolder);
// The running program's cue folders.
QStringList CueFolders();

// The full name of the first file called `name` in `folders`, or an empty
// string when none has it.
QString FindCueFile(const QString& name, const QStringList& folders);
