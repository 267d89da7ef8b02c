// SPDX-License-Identifier: MIT
#include "app/platform/Modules.h"

#include "app/platform/ProgramFolder.h"

#include <QLibrary>

namespace {

QString& ModuleFolderInUse() {
    static QString folder;
    return folder;
}

} // namespace

QStringList ModuleFolders(const QString& programFolder) {
    // An empty folder would turn the second entry into a path from the file system's root.
    if (programFolder.isEmpty())
        return {};
    return {programFolder, programFolder + '/' + LEXICRAM_MODULE_DIR_FROM_PROGRAM};
}

void UseModuleFolder(const QString& folder) {
    ModuleFolderInUse() = folder;
}

QFunctionPointer ResolveModuleEntry(const char* moduleName, const char* entryName) {
    const QString& folderInUse = ModuleFolderInUse();
    const QStringList folders =
        folderInUse.isEmpty() ? ModuleFolders(ProgramFolder()) : QStringList{folderInUse};
    for (const QString& folder : folders) {
        QLibrary module(folder + '/' + moduleName);
        // resolve() loads the library if needed and gives null on failure, so the next folder is
        // tried. Destroying the QLibrary does not unload it, so the returned pointer stays valid.
        if (const QFunctionPointer entry = module.resolve(entryName))
            return entry;
    }
    return nullptr;
}
