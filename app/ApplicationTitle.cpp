// SPDX-License-Identifier: MIT
#include "app/ApplicationTitle.h"

#include <QCoreApplication>

QString ApplicationTitle(const QString& programFileName) {
    const QString name = programFileName.mid(programFileName.lastIndexOf('/') + 1);
    // With no dot, indexOf gives -1 and left(-1) keeps the whole name.
    const QString stem = name.left(name.indexOf('.'));
    // A name such as ".bin" has an empty stem, and front() needs a character.
    if (stem.isEmpty())
        return stem;
    return stem.front() + stem.mid(1).toLower();
}

QString ApplicationTitle() {
    return ApplicationTitle(QCoreApplication::applicationFilePath());
}
