// SPDX-License-Identifier: MIT
#include "tests/faults/KilledSave.h"

#include <QProcess>
#include <QThread>

// Starts the loop on the target, waits up to ten seconds for its first output, sleeps the given
// time and kills it. A loop that exited by itself is reported with its error output.
QString KillSavingLoopAfter(const QString& target, unsigned long microseconds) {
    QProcess saver;
    saver.start(LEXICRAM_SAVE_LOOP, {target});
    if (!saver.waitForReadyRead(10000))
        return "the saving loop did not start: " + saver.errorString();
    QThread::usleep(microseconds);
    saver.kill();
    if (!saver.waitForFinished(10000))
        return "the saving loop did not end when killed";
    if (saver.exitStatus() != QProcess::CrashExit)
        return "the saving loop ended before it was killed: " +
               QString::fromLocal8Bit(saver.readAllStandardError());
    return {};
}
