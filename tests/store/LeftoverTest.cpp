// SPDX-License-Identifier: MIT
#include "TestFiles.h"
#include "tests/support/TestClasses.h"

#include "store/FileHandle.h"
#include "store/WordListFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a save killed after naming its new file leaves: a whole list.
const QByteArray LeftoverBytes = "dog\r\ncanine\r\n";

TWordTable CatTable() {
    TWordTable table;
    StoreEntry(table, 1, "cat", "feline");
    return table;
}

} // namespace

// The files that killed saves leave behind, and which of them a save removes.
class TLeftoverTest : public QObject {
    Q_OBJECT

private slots:
    void saveRemovesOnlyItsListsAbandonedFiles_data();
    void saveRemovesOnlyItsListsAbandonedFiles();
    void leftoversOfOtherUser_data();
    void leftoversOfOtherUser();
    void setAsideListTakesItsNameBack_data();
    void setAsideListTakesItsNameBack();
};

void TLeftoverTest::saveRemovesOnlyItsListsAbandonedFiles_data() {
    QTest::addColumn<QStringList>("present");
    // A file whose lock a live process holds while the save runs, if any.
    QTest::addColumn<QString>("locked");
    QTest::addColumn<QStringList>("survivors");

    using L = QStringList;
    const QString leftover = ".list.lst.5f3a9c21.tmp";
    QTest::addRow("leftovers of killed saves")
        << L{leftover, ".list.lst.0.tmp", ".list.lst.ffffffffffffffff.tmp"} << QString() << L{};
    QTest::addRow("leftover whose lock a live process holds")
        << L{leftover, ".list.lst.1.tmp"} << leftover << L{leftover};
    QTest::addRow("leftover of another list")
        << L{".other.lst.5f3a9c21.tmp"} << QString() << L{".other.lst.5f3a9c21.tmp"};
    QTest::addRow("leftover of a list whose name begins alike")
        << L{".list.lst.old.5f3a9c21.tmp"} << QString() << L{".list.lst.old.5f3a9c21.tmp"};
    const L nearNames{".list.lst.tmp", ".list.lst.notes.tmp", ".list.lst.5F3A.tmp",
                      "list.lst.5f3a9c21.tmp", ".list.lst.5f3a9c21.tmp.bak"};
    QTest::addRow("names no save gives") << nearNames << QString() << nearNames;
}

void TLeftoverTest::saveRemovesOnlyItsListsAbandonedFiles() {
    QFETCH(QStringList, present);
    QFETCH(QString, locked);
    QFETCH(QStringList, survivors);

    QTemporaryDir folder;
    const QString fileName = folder.filePath("list.lst");
    WriteFileBytes(fileName, "old\r\n");
    for (const QString& name : present)
        WriteFileBytes(folder.filePath(name), LeftoverBytes);
    TFileHandle holder;
    if (!locked.isEmpty()) {
        holder = TFileHandle(open(NativeName(folder.filePath(locked)).c_str(), O_RDONLY));
        QVERIFY(holder.IsOpen() && flock(holder.Fd(), LOCK_EX | LOCK_NB) == 0);
    }

    // The save runs in a process of its own, as another program's would.
    const int status = RunInChild(
        [&] { return ErrorCodeOf([&] { SaveWordList(CatTable(), NativeName(fileName)); }); });

    QCOMPARE(status, 0);
    QStringList expected = survivors + QStringList{"list.lst"};
    expected.sort();
    QCOMPARE(FolderEntries(folder.path()), expected);
    for (const QString& name : survivors)
        QCOMPARE(ReadFileBytes(folder.filePath(name)), LeftoverBytes);
    QCOMPARE(ReadFileBytes(fileName).left(13), QByteArray("cat\r\nfeline\r\n"));
}

// A save by another user than root, in a folder like /tmp, where only the
// owner of a file may remove it.
void TLeftoverTest::leftoversOfOtherUser_data() {
    QTest::addColumn<bool>("ownedBySaver");
    QTest::addColumn<mode_t>("mode");
    QTest::addColumn<bool>("survives");

    QTest::addRow("another user's leftover, left alone") << false << mode_t{0644} << true;
    QTest::addRow("own leftover of a list with write bits only") << true << mode_t{0200} << false;
}

void TLeftoverTest::leftoversOfOtherUser() {
    QFETCH(bool, ownedBySaver);
    QFETCH(mode_t, mode);
    QFETCH(bool, survives);
    if (geteuid() != 0)
        QSKIP("Needs root rights to run a step as another user.");

    QTemporaryDir folder;
    QVERIFY(chmod(NativeName(folder.path()).c_str(), 01777) == 0);
    const QString leftover = ".list.lst.5f3a9c21.tmp";
    const std::string leftoverName = NativeName(folder.filePath(leftover));
    const auto makeLeftover = [&] {
        WriteFileBytes(folder.filePath(leftover), LeftoverBytes);
        return chmod(leftoverName.c_str(), mode) == 0;
    };
    if (!ownedBySaver)
        QVERIFY(makeLeftover());
    const QString fileName = folder.filePath("list.lst");

    const int status = RunInChild([&] {
        if (!BecomeOtherUser() || (ownedBySaver && !makeLeftover()))
            return 253;
        return ErrorCodeOf([&] { SaveWordList(CatTable(), NativeName(fileName)); });
    });

    QCOMPARE(status, 0);
    const QStringList expected =
        survives ? QStringList{leftover, "list.lst"} : QStringList{"list.lst"};
    QCOMPARE(FolderEntries(folder.path()), expected);
    if (survives)
        QCOMPARE(ReadFileBytes(folder.filePath(leftover)), LeftoverBytes);
    QCOMPARE(ReadFileBytes(fileName).left(13), QByteArray("cat\r\nfeline\r\n"));
}

// What a save killed between its two renames leaves on a medium whose rename
// replaces no file: the old list set aside, and perhaps the list's new file.
// The next save gives the list its name back before it begins; here it then
// fails on a full disk, so the list it leaves is the one put back.
void TLeftoverTest::setAsideListTakesItsNameBack_data() {
    QTest::addColumn<bool>("listPresent");
    QTest::addColumn<QByteArray>("listAfter");

    QTest::addRow("list missing: the set-aside list is the list") << false << LeftoverBytes;
    QTest::addRow("list present: the set-aside list is an old one")
        << true << QByteArray("old\r\n");
}

void TLeftoverTest::setAsideListTakesItsNameBack() {
    QFETCH(bool, listPresent);
    QFETCH(QByteArray, listAfter);

    QTemporaryDir folder;
    const QString fileName = folder.filePath("list.lst");
    if (listPresent)
        WriteFileBytes(fileName, "old\r\n");
    WriteFileBytes(folder.filePath(".list.lst.5f3a9c21.old"), LeftoverBytes);
    WriteFileBytes(folder.filePath(".list.lst.5f3a9c22.tmp"), "cat\r\n");

    const int status = RunInChild([&] {
        const rlimit fileSize{4, 4};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        std::signal(SIGXFSZ, SIG_IGN);
        return ErrorCodeOf([&] { SaveWordList(CatTable(), NativeName(fileName)); });
    });

    QCOMPARE(status, EFBIG);
    QCOMPARE(FolderEntries(folder.path()), QStringList{"list.lst"});
    QCOMPARE(ReadFileBytes(fileName), listAfter);
}

LEXICRAM_TEST_CLASS(TLeftoverTest);

#include "LeftoverTest.moc"
