/*
 * Lists the folders that may hold cues, in order of preference, and returns the first match for a
 * file name along such a list.
 */
#include "app/CueFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList CueFolders(const QString& programFolder) {
    return {programFolder + "/cues", programFolder + '/' + LEXICRAM_CUE_DIR_FROM_PROGRAM,
            LEXICRAM_INSTALLED_CUE_DIR};
}

QStringList CueFolders() {
    return CueFolders(QCoreApplication::applicationDirPath());
}

QString FindCueFile(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), name);
        // A folder of that name is passed over.
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}
