// SPDX-License-Identifier: MIT
#include "TestFiles.h"
#include "tests/support/TestClasses.h"

#include "store/ReplacementFile.h"
#include "store/WordListFile.h"
#include "tests/store/FailingModeChange.h"
#include "tests/store/RefusedCalls.h"
#include "tests/support/LargestList.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray EmptyLines(int count) {
    return QByteArray("\r\n").repeated(count);
}

// One entry takes 13 bytes in two lines; the other 299 slots take two empty lines each, hence 598.
// Together that is 13 + 1196 = 1209 bytes.
QByteArray CatFileBytes() {
    return "cat\r\nfeline\r\n" + EmptyLines(598);
}

// The mask drops the file type from st_mode and keeps the permission bits together with the
// set-user-ID, set-group-ID and sticky bits.
mode_t PermissionBits(const QString& path) {
    struct stat status {};
    stat(NativeName(path).c_str(), &status);
    return status.st_mode & 07777;
}

QByteArrayList LongestEntries() {
    QByteArrayList pairs;
    for (const auto& [word, definition] : LargestListEntries())
        pairs << QByteArray::fromStdString(word) << QByteArray::fromStdString(definition);
    return pairs;
}

TWordTable TableOf(const QByteArrayList& pairs) {
    TWordTable table;
    FillTable(table, pairs);
    return table;
}

} // namespace

// Saving word list files: the bytes written, the file's mode and links, and
// failed saves.
class TSavingTest : public QObject {
    Q_OBJECT

private slots:
    void savedBytes_data();
    void savedBytes();
    void saveThenLoad_data();
    void saveThenLoad();
    void saveReplacesFileKeepingMode();
    void modeStep_data();
    void modeStep();
    void newFileGetsUmaskMode();
    void saveThroughLinkKeepsLink_data();
    void saveThroughLinkKeepsLink();
    void saveWhereCallsAreRefused_data();
    void saveWhereCallsAreRefused();
    void saveInFolderThatCannotBeRead();
    void failedSaveKeepsOldFile();
    void newFileHasNoNameUntilCommit();
};

void TSavingTest::savedBytes_data() {
    QTest::addColumn<QByteArrayList>("entries");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");

    QByteArray largest;
    for (const QByteArray& text : LongestEntries())
        largest += text + "\r\n";

    using L = QByteArrayList;
    // A saved file covers every slot, used or not: 300 slots of two lines of two bytes make 1200.
    QTest::addRow("all slots empty") << L{} << EmptyLines(600) << 1200;
    QTest::addRow("cat and feline") << L{"cat", "feline"} << CatFileBytes() << 1209;
    // Each of the 300 entries has 30 characters of word, 200 of definition and two line ends: 300
    // * 234 = 70200.
    QTest::addRow("largest file") << LongestEntries() << largest << 70200;
    // A CR inside a definition would end its line when the file is read back. CR LF and a lone CR
    // therefore each become one LF, which the reader takes as an ordinary character.
    QTest::addRow("line breaks in a definition become LF")
        << L{"cat", "one\r\ntwo\rthree\nfour\r"}
        << "cat\r\none\ntwo\nthree\nfour\n\r\n" + EmptyLines(598) << 1222;
    QTest::addRow("empty slot is two empty lines whatever its definition")
        << L{"", "orphan", "dog", "canine"} << "\r\n\r\ndog\r\ncanine\r\n" + EmptyLines(596)
        << 1209;
    // The NUL and the Ctrl-Z are written like any other byte, though a load would end the data at
    // the Ctrl-Z; that is why saveThenLoad_data has no such row.
    QTest::addRow("bytes written as stored")
        << L{Bytes("\xC4hre\0 "), Bytes(" \t\x1A\xFF\n")}
        << Bytes("\xC4hre\0 \r\n \t\x1A\xFF\n\r\n") + EmptyLines(598) << 1211;
}

void TSavingTest::savedBytes() {
    QFETCH(QByteArrayList, entries);
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);

    QTemporaryDir folder;
    const QString fileName = folder.filePath("list.lst");
    SaveWordList(TableOf(entries), NativeName(fileName));

    const QByteArray written = ReadFileBytes(fileName);
    QCOMPARE(written.size(), size);
    QCOMPARE(written, bytes);
    QCOMPARE(FolderEntries(folder.path()), QStringList{"list.lst"});
}

void TSavingTest::saveThenLoad_data() {
    QTest::addColumn<QByteArrayList>("saved");
    QTest::addColumn<QByteArrayList>("loaded");

    using L = QByteArrayList;
    const L plain{"cat", "feline", " dog ", "a \xE9tre", "Ahre", "", "x", "y"};
    QTest::addRow("entries in slots 1 to n") << plain << plain;
    QTest::addRow("largest file") << LongestEntries() << LongestEntries();
    // An empty slot is two empty lines, and each empty line is one step of
    // the reader: a gap comes back twice as wide.
    QTest::addRow("a gap comes back as two") << L{"cat", "feline", "", "", "dog", "canine"}
                                             << L{"cat", "feline", "", "", "", "", "dog", "canine"};
    QTest::addRow("definition with line breaks stays one entry")
        << L{"cat", "one\r\ntwo\rthree", "dog", "canine"}
        << L{"cat", "one\ntwo\nthree", "dog", "canine"};
    // The save drops "orphan" and writes two empty lines for its slot. The reader turns them into
    // two gaps, so dog moves from slot 2 to slot 3.
    QTest::addRow("definition of an empty slot is never read as a word")
        << L{"", "orphan", "dog", "canine"} << L{"", "", "", "", "dog", "canine"};
}

void TSavingTest::saveThenLoad() {
    QFETCH(QByteArrayList, saved);
    QFETCH(QByteArrayList, loaded);

    QTemporaryDir folder;
    const std::string fileName = NativeName(folder.filePath("list.lst"));
    SaveWordList(TableOf(saved), fileName);

    // The table starts full, so entries that the load failed to clear would show up among the
    // loaded ones.
    TWordTable table = FullTable();
    QByteArrayList reported;
    LoadWordList(table, fileName,
                 [&](const std::string& word) { reported << QByteArray::fromStdString(word); });

    QCOMPARE(TablePairs(table), loaded);
    QByteArrayList words;
    for (qsizetype i = 0; i < loaded.size(); i += 2)
        if (!loaded[i].isEmpty())
            words << loaded[i];
    QCOMPARE(reported, words);
}

void TSavingTest::saveReplacesFileKeepingMode() {
    QTemporaryDir folder;
    const QString fileName = folder.filePath("list.lst");
    // The old file is longer than the 1209 bytes of the new one, so a save that overwrote it in
    // place without shortening it would leave a tail of old bytes.
    WriteFileBytes(fileName, QByteArray(5000, 'o'));
    QVERIFY(chmod(NativeName(fileName).c_str(), 0640) == 0);

    SaveWordList(TableOf({"cat", "feline"}), NativeName(fileName));

    QCOMPARE(ReadFileBytes(fileName), CatFileBytes());
    QCOMPARE(PermissionBits(fileName), mode_t{0640});
    QCOMPARE(FolderEntries(folder.path()), QStringList{"list.lst"});
}

void TSavingTest::modeStep_data() {
    QTest::addColumn<mode_t>("oldMode");
    // What every mode change fails with.
    QTest::addColumn<int>("modeChangeError");
    // How often the save is expected to try a mode change: not at all if the new file already has
    // the old one's mode, otherwise once, without a second try after a failure.
    QTest::addColumn<int>("modeChanges");
    QTest::addColumn<int>("errorCode");

    // The new file is made with 0644 under the umask 022.
    QTest::addRow("mode already right is not set") << mode_t{0644} << ENOSYS << 0 << 0;
    // These three errors mean that the medium keeps no modes. The save then goes on without the
    // old mode and succeeds.
    QTest::addRow("medium without modes: ENOSYS") << mode_t{0600} << ENOSYS << 1 << 0;
    QTest::addRow("medium without modes: EOPNOTSUPP") << mode_t{0600} << EOPNOTSUPP << 1 << 0;
    QTest::addRow("medium without modes: EPERM") << mode_t{0600} << EPERM << 1 << 0;
    // Here the error number itself reaches the caller, and the old list must still be in place.
    QTest::addRow("any other failure fails the save") << mode_t{0600} << EIO << 1 << EIO;
}

void TSavingTest::modeStep() {
    QFETCH(mode_t, oldMode);
    QFETCH(int, modeChangeError);
    QFETCH(int, modeChanges);
    QFETCH(int, errorCode);

    QTemporaryDir folder;
    const QString fileName = folder.filePath("list.lst");
    WriteFileBytes(fileName, "old\r\n");
    QVERIFY(chmod(NativeName(fileName).c_str(), oldMode) == 0);

    // The umask belongs to the whole process. It is fixed here so that the new file starts as 0644
    // whatever the caller's setting, and put back before the checks, since a failed QCOMPARE would
    // return early.
    const mode_t previous = umask(022);
    std::optional<EInOutError> error;
    int calls = 0;
    {
        // The object lives for the save alone. Its count is read before it goes, and mode changes
        // after the block work again.
        const TFailingModeChange failing(modeChangeError);
        error = RaisedError([&] {
            SaveWordList(TableOf({"cat", "feline"}), NativeName(fileName));
        });
        calls = failing.Calls();
    }
    umask(previous);

    QCOMPARE(calls, modeChanges);
    QCOMPARE(error ? error->ErrorCode : 0, errorCode);
    QCOMPARE(ReadFileBytes(fileName), errorCode == 0 ? CatFileBytes() : QByteArray("old\r\n"));
    QCOMPARE(FolderEntries(folder.path()), QStringList{"list.lst"});
}

void TSavingTest::newFileGetsUmaskMode() {
    QTemporaryDir folder;
    const mode_t previous = umask(027);
    SaveWordList(TableOf({"cat", "feline"}), NativeName(folder.filePath("list.lst")));
    umask(previous);
    // A new file asks for 0666 and the umask 027 takes away the group's write bit and all rights
    // of others, which leaves 0640.
    QCOMPARE(PermissionBits(folder.filePath("list.lst")), mode_t{0640});
}

void TSavingTest::saveThroughLinkKeepsLink_data() {
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QString>("linkText");

    QTest::addRow("link to a list") << true << "lists/real.lst";
    QTest::addRow("dangling link") << false << "lists/real.lst";
    // Here link.lst points to lists/next.lst, which in turn points to real.lst; the save has to
    // follow both and create real.lst.
    QTest::addRow("dangling link to a dangling link") << false << "lists/next.lst";
}

void TSavingTest::saveThroughLinkKeepsLink() {
    QFETCH(bool, targetExists);
    QFETCH(QString, linkText);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("lists"));
    if (targetExists)
        WriteFileBytes(folder.filePath("lists/real.lst"), "old");
    QVERIFY(symlink(NativeName(linkText).c_str(),
                    NativeName(folder.filePath("link.lst")).c_str()) == 0);
    QStringList inLists{"real.lst"};
    if (linkText.endsWith("next.lst")) {
        // Relative to the folder the second link is in.
        QVERIFY(symlink("real.lst", NativeName(folder.filePath("lists/next.lst")).c_str()) == 0);
        inLists.prepend("next.lst");
    }

    SaveWordList(TableOf({"cat", "feline"}), NativeName(folder.filePath("link.lst")));

    // A save that renamed its new file onto the given name would put a regular file in the link's
    // place.
    QVERIFY(QFileInfo(folder.filePath("link.lst")).isSymLink());
    QCOMPARE(ReadFileBytes(folder.filePath("lists/real.lst")), CatFileBytes());
    QCOMPARE(FolderEntries(folder.path()), (QStringList{"link.lst", "lists"}));
    // The new file has to end up beside the link's target, and nothing else may stay in that
    // folder.
    QCOMPARE(FolderEntries(folder.filePath("lists")), inLists);
    TWordTable loaded;
    LoadWordList(loaded, NativeName(folder.filePath("link.lst")));
    QCOMPARE(TablePairs(loaded), (QByteArrayList{"cat", "feline"}));
}

// The test rows carry these values as int; the unary + in the rows converts them to the column's
// type, which QTest checks when a row is filled.
enum TRefusal { UnlinkableUnnamedFiles, RenameReplacesNoFile };

void TSavingTest::saveWhereCallsAreRefused_data() {
    QTest::addColumn<int>("refusal");
    QTest::addColumn<bool>("oldFile");
    // The rename that fails with EIO, 0 for none: on a medium whose rename
    // replaces no file, 1 is the new file's rename refused, 2 the old list's
    // setting aside, 3 the new file's second rename.
    QTest::addColumn<int>("failingRename");
    QTest::addColumn<int>("errorCode");

    QTest::addRow("no /proc, no link from a descriptor, new file")
        << +UnlinkableUnnamedFiles << false << 0 << 0;
    QTest::addRow("no /proc, no link from a descriptor, old file")
        << +UnlinkableUnnamedFiles << true << 0 << 0;
    QTest::addRow("rename replaces no file, new file") << +RenameReplacesNoFile << false << 0 << 0;
    QTest::addRow("rename replaces no file, old file") << +RenameReplacesNoFile << true << 0 << 0;
    // Rename 1 is refused with EEXIST and rename 2 fails with EIO, so the old list never leaves
    // its name.
    QTest::addRow("rename replaces no file, setting aside fails")
        << +RenameReplacesNoFile << true << 2 << EIO;
    // Rename 2 has already moved the old list aside when rename 3 fails, so the save has to bring
    // it back under its own name before it reports the error.
    QTest::addRow("rename replaces no file, new file's second rename fails")
        << +RenameReplacesNoFile << true << 3 << EIO;
}

void TSavingTest::saveWhereCallsAreRefused() {
    QFETCH(int, refusal);
    QFETCH(bool, oldFile);
    QFETCH(int, failingRename);
    QFETCH(int, errorCode);

    QTemporaryDir folder;
    const QString fileName = folder.filePath("list.lst");
    if (oldFile) {
        WriteFileBytes(fileName, "old\r\n");
        QVERIFY(chmod(NativeName(fileName).c_str(), 0640) == 0);
    }

    std::optional<EInOutError> error;
    {
        // One of the two is made, according to the row. Both end with the block, so the checks
        // below and the removal of the folder meet ordinary system calls again.
        std::optional<TUnlinkableUnnamedFiles> unlinkable;
        std::optional<TRenameReplacesNoFile> replacingNothing;
        if (refusal == UnlinkableUnnamedFiles)
            unlinkable.emplace();
        else
            replacingNothing.emplace(failingRename);
        error = RaisedError([&] {
            SaveWordList(TableOf({"cat", "feline"}), NativeName(fileName));
        });
    }

    QCOMPARE(error ? error->ErrorCode : 0, errorCode);
    // One file remains if the list existed before or the save succeeded. Any temporary or
    // set-aside file beside it fails the comparison.
    QCOMPARE(FolderEntries(folder.path()),
             oldFile || errorCode == 0 ? QStringList{"list.lst"} : QStringList{});
    if (oldFile || errorCode == 0)
        QCOMPARE(ReadFileBytes(fileName), errorCode == 0 ? CatFileBytes() : QByteArray("old\r\n"));
    if (oldFile)
        QCOMPARE(PermissionBits(fileName), mode_t{0640});
}

// A folder that may be written but not read, such as a drop folder: the list
// is saved there all the same, though the folder cannot be opened to be synced.
void TSavingTest::saveInFolderThatCannotBeRead() {
    QTemporaryDir folder;
    const QString fileName = folder.filePath("list.lst");
    WriteFileBytes(fileName, "old\r\n");
    // Everyone may write the list itself, so the folder's missing read right is the one obstacle
    // the other user meets.
    QVERIFY(chmod(NativeName(fileName).c_str(), 0666) == 0);
    // 0333 leaves the rights to write and to enter: files can be created and renamed in the
    // folder, but it can be neither listed nor opened for reading.
    QVERIFY(chmod(NativeName(folder.path()).c_str(), 0333) == 0);

    // Root reads any folder: the save runs as another user then.
    const int status = RunInChild([&] {
        if (geteuid() == 0 && !BecomeOtherUser())
            return 253;
        return ErrorCodeOf([&] { SaveWordList(TableOf({"cat", "feline"}), NativeName(fileName)); });
    });

    // Reading is allowed again before the first check that could return, because FolderEntries has
    // to list the folder and QTemporaryDir has to empty it.
    QVERIFY(chmod(NativeName(folder.path()).c_str(), 0755) == 0);
    QCOMPARE(status, 0);
    QCOMPARE(ReadFileBytes(fileName), CatFileBytes());
    QCOMPARE(FolderEntries(folder.path()), QStringList{"list.lst"});
}

void TSavingTest::failedSaveKeepsOldFile() {
    QTemporaryDir folder;
    const QString fileName = folder.filePath("list.lst");
    WriteFileBytes(fileName, CatFileBytes());

    // The child's disk is "full" after 4 KiB: the largest list cannot be
    // written, and the write fails with EFBIG instead of a signal.
    const int status = RunInChild([&] {
        // The largest list has 70200 bytes, far beyond the limit of 4096, so the save cannot
        // finish. The limit and the ignored signal stay in the child.
        const rlimit fileSize{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        std::signal(SIGXFSZ, SIG_IGN);
        return ErrorCodeOf([&] { SaveWordList(TableOf(LongestEntries()), NativeName(fileName)); });
    });

    // EFBIG has no code of its own among the file errors, so the system's number comes through as
    // the child's status.
    QCOMPARE(status, EFBIG);
    QCOMPARE(ReadFileBytes(fileName), CatFileBytes());
    QCOMPARE(FolderEntries(folder.path()), QStringList{"list.lst"});
}

// A process killed while it writes or flushes the new file leaves nothing
// behind: until the rename the file has no name, or only for a moment.
void TSavingTest::newFileHasNoNameUntilCommit() {
    QTemporaryDir folder;
    // The probe asks the file system itself whether it supports O_TMPFILE. The unnamed file it
    // makes vanishes when the descriptor is closed.
    const int probe = open(NativeName(folder.path()).c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0)
        QSKIP("This file system makes no unnamed files; the new file is named from the start.");
    close(probe);
    const QString fileName = folder.filePath("list.lst");
    WriteFileBytes(fileName, CatFileBytes());

    {
        // This one is destroyed without Commit, so what was written must vanish and the old list
        // keep its bytes.
        TReplacementFile unfinished(NativeName(fileName));
        unfinished.Write("dropped");
        QCOMPARE(FolderEntries(folder.path()), QStringList{"list.lst"});
    }
    QCOMPARE(ReadFileBytes(fileName), CatFileBytes());

    TReplacementFile file(NativeName(fileName));
    file.Write("new\r\n");
    // Before Commit the folder shows the old list alone, even though the new bytes have been
    // handed over.
    QCOMPARE(FolderEntries(folder.path()), QStringList{"list.lst"});
    file.Commit();
    // Checked while the object still lives, so Commit itself must have cleared away any name used
    // on the way.
    QCOMPARE(FolderEntries(folder.path()), QStringList{"list.lst"});
    QCOMPARE(ReadFileBytes(fileName), QByteArray("new\r\n"));
}

LEXICRAM_TEST_CLASS(TSavingTest);

#include "SavingTest.moc"
