#pragma once
// Where the cue files are: beside the program in the build tree, then in the
// installed data folder.

#include <QString>
#include <QStringList>

QStringList CueFolders();

// The full name of the first file called `name` in `folders`, or an empty
// string when none has it.
QString FindCueFile(const QString& name, const QStringList& folders);
