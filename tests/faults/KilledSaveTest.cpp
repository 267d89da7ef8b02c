#include "tests/faults/FileFaultTest.h"

#include "tests/faults/FullLists.h"

#include "store/WordListFile.h"
#include "tests/editor/EnterPageFixture.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <random>

namespace {

constexpr int Kills = 200;
// A full list's save takes a few milliseconds, most of it the flush to disk;
// the kills land anywhere in the first few saves.
constexpr int LongestWaitMicroseconds = 12000;

QByteArray SavedBytes(const QString& path, char letter) {
    SaveWordList(FullList(letter), QFile::encodeName(path).toStdString());
    return ReadFileBytes(path);
}

} // namespace

void TFaultTest::killedSaveLeavesOldOrNewFile() {
    QTemporaryDir references;
    QTemporaryDir folder;
    QVERIFY(references.isValid() && folder.isValid());
    const QByteArray listA = SavedBytes(references.filePath("a.lst"), 'a');
    const QByteArray listB = SavedBytes(references.filePath("b.lst"), 'b');
    const QString target = folder.filePath("list.lst");
    WriteFileBytes(target, listA);

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> wait(0, LongestWaitMicroseconds);
    int killedMidSave = 0;
    int foundB = 0;
    for (int kill = 1; kill <= Kills; ++kill) {
        QProcess saver;
        saver.start(LEXICRAM_SAVE_LOOP, {target});
        QVERIFY2(saver.waitForReadyRead(10000), qPrintable(saver.errorString()));
        QThread::usleep(static_cast<unsigned long>(wait(random)));
        saver.kill();
        QVERIFY(saver.waitForFinished(10000));
        QVERIFY2(saver.exitStatus() == QProcess::CrashExit,
                 saver.readAllStandardError().constData());

        const QByteArray found = ReadFileBytes(target);
        QVERIFY2(found == listA || found == listB,
                 qPrintable(
                     QString("kill %1 left %2 bytes of neither list").arg(kill).arg(found.size())));
        foundB += found == listB;

        // A kill inside a save leaves its unfinished temporary file behind.
        QDir entries(folder.path(), {}, QDir::Name, QDir::Files | QDir::Hidden);
        for (const QString& entry : entries.entryList())
            if (entry != "list.lst") {
                ++killedMidSave;
                QVERIFY(entries.remove(entry));
            }
    }
    qInfo("%d kills: %d inside a save, %d left the second list", Kills, killedMidSave, foundB);
    QVERIFY(killedMidSave > 0);
}
