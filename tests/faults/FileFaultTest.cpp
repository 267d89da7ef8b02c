// SPDX-License-Identifier: MIT
#include "tests/faults/FaultTestPlaces.h"
#include "tests/support/TestClasses.h"

#include "store/WordListFile.h"
#include "tests/faults/FailingRead.h"
#include "tests/faults/RefusedUnnamedFiles.h"
#include "tests/support/EnterPageFixture.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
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

// Drives the window's save and load commands against targets and disks that fail, then checks the
// message shown, the words kept and the folder's contents. Each row of fileFaults names a command,
// a target, the expected message and a disk state; the test builds a fresh folder, takes a
// snapshot, runs the command with the disk limits in force and compares a second snapshot. The
// other test makes a read fail midway and checks that list and table still agree. EditTable and
// QuizTable are shared with the window, so QuizTable is cleared around these runs.
enum TCommand { SaveListCommand, LoadListCommand, LoadWordListCommand };
// DiskFull: the rows' folder is on the test's small tmpfs, filled to its last
// block before the command. FileSizeLimit: writes stop after a few bytes;
// NamedFilesOnly: so do they on a file system that makes no unnamed files.
enum TDisk { DiskAsIs, FileSizeLimit, NamedFilesOnly, DiskFull };

// Compared as they stand with the window's list and with the table slots from 1 up, so their order
// counts as well as their spelling.
const QStringList EnteredWords = {"cat", "dog", "owl"};
// The line of this file is far longer than any buffer the reader has.
constexpr off_t GiantFileSize = off_t{1} << 30;
// One thirty-second of the giant file's size, so a reader that held the whole line in memory would
// go far past it.
constexpr long long GiantLoadMemoryBound = 32 * 1024 * 1024;

// Ends the whole test program when a setup step failed, because a fault that was never put in
// place would make the result that follows worthless.
void Make(bool done, const QString& what) {
    if (!done)
        qFatal("cannot make %s", qPrintable(what));
}

void WriteList(const QString& path, mode_t mode) {
    TWordTable table;
    StoreEntry(table, 1, "keep", "this list");
    SaveWordList(table, NativeName(path));
    // The mode is set after the save, so that 0444 or 0000 cannot get in the way of writing the
    // list itself.
    Make(chmod(NativeName(path).c_str(), mode) == 0, path);
}

// The files the rows name. Made by this process: without root rights their
// permission bits bind it.
void MakeFaultyFiles(const QString& folder) {
    const auto at = [&](const char* name) { return folder + "/" + name; };
    WriteList(at("words.lst"), 0644);
    WriteList(at("readonly.lst"), 0444);
    WriteList(at("private.lst"), 0000);
    Make(mkdir(NativeName(at("folder")).c_str(), 0755) == 0, "folder");
    Make(mkfifo(NativeName(at("fifo")).c_str(), 0644) == 0, "fifo");
    Make(mkdir(NativeName(at("locked")).c_str(), 0755) == 0, "locked");
    WriteList(at("locked/words.lst"), 0644);
    // The write bit goes only once the list is inside. With 0555 the folder can still be searched,
    // but a process without root rights can neither create, rename nor remove entries in it.
    Make(chmod(NativeName(at("locked")).c_str(), 0555) == 0, "locked");

    // One line of 1 GiB, almost all of it a hole that takes no disk space.
    QFile giant(at("giant.lst"));
    // The resize extends the file past its five letters; the hole reads as zero bytes and holds no
    // line end, so the whole file is a single line.
    Make(giant.open(QIODevice::WriteOnly) && giant.write("giant") == 5 &&
             giant.resize(GiantFileSize),
         "giant.lst");
}

// Writes to `path` until the file system has no block left.
void FillFileSystem(const QString& path) {
    const int fd = open(NativeName(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    Make(fd >= 0, path);
    const std::string chunk(64 * 1024, 'x');
    // Smaller and smaller writes use up the last, partly filled block too.
    for (std::size_t size = chunk.size(); size > 0; size /= 2)
        while (write(fd, chunk.data(), size) == static_cast<ssize_t>(size)) {
        }
    // The last size tried is one byte, and such a write cannot be cut short, so errno comes from a
    // write that failed. It is tested before close runs, which could change it.
    Make(errno == ENOSPC && close(fd) == 0, "a full file system");
}

// Every entry below the folder with its kind, mode and bytes, to show that a
// failed command changed nothing.
QStringList Snapshot(const QString& folder) {
    QStringList snapshot;
    // Hidden and System bring in names that start with a dot and entries such as the FIFO, so a
    // leftover temporary file shows up as a difference too.
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        struct stat status {};
        // Looks at the entry without opening it or following a link, so neither the FIFO nor an
        // unreadable file holds up the snapshot.
        lstat(NativeName(path).c_str(), &status);
        // The path is cut to the part below the folder and the mode is in octal: the line for
        // words.lst with mode 0644 starts with "words.lst 100644".
        QString line = QString("%1 %2 %3")
                           .arg(path.mid(folder.size() + 1))
                           .arg(status.st_mode, 0, 8)
                           .arg(status.st_size);
        // Bytes are added for regular files below 1 MiB only. Reading the FIFO could block, and
        // the giant file would be a gigabyte of hex digits; those are compared by mode and size.
        if (S_ISREG(status.st_mode) && status.st_size < 1024 * 1024)
            line += " " + QString::fromLatin1(ReadFileBytes(path).toHex());
        snapshot << line;
    }
    // The iterator promises no order, and two snapshots are compared line by line.
    snapshot.sort();
    return snapshot;
}

// Holds file writes of this process to a few bytes while it lives, as a full
// disk would; a write past them fails with EFBIG instead of a signal.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays as it was, because a process
        // without root rights could not raise it again in the destructor.
        const rlimit limit{bytes, Saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        // The limit is lifted before the signal gets its default action back, which ends the
        // process; the constructor goes the opposite way for the same reason.
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit Saved{};
};

// Reads the peak from the VmHWM line, which is in kB: "VmHWM: 5120 kB" gives 5120 * 1024 = 5242880
// bytes. Returns -1 when the file or the line is not there.
long long PeakResidentBytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// On Linux, writing 5 here sets the peak back to the present resident size. If the file cannot be
// opened the older peak stands, and only growth beyond it is seen.
void ResetPeakResidentBytes() {
    QFile clearRefs("/proc/self/clear_refs");
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// Slots are numbered from 1, so the loop includes the count itself, and the words come in slot
// order.
QStringList TableWords(const TWordTable& table) {
    QStringList words;
    for (int slot = 1; slot <= CountWords(table); ++slot)
        words << QString::fromStdString(GetEntry(table, slot).first);
    return words;
}

} // namespace

// Files that cannot be read or written, met through the window's file
// commands: each fault must end with its message shown and nothing lost.
class TFileFaultTest : public QObject {
    Q_OBJECT

private slots:
    void fileFaults_data();
    void fileFaults();
    void loadFailingMidwayKeepsListAndTableInStep_data();
    void loadFailingMidwayKeepsListAndTableInStep();

private:
    const TFaultTestPlaces& Places = FaultTestPlaces();
};

// An empty message means that the command must succeed without an error. A name that starts with a
// slash is used as it is, others are taken below the test's folder. The unary plus turns the enum
// values into int, the type of their columns, which Qt Test checks when a row is filled.
void TFileFaultTest::fileFaults_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("disk");
    QTest::addColumn<bool>("onlyWithoutRootRights");

    const QString notFound = "File not found.";
    const QString badName = "Invalid filename.";
    const QString denied = "File access denied.";
    // 27 and 28 are the Linux errno values EFBIG and ENOSPC: a write past the size limit, and a
    // write with no block left.
    const QString fileTooLarge = "I/O error 27.";
    const QString noSpace = "I/O error 28.";

    QTest::addRow("missing file, quiz")
        << +LoadWordListCommand << "missing.lst" << notFound << +DiskAsIs << false;
    QTest::addRow("missing file, editor")
        << +LoadListCommand << "missing.lst" << notFound << +DiskAsIs << false;
    QTest::addRow("missing folder, load")
        << +LoadWordListCommand << "missing/words.lst" << badName << +DiskAsIs << false;
    QTest::addRow("missing folder, save")
        << +SaveListCommand << "missing/new.lst" << badName << +DiskAsIs << false;
    QTest::addRow("folder as a file, load")
        << +LoadWordListCommand << "folder" << denied << +DiskAsIs << false;
    QTest::addRow("folder as a file, save")
        << +SaveListCommand << "folder" << denied << +DiskAsIs << false;
    QTest::addRow("FIFO, load") << +LoadWordListCommand << "fifo" << denied << +DiskAsIs << false;
    QTest::addRow("FIFO, save") << +SaveListCommand << "fifo" << denied << +DiskAsIs << false;
    QTest::addRow("endless device, load")
        << +LoadWordListCommand << "/dev/zero" << denied << +DiskAsIs << false;
    QTest::addRow("endless device, save")
        << +SaveListCommand << "/dev/zero" << denied << +DiskAsIs << false;
    QTest::addRow("one line of 1 GiB")
        << +LoadWordListCommand << "giant.lst" << QString() << +DiskAsIs << false;
    QTest::addRow("no read permission, quiz")
        << +LoadWordListCommand << "private.lst" << denied << +DiskAsIs << true;
    QTest::addRow("no read permission, editor")
        << +LoadListCommand << "private.lst" << denied << +DiskAsIs << true;
    // Runs as root too, whom mode 0444 does not stop, so there the refusal has to come from the
    // save itself and not from the permission bits.
    QTest::addRow("read-only target")
        << +SaveListCommand << "readonly.lst" << denied << +DiskAsIs << false;
    QTest::addRow("folder that may not be written, new file")
        << +SaveListCommand << "locked/new.lst" << denied << +DiskAsIs << true;
    QTest::addRow("folder that may not be written, old file")
        << +SaveListCommand << "locked/words.lst" << denied << +DiskAsIs << true;
    QTest::addRow("file size limit mid-save, old file")
        << +SaveListCommand << "words.lst" << fileTooLarge << +FileSizeLimit << false;
    QTest::addRow("file size limit mid-save, new file")
        << +SaveListCommand << "new.lst" << fileTooLarge << +FileSizeLimit << false;
    QTest::addRow("file size limit, no unnamed files, old file")
        << +SaveListCommand << "words.lst" << fileTooLarge << +NamedFilesOnly << false;
    QTest::addRow("file size limit, no unnamed files, new file")
        << +SaveListCommand << "new.lst" << fileTooLarge << +NamedFilesOnly << false;
    QTest::addRow("full disk, old file")
        << +SaveListCommand << "words.lst" << noSpace << +DiskFull << false;
    QTest::addRow("full disk, new file")
        << +SaveListCommand << "new.lst" << noSpace << +DiskFull << false;
}

void TFileFaultTest::fileFaults() {
    QFETCH(int, command);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(int, disk);
    QFETCH(bool, onlyWithoutRootRights);
    if (onlyWithoutRootRights && !Places.WithoutRootRights)
        QSKIP("Root may read and write this; the fault needs a process without root rights.");
    if (disk == DiskFull && Places.SmallTmpfs.isEmpty())
        QSKIP("A full disk needs a small tmpfs of the test's own, which it mounts only when it "
              "starts as root and may mount file systems.");

    QTemporaryDir folder(disk == DiskFull ? Places.SmallTmpfs + "/faults-XXXXXX"
                                          : QDir::tempPath() + "/faults-XXXXXX");
    QVERIFY(folder.isValid());
    MakeFaultyFiles(folder.path());
    // Comes after the files are made, as they need blocks of their own. The filler is in both
    // snapshots, so it makes no difference between them.
    if (disk == DiskFull)
        FillFileSystem(folder.filePath("filler"));
    // Without root rights the temporary folder could not delete what is in "locked" while that has
    // no write bit. The guard is declared after the folder, so it runs before the folder is
    // removed, also when a check returns early.
    const auto unlock =
        qScopeGuard([&] { chmod(NativeName(folder.filePath("locked")).c_str(), 0755); });
    const QStringList before = Snapshot(folder.path());
    const QString target = name.startsWith('/') ? name : folder.filePath(name);

    TEnterPageFixture window;
    for (const QString& word : EnteredWords)
        window.AddWord(word, word + " means " + word);
    // The table outlives a row, so words from an earlier load could otherwise be counted in the
    // checks on the giant file.
    ClearTable(QuizTable);
    ResetPeakResidentBytes();
    const long long peakBefore = PeakResidentBytes();
    {
        // Both faults are held only for this block: they start after the window and the files are
        // set up, and are lifted before the checks below use files.
        std::optional<TFileSizeLimit> limit;
        std::optional<TRefusedUnnamedFiles> namedFilesOnly;
        if (disk == FileSizeLimit || disk == NamedFilesOnly)
            limit.emplace(1000);
        if (disk == NamedFilesOnly)
            namedFilesOnly.emplace();
        switch (command) {
        case SaveListCommand:
            window.Dialogs.Answers = {true};
            window.Dialogs.FileChoices = {target};
            window.Form.SaveBtn->click();
            break;
        case LoadListCommand:
            // Yes to saving the list first: it is kept in a file of its own.
            window.Dialogs.Answers = {true, true};
            // The choices are used in the order of the questions: first where to keep the present
            // list, then which file to load.
            window.Dialogs.FileChoices = {folder.filePath("kept.lst"), target};
            window.Form.LoadListBtn->click();
            break;
        case LoadWordListCommand:
            window.Dialogs.FileChoices = {target};
            window.Form.LoadQuizBtn->click();
            break;
        }
    }

    QCOMPARE(window.Dialogs.Errors, message.isEmpty() ? QStringList{} : QStringList{message});
    QStringList after = Snapshot(folder.path());
    // The editor's words were saved before the load, so they are looked for in kept.lst. That file
    // is new since the first snapshot and its line is taken out; the space after the name keeps a
    // longer name from matching.
    if (command == LoadListCommand) {
        TWordTable kept;
        LoadWordList(kept, NativeName(folder.filePath("kept.lst")));
        QCOMPARE(TableWords(kept), EnteredWords);
        after.removeIf([](const QString& line) { return line.startsWith("kept.lst "); });
    } else {
        // A failed save, and a load into the quiz whether it fails or not, must leave the editor's
        // list and its table as they were.
        QCOMPARE(window.ListTexts(), EnteredWords);
        QCOMPARE(TableWords(EditTable), EnteredWords);
    }
    QCOMPARE(after, before);

    if (name == "giant.lst") {
        QCOMPARE(CountWords(QuizTable), 1);
        // The word is cut at MaxWordLength: the five letters of "giant", then zero bytes from the
        // hole for the rest.
        QCOMPARE(GetEntry(QuizTable, 1).first, "giant" + std::string(MaxWordLength - 5, '\0'));
        const long long growth = PeakResidentBytes() - peakBefore;
        QVERIFY2(growth < GiantLoadMemoryBound,
                 qPrintable(QString("peak memory grew by %1 bytes").arg(growth)));
    }
}

// Two blank word lines, then cat and feline: the words land in slot 3, and
// the next read, the one that would find the end of the file, fails.
void TFileFaultTest::loadFailingMidwayKeepsListAndTableInStep_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("editor") << +LoadListCommand;
    QTest::newRow("quiz") << +LoadWordListCommand;
}

// Both rows run the same broken load and the same checks on the table that was loaded into. The
// quiz row then ends with its start button off; the editor row goes on to add a word, which shows
// whether list positions and slots still match.
void TFileFaultTest::loadFailingMidwayKeepsListAndTableInStep() {
    QFETCH(int, command);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath("gaps.lst");
    WriteFileBytes(file, "\r\n\r\ncat\r\nfeline\r\n");

    TEnterPageFixture window;
    window.AddWord("owl", "bird");
    // Gives the quiz table an old word as well, so that both rows show the loaded words in place
    // of what was there.
    StoreEntry(QuizTable, 1, "owl", "bird");
    // Drops the cues from adding the word, so that the check below sees only those of the load.
    window.Cues.Cues.clear();
    window.Dialogs.FileChoices = {file};
    {
        // Only the second read fails, and only within this block; the first one delivers the
        // words.
        const TFailingRead secondRead(2);
        if (command == LoadListCommand)
            window.Form.LoadListBtn->click();
        else
            window.Form.LoadQuizBtn->click();
    }
    // 5 is EIO on Linux.
    QCOMPARE(window.Dialogs.Errors, QStringList{"I/O error 5."});
    QVERIFY(window.Cues.Cues.empty());

    const TWordTable& table = command == LoadListCommand ? EditTable : QuizTable;
    // The pair was read into slot 3 and is expected in slot 1, with the two blank slots behind it:
    // the gaps are closed although the load failed.
    QCOMPARE(GetEntry(table, 1).first, "cat");
    QCOMPARE(GetEntry(table, 1).second, "feline");
    QCOMPARE(CountWords(table), 1);
    QVERIFY(IsSlotEmpty(table, 2) && IsSlotEmpty(table, 3));
    if (command == LoadWordListCommand) {
        QVERIFY(!window.Form.StartBtn->isEnabled());
        // Leaves no words behind in the shared table for the tests that follow.
        ClearTable(QuizTable);
        return;
    }
    QCOMPARE(window.ListTexts(), QStringList{"cat"});
    // With the gaps closed the new word is second in both the list and the table. Had cat stayed
    // in slot 3, position 1 in the list would have stood for an empty slot.
    window.AddWord("dog", "canine");
    QCOMPARE(window.ListTexts(), QStringList({"cat", "dog"}));
    QCOMPARE(window.Word(1), "cat");
    QCOMPARE(window.Word(2), "dog");
    QVERIFY(IsSlotEmpty(EditTable, 3));
}

LEXICRAM_TEST_CLASS(TFileFaultTest);

#include "FileFaultTest.moc"
