// SPDX-License-Identifier: MIT
#pragma once
// The program's own modules (the cue player, the chart's drawing), loaded at
// their first use so that starting the program never waits for them.

#include <QStringList>
#include <QtGlobal>

#include <type_traits>

// Where the modules are looked for, in order, all found from the program's
// own folder: beside the program (the build tree), then in the module folder
// of the tree the program is installed in (so an installed tree may be
// moved). Nothing when the program's folder is unknown.
QStringList ModuleFolders(const QString& programFolder);

// Makes the modules be looked for in `folder` alone (tests, which run from
// folders of their own); an empty folder restores the program's own folders.
void UseModuleFolder(const QString& folder);

// The entry point `entryName` of the module `moduleName`, from the first of
// the running program's module folders where it loads; null when no module
// of that name loads or has that entry.
QFunctionPointer ResolveModuleEntry(const char* moduleName, const char* entryName);

// The same entry point as the function pointer type it is declared with.
template <class EntryPointer>
EntryPointer ResolveTypedModuleEntry(const char* moduleName, const char* entryName) {
    static_assert(std::is_function_v<std::remove_pointer_t<EntryPointer>>);
    return reinterpret_cast<EntryPointer>(ResolveModuleEntry(moduleName, entryName));
}
