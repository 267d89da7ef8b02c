#pragma once
// The program's own modules (the cue player, the chart's drawing), loaded at
// their first use so that starting the program never waits for them.

#include <QStringList>
#include <QtGlobal>

// Where the modules are looked for, in order: beside the program, in the
// module folder of the tree the program is installed in (found from the
// program's own folder, so an installed tree may be moved), in the folder
// the build installs to, then in the build tree.
QStringList ModuleFolders(const QString& programFolder);

// The entry point `entryName` of the module `moduleName`, from the first of
// the running program's module folders where it loads; null when no module
// of that name loads or has that entry.
QFunctionPointer ResolveModuleEntry(const char* moduleName, const char* entryName);
