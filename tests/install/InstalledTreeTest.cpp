// SPDX-License-Identifier: MIT
// The program installed into a scratch prefix, away from the prefix it was
// built for, finds its cues and its modules from its own folder, and names no
// folder of the build machine where it could look for them. The package's
// check runs the same on the unpacked package (LEXICRAM_INSTALLED_PREFIX).
// The sample list shipped with the documentation loads as a word list.
#include "app/platform/Modules.h"
#include "app/sound/CueFiles.h"
#include "app/sound/CuePlayerModule.h"
#include "chart/drawing/ChartDrawing.h"
#include "store/WordListFile.h"
#include "tests/support/TestClasses.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <exception>

namespace {

const QString Prefix =
    qEnvironmentVariable("LEXICRAM_INSTALLED_PREFIX", QStringLiteral(LEXICRAM_SCRATCH_PREFIX));
const QString ProgramFolder = Prefix + "/bin";

// The folder of the first module of that name that loads and has that entry.
QString FolderOfModule(const char* moduleName, const char* entryName) {
    for (const QString& folder : ModuleFolders(ProgramFolder)) {
        QLibrary module(folder + '/' + moduleName);
        if (module.resolve(entryName))
            return QFileInfo(module.fileName()).canonicalPath();
    }
    return {};
}

// The bytes of a file without its debugging information, which names the
// build folder for a debugger and which the program never reads.
QByteArray LoadedBytes(const QString& file, const QString& scratchFolder) {
    const QString copy = scratchFolder + "/without-debug-information";
    QProcess objcopy;
    objcopy.start("objcopy", {"--strip-debug", file, copy});
    if (!objcopy.waitForFinished(60000) || objcopy.exitCode() != 0)
        return {};
    QFile stripped(copy);
    return stripped.open(QIODevice::ReadOnly) ? stripped.readAll() : QByteArray();
}

} // namespace

class TInstalledTreeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo(ProgramFolder + "/lexicram").isExecutable(),
                 "the tree is installed by the install_tree test");
        QVERIFY(Prefix != LEXICRAM_CONFIGURED_PREFIX);
    }

    void findsEveryCue_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"GD_Cosmos.wav", "GD_DEATH.wav", "Summon.wav", "Storm.wav", "GD_EARTH.wav",
              "Magic_Harp.wav", "NewEvent.wav", "roll.wav", "GD_life.wav"})
            QTest::newRow(name) << QString(name);
    }
    void findsEveryCue() {
        QFETCH(QString, name);
        const QString found = FindCueFile(name, CueFolders(ProgramFolder));
        QCOMPARE(QFileInfo(found).canonicalPath(),
                 QFileInfo(Prefix + "/share/lexicram/cues").canonicalFilePath());
    }

    void findsEveryModule_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("entry");
        QTest::newRow("sound") << QString(SoundModuleName) << QString(CreateCuePlayerSymbol);
        QTest::newRow("chart") << QString(ChartModuleName) << QString(CreateChartDrawingSymbol);
    }
    void findsEveryModule() {
        QFETCH(QString, module);
        QFETCH(QString, entry);
        QCOMPARE(FolderOfModule(qPrintable(module), qPrintable(entry)),
                 QFileInfo(Prefix + '/' + LEXICRAM_MODULE_INSTALL_DIR).canonicalFilePath());
    }

    void sampleListLoads() {
        TWordTable table;
        try {
            LoadWordList(table,
                         (Prefix + "/share/doc/lexicram/examples/first-words.lst").toStdString());
        } catch (const std::exception& error) {
            QFAIL(error.what());
        }
        QCOMPARE(CountWords(table), 8);
        for (int slot = 1; slot <= 8; ++slot) {
            const auto [word, definition] = GetEntry(table, slot);
            QVERIFY(!word.empty() && !definition.empty());
            for (const char letter : word + definition)
                QVERIFY2(static_cast<unsigned char>(letter) < 0x80, word.c_str());
        }
    }

    void namesNoFolderOfTheBuildMachine_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("program") << QString("bin/lexicram");
        QTest::newRow("sound module")
            << QString(LEXICRAM_MODULE_INSTALL_DIR) + '/' + SoundModuleName + ".so";
        QTest::newRow("chart module")
            << QString(LEXICRAM_MODULE_INSTALL_DIR) + '/' + ChartModuleName + ".so";
    }
    void namesNoFolderOfTheBuildMachine() {
#ifdef LEXICRAM_SANITIZED_BUILD
        QSKIP("the sanitizers name the source files in their reports; the normal build checks");
#endif
        QFETCH(QString, file);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QByteArray bytes = LoadedBytes(Prefix + '/' + file, scratch.path());
        QVERIFY2(!bytes.isEmpty(), "objcopy --strip-debug failed");
        for (const char* folder :
             {LEXICRAM_BUILD_FOLDER, LEXICRAM_SOURCE_FOLDER, LEXICRAM_CONFIGURED_MODULE_FOLDER,
              LEXICRAM_CONFIGURED_CUE_FOLDER})
            QVERIFY2(!bytes.contains(folder), folder);
    }
};

LEXICRAM_TEST_CLASS(TInstalledTreeTest);
#include "InstalledTreeTest.moc"
