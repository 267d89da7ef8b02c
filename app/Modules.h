#pragma once
// The program's own modules (the cue player, the chart's drawing), loaded at
// their first use so that starting the program never waits for them.

#include <QtGlobal>

// The entry point `entryName` of the module `moduleName`, looked for beside
// the program, in the installed module folder, then in the build tree; null
// when no module of that name loads or has that entry.
QFunctionPointer ResolveModuleEntry(const char* moduleName, const char* entryName);
