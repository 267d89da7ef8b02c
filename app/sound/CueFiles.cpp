// SPDX-License-Identifier: MIT
#include "app/sound/CueFiles.h"

#include "app/platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

QStringList CueFolders(const QString& programFolder) {
    // Without this check an empty folder name would give "/cues", at the root of the file system.
    if (programFolder.isEmpty())
        return {};
    return {programFolder + "/cues", programFolder + '/' + LEXICRAM_CUE_DIR_FROM_PROGRAM};
}

QStringList CueFolders() {
    return CueFolders(ProgramFolder());
}

QString FindCueFile(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), name);
        // A directory of that name does not count, and the search goes on to the next folder.
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}
