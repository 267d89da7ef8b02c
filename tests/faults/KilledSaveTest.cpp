// SPDX-License-Identifier: MIT
#include "tests/faults/FaultTestPlaces.h"
#include "tests/support/TestClasses.h"

#include "tests/support/LargestList.h"

#include "store/WordListFile.h"
#include "tests/faults/KilledSave.h"
#include "tests/support/EnterPageFixture.h"
#include "tests/support/FileBytes.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <linux/magic.h>
#include <random>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

constexpr int Kills = 200;
// A full list's save takes a few milliseconds, most of it the flush to disk;
// the kills land anywhere in the first few saves.
constexpr int LongestWaitMicroseconds = 12000;
// How many saves the longest wait spans where saves are slower than that.
constexpr int SavesSpanned = 3;
// Saves of each of two programs saving one list at the same time.
constexpr int RacingSaves = 500;

QByteArray SavedBytes(const QString& path, char letter) {
    SaveWordList(LargestTable(letter), QFile::encodeName(path).toStdString());
    return ReadFileBytes(path);
}

// How long the slowest of a few saves of a full list takes in that place: a
// disk that other programs keep busy flushes far slower than an idle one.
int SlowestSaveMicroseconds(const QString& place) {
    QTemporaryDir folder(place + "/timed-saves-XXXXXX");
    const std::string path = QFile::encodeName(folder.filePath("timed.lst")).toStdString();
    const TWordTable list = LargestTable('b');
    qint64 slowest = 0;
    for (int save = 0; save < 3; ++save) {
        QElapsedTimer timer;
        timer.start();
        SaveWordList(list, path);
        slowest = std::max(slowest, timer.nsecsElapsed() / 1000);
    }
    return static_cast<int>(slowest);
}

bool IsTmpfs(const QString& folder) {
    struct statfs status {};
    return statfs(QFile::encodeName(folder).constData(), &status) == 0 &&
           status.f_type == TMPFS_MAGIC;
}

// Where a save can write its new file without a name until it is complete.
bool MakesUnnamedFiles(const QString& folder) {
    const int fd = open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

// The rows of the tests that run on both kinds of file system.
void AddPlaceRows(const TFaultTestPlaces& places) {
    QTest::addColumn<QString>("place");
    QTest::newRow("build tree's disk") << places.DiskFolder;
    // The tmpfs of this test, or else the system's shared memory folder.
    const QString tmpfs = !places.SmallTmpfs.isEmpty() ? places.SmallTmpfs
                          : IsTmpfs("/dev/shm")        ? QString("/dev/shm")
                                                       : QString();
    QTest::newRow("tmpfs") << tmpfs;
}

constexpr const char* NoTmpfs = "No tmpfs: the test mounts one only when it starts as root and "
                                "may mount file systems, and /dev/shm is none.";

} // namespace

// Saves killed part way, and two programs saving one list at the same time:
// the list is always a whole one, and in the end alone in its folder.
class TKilledSaveTest : public QObject {
    Q_OBJECT

private slots:
    void killedSaveLeavesOldOrNewFileAndNothingElse_data();
    void killedSaveLeavesOldOrNewFileAndNothingElse();
    void racingSavesOfOneListAllSucceed_data();
    void racingSavesOfOneListAllSucceed();

private:
    const TFaultTestPlaces& Places = FaultTestPlaces();
};

void TKilledSaveTest::killedSaveLeavesOldOrNewFileAndNothingElse_data() {
    AddPlaceRows(Places);
}

void TKilledSaveTest::killedSaveLeavesOldOrNewFileAndNothingElse() {
    QFETCH(QString, place);
    if (place.isEmpty())
        QSKIP(NoTmpfs);
    QTemporaryDir references;
    QTemporaryDir folder(place + "/killed-saves-XXXXXX");
    QVERIFY(references.isValid() && folder.isValid());
    const QByteArray listA = SavedBytes(references.filePath("a.lst"), 'a');
    const QByteArray listB = SavedBytes(references.filePath("b.lst"), 'b');
    const QString target = folder.filePath("list.lst");
    WriteFileBytes(target, listA);
    // Elsewhere a save has to name its new file from the start, and a kill
    // may leave that file behind.
    const bool unnamedFiles = MakesUnnamedFiles(folder.path());

    // Each leftover is counted once: it stays until a later save removes it.
    QSet<QString> leftoversSeen;
    std::mt19937 random(20261215);
    // Kills within the first few saves, however long a save takes here.
    const int longestWait =
        std::max(LongestWaitMicroseconds, SavesSpanned * SlowestSaveMicroseconds(place));
    std::uniform_int_distribution<int> wait(0, longestWait);
    int leftovers = 0;
    int partialLeftovers = 0;
    int foundB = 0;
    for (int kill = 1; kill <= Kills; ++kill) {
        const QString killed =
            KillSavingLoopAfter(target, static_cast<unsigned long>(wait(random)));
        QVERIFY2(killed.isEmpty(), qPrintable(killed));

        const QByteArray found = ReadFileBytes(target);
        QVERIFY2(found == listA || found == listB,
                 qPrintable(
                     QString("kill %1 left %2 bytes of neither list").arg(kill).arg(found.size())));
        foundB += found == listB;

        // A kill between the naming of the new file and its rename leaves it
        // under its temporary name: whole, as nothing is written after that.
        for (const QString& entry : FolderEntries(folder.path())) {
            if (entry == "list.lst" || leftoversSeen.contains(entry))
                continue;
            leftoversSeen.insert(entry);
            const QByteArray left = ReadFileBytes(folder.filePath(entry));
            if (left != listA && left != listB)
                ++partialLeftovers;
            ++leftovers;
        }
    }
    // The next save removes what the killed ones left.
    SaveWordList(LargestTable('a'), QFile::encodeName(target).toStdString());
    QCOMPARE(FolderEntries(folder.path()), QStringList{"list.lst"});
    QCOMPARE(ReadFileBytes(target), listA);
    qInfo("%d kills: %d left the second list, %d left another file (%d of them not a whole "
          "list)%s",
          Kills, foundB, leftovers, partialLeftovers,
          unnamedFiles ? "" : "; this file system makes no unnamed files");
    // The kills land in many different saves.
    QVERIFY(foundB > 0 && foundB < Kills);
    if (unnamedFiles)
        QCOMPARE(partialLeftovers, 0);
}

void TKilledSaveTest::racingSavesOfOneListAllSucceed_data() {
    AddPlaceRows(Places);
}

// Each save begins by removing its list's leftovers while the other save may
// be anywhere in its own steps, between naming its new file and renaming it
// too: that file is no leftover.
void TKilledSaveTest::racingSavesOfOneListAllSucceed() {
    QFETCH(QString, place);
    if (place.isEmpty())
        QSKIP(NoTmpfs);
    QTemporaryDir folder(place + "/racing-saves-XXXXXX");
    QVERIFY(folder.isValid());
    const QString target = folder.filePath("list.lst");

    std::array<QProcess, 2> savers;
    for (QProcess& saver : savers)
        saver.start(LEXICRAM_SAVE_LOOP, {target, QString::number(RacingSaves)});
    for (QProcess& saver : savers) {
        QVERIFY2(saver.waitForFinished(120000), qPrintable(saver.errorString()));
        QVERIFY2(saver.exitStatus() == QProcess::NormalExit && saver.exitCode() == 0,
                 saver.readAllStandardError().constData());
    }
    QCOMPARE(FolderEntries(folder.path()), QStringList{"list.lst"});
}

LEXICRAM_TEST_CLASS(TKilledSaveTest);

#include "KilledSaveTest.moc"
