// SPDX-License-Identifier: MIT
#include "tests/faults/FaultTestPlaces.h"
#include "tests/support/TestClasses.h"

#include "store/FileErrors.h"
#include "store/WordListFile.h"
#include "tests/faults/KilledSave.h"
#include "tests/faults/MountedImage.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LargestList.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr int Kills = 30;
// A full list's save on these media takes some milliseconds; the kills land
// anywhere in the first few saves.
constexpr int LongestWaitMicroseconds = 30000;

struct TMedium {
    const char* Name;
    TMediumKind Kind;
};
constexpr TMedium Media[] = {
    {"FAT32", TMediumKind::Fat32}, {"exFAT", TMediumKind::ExFat}, {"NTFS", TMediumKind::Ntfs}};

// The code of the error a save raised, 0 when it raised none, or -1 when the
// message is not the one of its code.
int SaveErrorCode(const TWordTable& table, const QString& fileName) {
    try {
        SaveWordList(table, NativeName(fileName));
        return 0;
    } catch (const EInOutError& error) {
        return error.what() == InOutErrorMessage(error.ErrorCode) ? error.ErrorCode : -1;
    }
}

bool SameEntries(const TWordTable& left, const TWordTable& right) {
    for (int slot = 1; slot <= MaxEntries; ++slot)
        if (GetEntry(left, slot) != GetEntry(right, slot))
            return false;
    return true;
}

QByteArray Kanji(int count) {
    return QByteArray("\xE6\xBC\xA2").repeated(count);
}

// A row's code that only the driver can tell: what a save of the name must
// give is what creating a file of a name like it gives there.
constexpr int AsTheDriverTakesTheName = -2;

int CodeOfCreating(const QString& folder, const QByteArray& name) {
    const std::string path = NativeName(folder) + "/probe-" + name.toStdString();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EPERM || errno == EACCES ? AccessDenied : -errno;
    close(fd);
    unlink(path.c_str());
    return 0;
}

// What a kill left as the list: the list, or, where a rename replaces no file
// and the kill came between the save's two renames, the old list set aside
// (the next save gives it its name back).
QByteArray ListAfterKill(const QString& folder, const QString& target) {
    if (QFile::exists(target))
        return ReadFileBytes(target);
    const QStringList setAside =
        FolderEntries(folder).filter(QRegularExpression("^\\.list\\.lst\\.[0-9a-f]+\\.old$"));
    return setAside.size() == 1 ? ReadFileBytes(folder + "/" + setAside.first()) : QByteArray();
}

} // namespace

// Word lists on the media learners carry from Windows, through the drivers a
// Linux desktop mounts them with: saves work every time, a save that has
// returned is on the medium, and a name the medium refuses says so.
class TRemovableMediaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listSavedTwiceLoadsAsSecond_data();
    void listSavedTwiceLoadsAsSecond();
    void returnedSaveIsOnTheDevice_data();
    void returnedSaveIsOnTheDevice();
    void namesTheMediumTakesOrRefuses_data();
    void namesTheMediumTakesOrRefuses();
    void killedSavesLeaveListWholeAndAlone_data();
    void killedSavesLeaveListWholeAndAlone();

private:
    static void AddMediaRows();
    // A new empty folder on the row's medium.
    QString NewFolder(const QString& medium, const QString& name);
    QByteArray ListBytes(char letter);

    const TFaultTestPlaces& Places = FaultTestPlaces();
    QString Images;
    std::map<QString, std::unique_ptr<TMountedImage>> Mounted;
};

void TRemovableMediaTest::initTestCase() {
    const QString lacking = WhatMountingMediaLacks();
    if (!lacking.isEmpty())
        QSKIP(qPrintable("This process lacks " + lacking +
                         "; run the class alone (-classes TRemovableMediaTest) as root."));
    QVERIFY2(Places.OwnMountNamespace, "the mounts need a mount namespace of the test's own");
    // The images lie in memory, so that the devices' flushes wait for no disk.
    Images = Places.DiskFolder + "/removable-media";
    QVERIFY(QDir().mkpath(Images));
    QVERIFY(mount("lexicram-media", NativeName(Images).c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                  "size=256m,mode=0755") == 0);
    for (const TMedium& medium : Media) {
        const QString image = Images + "/" + medium.Name + ".img";
        const QString mountPoint = Images + "/" + medium.Name;
        QVERIFY(QDir().mkpath(mountPoint));
        const QString formatted = FormatImage(medium.Kind, image);
        QVERIFY2(formatted.isEmpty(), qPrintable(formatted));
        auto& mounted = Mounted[medium.Name];
        mounted = std::make_unique<TMountedImage>(medium.Kind, image, mountPoint,
                                                  TMountedImage::ReadWrite);
        QVERIFY2(mounted->Failure().isEmpty(), qPrintable(mounted->Failure()));
    }
}

void TRemovableMediaTest::cleanupTestCase() {
    Mounted.clear();
    if (!Images.isEmpty())
        umount2(NativeName(Images).c_str(), MNT_DETACH);
}

void TRemovableMediaTest::AddMediaRows() {
    QTest::addColumn<QString>("medium");
    for (const TMedium& medium : Media)
        QTest::newRow(medium.Name) << QString(medium.Name);
}

QString TRemovableMediaTest::NewFolder(const QString& medium, const QString& name) {
    const QString folder = Mounted.at(medium)->Folder() + "/" + name;
    if (!QDir().mkpath(folder) || !FolderEntries(folder).isEmpty())
        qFatal("cannot make an empty folder %s", qPrintable(folder));
    return folder;
}

// The bytes of the largest list of that letter, saved on the tmpfs.
QByteArray TRemovableMediaTest::ListBytes(char letter) {
    const QString path = Images + "/reference-" + QChar(letter) + ".lst";
    SaveWordList(LargestTable(letter), NativeName(path));
    return ReadFileBytes(path);
}

void TRemovableMediaTest::listSavedTwiceLoadsAsSecond_data() {
    AddMediaRows();
}

// On FAT32, the new file's mode could not be set and every save over a list
// failed.
void TRemovableMediaTest::listSavedTwiceLoadsAsSecond() {
    QFETCH(QString, medium);
    const QString folder = NewFolder(medium, "saved-twice");
    const QString fileName = folder + "/list.lst";

    QCOMPARE(SaveErrorCode(LargestTable('a'), fileName), 0);
    QCOMPARE(SaveErrorCode(LargestTable('b'), fileName), 0);

    TWordTable loaded;
    LoadWordList(loaded, NativeName(fileName));
    QVERIFY(SameEntries(loaded, LargestTable('b')));
    QCOMPARE(ReadFileBytes(fileName), ListBytes('b'));
    QCOMPARE(FolderEntries(folder), QStringList{"list.lst"});
}

void TRemovableMediaTest::returnedSaveIsOnTheDevice_data() {
    AddMediaRows();
}

// What a learner who pulls the stick right after the save takes home: a copy
// of the image, mounted read-only.
void TRemovableMediaTest::returnedSaveIsOnTheDevice() {
    QFETCH(QString, medium);
    const TMountedImage& mounted = *Mounted.at(medium);
    // In the medium's top folder, which exists on the device from the start.
    const QString fileName = mounted.Folder() + "/on-device.lst";
    QCOMPARE(SaveErrorCode(LargestTable('a'), fileName), 0);
    QCOMPARE(SaveErrorCode(LargestTable('b'), fileName), 0);

    const QString copy = Images + "/" + medium + "-copy.img";
    const QString copyFolder = Images + "/" + medium + "-copy";
    QVERIFY(QDir().mkpath(copyFolder));
    const QString copied = CopyImage(mounted.Image(), copy);
    QVERIFY2(copied.isEmpty(), qPrintable(copied));
    QStringList onDevice;
    QByteArray listOnDevice;
    {
        const TMountedImage device(mounted.Kind(), copy, copyFolder, TMountedImage::ReadOnly);
        QVERIFY2(device.Failure().isEmpty(), qPrintable(device.Failure()));
        onDevice = FolderEntries(copyFolder).filter("on-device.lst");
        listOnDevice = ReadFileBytes(copyFolder + "/on-device.lst");
    }
    QFile::remove(copy);

    if (FatDriverWritesOnlyAtUnmount())
        QEXPECT_FAIL("FAT32", "fusefat writes nothing to the device before it is unmounted", Abort);
    QCOMPARE(onDevice, QStringList{"on-device.lst"});
    QCOMPARE(listOnDevice, ListBytes('b'));
}

void TRemovableMediaTest::namesTheMediumTakesOrRefuses_data() {
    QTest::addColumn<QString>("medium");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("errorCode");

    // 205 bytes, a legal name on each medium; the temporary name holds 66 of
    // the letters.
    const QByteArray kanji = Kanji(67) + ".lst";
    // Debian 12's fusefat refuses every name beyond ASCII ("File access
    // denied."); Debian 13's takes them.
    QTest::addRow("FAT32, 67 kanji") << "FAT32" << kanji << AsTheDriverTakesTheName;
    QTest::addRow("exFAT, 67 kanji") << "exFAT" << kanji << 0;
    QTest::addRow("NTFS, 67 kanji") << "NTFS" << kanji << 0;
    QTest::addRow("exFAT, a?b.lst") << "exFAT" << QByteArray("a?b.lst") << PathNotFound;
}

void TRemovableMediaTest::namesTheMediumTakesOrRefuses() {
    QFETCH(QString, medium);
    QFETCH(QByteArray, name);
    QFETCH(int, errorCode);
    static int row = 0;
    const QString folder = NewFolder(medium, QString("names-%1").arg(++row));
    const QString fileName = folder + "/" + QString::fromUtf8(name);
    if (errorCode == AsTheDriverTakesTheName) {
        errorCode = CodeOfCreating(folder, name);
        QVERIFY2(errorCode == 0 || errorCode == AccessDenied,
                 qPrintable(QString::number(errorCode)));
    }

    QCOMPARE(SaveErrorCode(LargestTable('a'), fileName), errorCode);

    if (errorCode != 0) {
        QCOMPARE(FolderEntries(folder), QStringList{});
        return;
    }
    TWordTable loaded;
    LoadWordList(loaded, NativeName(fileName));
    QVERIFY(SameEntries(loaded, LargestTable('a')));
    QCOMPARE(FolderEntries(folder), QStringList{QString::fromUtf8(name)});
}

void TRemovableMediaTest::killedSavesLeaveListWholeAndAlone_data() {
    AddMediaRows();
}

// With no unnamed files on these media, a kill may leave a new file under its
// temporary name: the next save removes it. Where a rename replaces no file
// (Debian 13's fusefat), a kill may leave the old list set aside: the next
// save gives it its name back.
void TRemovableMediaTest::killedSavesLeaveListWholeAndAlone() {
    QFETCH(QString, medium);
    const QString folder = NewFolder(medium, "killed-saves");
    const QString target = folder + "/list.lst";
    QCOMPARE(SaveErrorCode(LargestTable('a'), target), 0);
    const QByteArray listA = ListBytes('a');
    const QByteArray listB = ListBytes('b');

    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> wait(0, LongestWaitMicroseconds);
    for (int kill = 1; kill <= Kills; ++kill) {
        const QString killed =
            KillSavingLoopAfter(target, static_cast<unsigned long>(wait(random)));
        QVERIFY2(killed.isEmpty(), qPrintable(killed));
        const QByteArray found = ListAfterKill(folder, target);
        QVERIFY2(found == listA || found == listB,
                 qPrintable(
                     QString("kill %1 left %2 bytes of neither list").arg(kill).arg(found.size())));
    }

    QCOMPARE(SaveErrorCode(LargestTable('a'), target), 0);
    QCOMPARE(FolderEntries(folder), QStringList{"list.lst"});
    QCOMPARE(ReadFileBytes(target), listA);
}

LEXICRAM_TEST_CLASS(TRemovableMediaTest);

#include "RemovableMediaTest.moc"
