// The program installed into a scratch prefix, away from the prefix it was
// built for, finds its cues and its modules from its own folder.
#include "app/CueFiles.h"
#include "app/Modules.h"
#include "app/SoundModule.h"
#include "chart/ChartDrawing.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTest>

namespace {

const QString Prefix = QStringLiteral(LEXICRAM_SCRATCH_PREFIX);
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
        QTest::newRow("sound") << QString(SoundModuleName) << QString(CreateSoundPlayerSymbol);
        QTest::newRow("chart") << QString(ChartModuleName) << QString(CreateChartDrawingSymbol);
    }
    void findsEveryModule() {
        QFETCH(QString, module);
        QFETCH(QString, entry);
        QCOMPARE(FolderOfModule(qPrintable(module), qPrintable(entry)),
                 QFileInfo(Prefix + '/' + LEXICRAM_MODULE_INSTALL_DIR).canonicalFilePath());
    }
};

QTEST_GUILESS_MAIN(TInstalledTreeTest)
#include "InstalledTreeTest.moc"
