#include "app/Modules.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

QFunctionPointer ResolveModuleEntry(const char* moduleName, const char* entryName) {
    const QStringList folders{QCoreApplication::applicationDirPath(), LEXICRAM_INSTALLED_MODULE_DIR,
                              LEXICRAM_BUILD_MODULE_DIR};
    for (const QString& folder : folders) {
        QLibrary module(folder + '/' + moduleName);
        if (const QFunctionPointer entry = module.resolve(entryName))
            return entry;
    }
    return nullptr;
}
