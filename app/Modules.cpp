/*
 * Finds a module's entry point by trying the candidate folders in turn, so a copy in an earlier
 * folder wins.
 */
#include "app/Modules.h"

#include <QCoreApplication>
#include <QLibrary>

QStringList ModuleFolders(const QString& programFolder) {
    return {programFolder, programFolder + '/' + LEXICRAM_MODULE_DIR_FROM_PROGRAM,
            LEXICRAM_INSTALLED_MODULE_DIR, LEXICRAM_BUILD_MODULE_DIR};
}

QFunctionPointer ResolveModuleEntry(const char* moduleName, const char* entryName) {
    for (const QString& folder : ModuleFolders(QCoreApplication::applicationDirPath())) {
        // Destroying a QLibrary does not unload the library, so the returned entry stays callable.
        QLibrary module(folder + '/' + moduleName);
        if (const QFunctionPointer entry = module.resolve(entryName))
            return entry;
    }
    return nullptr;
}
