// SPDX-License-Identifier: MIT
#include "TestFiles.h"
#include "tests/support/TestClasses.h"

#include "store/FileErrors.h"
#include "store/WordListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Everything in the fixture, with the bytes of each file, to show that a
// failed step changed nothing.
QByteArrayList Snapshot(const QString& folder) {
    QByteArrayList snapshot;
    for (const QString& name : FolderEntries(folder)) {
        const QString path = folder + "/" + name;
        const QFileInfo info(path);
        // Only regular files are read. The fixture's FIFO has no writer, so opening it for reading
        // could wait forever; it, the folder and the link to itself count by name alone.
        snapshot << QFile::encodeName(name) +
                        (info.isFile() && !info.isSymLink() ? " " + ReadFileBytes(path) : "");
    }
    // The one subfolder is listed by name as well, so a file that a save onto "folder" wrongly
    // made inside it would show up in the comparison.
    for (const QString& name : FolderEntries(folder + "/folder"))
        snapshot << "folder/" + QFile::encodeName(name);
    return snapshot;
}

} // namespace

// The file errors: their messages, and the errors loads and saves meet.
class TFileErrorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void messageTable_data();
    void messageTable();
    void loadErrors_data();
    void loadErrors();
    void saveErrors_data();
    void saveErrors();
    void tooManyOpenFiles_data();
    void tooManyOpenFiles();
    void otherUserDenied_data();
    void otherUserDenied();

private:
    QString FixturePath(const QString& name) const;

    // Files and folders that the error tests name; none of them is changed.
    std::unique_ptr<QTemporaryDir> Fixture;
};

void TFileErrorTest::initTestCase() {
    Fixture = std::make_unique<QTemporaryDir>();
    QVERIFY(Fixture->isValid());
    // An empty name gives the fixture folder itself, with a slash at its end; the chmod of
    // path("") below relies on that.
    const auto path = [this](const char* name) { return NativeName(FixturePath(name)); };

    // Open to everyone, so that another user meets only the files' own rights.
    QVERIFY(chmod(path("").c_str(), 0755) == 0);
    QVERIFY(mkdir(path("folder").c_str(), 0755) == 0);
    QVERIFY(mkfifo(path("fifo").c_str(), 0666) == 0);
    // The link's text is relative to its own folder, so it names itself and following it ends in
    // ELOOP.
    QVERIFY(symlink("loop", path("loop").c_str()) == 0);
    WriteFileBytes(FixturePath("words.lst"), "cat\r\nfeline\r\n");
    WriteFileBytes(FixturePath("readonly.lst"), "dog\r\ncanine\r\n");
    WriteFileBytes(FixturePath("private.lst"), "owl\r\nbird\r\n");
    // The modes are set outright because those of newly made files depend on the umask.
    // otherUserDenied relies on words.lst being writable by its owner alone and on private.lst
    // being closed to other users.
    QVERIFY(chmod(path("words.lst").c_str(), 0644) == 0);
    QVERIFY(chmod(path("readonly.lst").c_str(), 0444) == 0);
    QVERIFY(chmod(path("private.lst").c_str(), 0600) == 0);
}

// An absolute name passes through unchanged, so a row can name "/dev/zero"; a relative one such as
// "missing/words.lst" is placed in the fixture folder.
QString TFileErrorTest::FixturePath(const QString& name) const {
    return name.startsWith('/') ? name : Fixture->path() + "/" + name;
}

void TFileErrorTest::messageTable_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    QTest::addRow("2") << 2 << "File not found";
    QTest::addRow("3") << 3 << "Invalid filename";
    QTest::addRow("4") << 4 << "Too many open files";
    QTest::addRow("5") << 5 << "File access denied";
    QTest::addRow("100") << 100 << "Read beyond end of file";
    QTest::addRow("101") << 101 << "Disk full";
    QTest::addRow("106") << 106 << "Invalid numeric input";
    // A code without a text of its own is reported by its number.
    QTest::addRow("27") << 27 << "I/O error 27";
    QTest::addRow("32") << 32 << "I/O error 32";
}

void TFileErrorTest::messageTable() {
    QFETCH(int, code);
    QFETCH(QString, message);
    QCOMPARE(QString::fromStdString(InOutErrorMessage(code)), message);
}

void TFileErrorTest::loadErrors_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    QTest::addRow("missing file") << "missing.lst" << 2 << "File not found";
    // The system's open gives ENOENT for a missing file and for a missing folder on the way to it,
    // yet the expected codes differ: 2 for the file, 3 for the folder. A file in a folder's place,
    // ENOTDIR, counts as 3 too.
    QTest::addRow("missing folder") << "missing/words.lst" << 3 << "Invalid filename";
    QTest::addRow("file used as a folder") << "words.lst/words.lst" << 3 << "Invalid filename";
    QTest::addRow("folder") << "folder" << 5 << "File access denied";
    // The FIFO has no writer and the device no end, so a load that tried to read either might
    // never return. Both must be refused with an error instead.
    QTest::addRow("FIFO") << "fifo" << 5 << "File access denied";
    QTest::addRow("endless device") << "/dev/zero" << 5 << "File access denied";
    QTest::addRow("link to itself") << "loop" << ELOOP << QString("I/O error %1").arg(ELOOP);
}

void TFileErrorTest::loadErrors() {
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(QString, message);

    // The table starts full, so a load that cleared or partly filled it before failing would
    // differ from a fresh FullTable() below.
    TWordTable table = FullTable();
    int reported = 0;
    const auto error = RaisedError([&] {
        LoadWordList(table, NativeName(FixturePath(name)), [&](const std::string&) { ++reported; });
    });

    QVERIFY(error);
    QCOMPARE(error->ErrorCode, code);
    QCOMPARE(QString(error->what()), message);
    QCOMPARE(TablePairs(table), TablePairs(FullTable()));
    QCOMPARE(reported, 0);
}

// There is no row for a missing file as in loadErrors_data, since a save to a new name in an
// existing folder creates the file.
void TFileErrorTest::saveErrors_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    QTest::addRow("missing folder") << "missing/words.lst" << 3 << "Invalid filename";
    QTest::addRow("file used as a folder") << "words.lst/words.lst" << 3 << "Invalid filename";
    QTest::addRow("folder") << "folder" << 5 << "File access denied";
    QTest::addRow("FIFO") << "fifo" << 5 << "File access denied";
    QTest::addRow("device") << "/dev/zero" << 5 << "File access denied";
    // Root may write any file, but not one without a write bit.
    QTest::addRow("read-only file") << "readonly.lst" << 5 << "File access denied";
    QTest::addRow("link to itself") << "loop" << ELOOP << QString("I/O error %1").arg(ELOOP);
}

void TFileErrorTest::saveErrors() {
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(QString, message);

    const QByteArrayList before = Snapshot(Fixture->path());
    TWordTable table;
    StoreEntry(table, 1, "new", "entry");
    const auto error = RaisedError([&] { SaveWordList(table, NativeName(FixturePath(name))); });

    QVERIFY(error);
    QCOMPARE(error->ErrorCode, code);
    QCOMPARE(QString(error->what()), message);
    // The same names with the same bytes: the refused save may leave neither a temporary file nor
    // a shortened target.
    QCOMPARE(Snapshot(Fixture->path()), before);
}

void TFileErrorTest::tooManyOpenFiles_data() {
    QTest::addColumn<bool>("saving");
    QTest::addRow("load") << false;
    QTest::addRow("save") << true;
}

void TFileErrorTest::tooManyOpenFiles() {
    QFETCH(bool, saving);

    QTemporaryDir folder;
    const std::string fileName = NativeName(folder.filePath("list.lst"));
    WriteFileBytes(folder.filePath("list.lst"), "cat\r\nfeline\r\n");
    const int status = RunInChild([&] {
        // With the limit at 0 no further descriptor can be opened, so opening a file fails with
        // EMFILE. The limit is set in the child alone, because the test process still has to open
        // the folder and the file for the checks below.
        const rlimit noFiles{0, 0};
        setrlimit(RLIMIT_NOFILE, &noFiles);
        TWordTable table;
        return ErrorCodeOf([&] {
            if (saving)
                SaveWordList(table, fileName);
            else
                LoadWordList(table, fileName);
        });
    });
    // The child's exit status carries the error code; 4 is "Too many open files" in
    // messageTable_data.
    QCOMPARE(status, 4);
    QCOMPARE(FolderEntries(folder.path()), QStringList{"list.lst"});
    QCOMPARE(ReadFileBytes(folder.filePath("list.lst")), QByteArray("cat\r\nfeline\r\n"));
}

void TFileErrorTest::otherUserDenied_data() {
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("name");

    QTest::addRow("load a file only its owner may read") << false << "private.lst";
    QTest::addRow("save over a file only its owner may write") << true << "words.lst";
    // The fixture folder has mode 0755: the other user may enter it but not create new.lst there.
    QTest::addRow("save into a folder only its owner may write") << true << "new.lst";
}

void TFileErrorTest::otherUserDenied() {
    QFETCH(bool, saving);
    QFETCH(QString, name);
    if (geteuid() != 0)
        QSKIP("Needs root rights to run a step as another user.");

    // Taken as root, who can read private.lst in spite of its mode 0600; the snapshot after the
    // child has ended is root's too.
    const QByteArrayList before = Snapshot(Fixture->path());
    const std::string fileName = NativeName(FixturePath(name));
    const int status = RunInChild([&] {
        // 253 stands for a failed change of user. It differs from the expected 5, so a broken
        // setup cannot pass for a denied access.
        if (!BecomeOtherUser())
            return 253;
        TWordTable table;
        return ErrorCodeOf([&] {
            if (saving)
                SaveWordList(table, fileName);
            else
                LoadWordList(table, fileName);
        });
    });
    QCOMPARE(status, 5);
    QCOMPARE(Snapshot(Fixture->path()), before);
}

LEXICRAM_TEST_CLASS(TFileErrorTest);

#include "FileErrorTest.moc"
