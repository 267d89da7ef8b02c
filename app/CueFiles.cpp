#include "app/CueFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList CueFolders() {
    return {QCoreApplication::applicationDirPath() + "/cues", LEXICRAM_INSTALLED_CUE_DIR};
}

QString FindCueFile(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), name);
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}
