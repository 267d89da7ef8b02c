// SPDX-License-Identifier: MIT
// The cue files the build synthesises, and how the player finds and measures them.
#include "app/sound/CueFiles.h"
#include "app/platform/Modules.h"
#include "app/platform/ProgramFolder.h"
#include "app/sound/CuePlayerModule.h"
#include "app/sound/WaveFile.h"
#include "tests/support/TestClasses.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstdlib>

using std::chrono::milliseconds;

namespace {

// A canonical mono 16-bit PCM wave image holding `frames` silent frames.
QByteArray WaveImage(int frames, int sampleRate = 22050, quint16 format = 1) {
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    const quint32 dataSize = quint32(frames) * 2;
    return "RIFF" + le32(36 + dataSize) + "WAVE" + "fmt " + le32(16) + le16(format) + le16(1) +
           le32(sampleRate) + le32(sampleRate * 2) + le16(2) + le16(16) + "data" + le32(dataSize) +
           QByteArray(dataSize, 0);
}

struct TCueSamples {
    std::vector<qint16> Samples;
    int SampleRate = 0;
};

// The generator writes canonical 44-byte headers: the samples follow it.
TCueSamples ReadCue(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    TCueSamples cue;
    cue.SampleRate = qFromLittleEndian<qint32>(bytes.constData() + 24);
    for (qsizetype at = 44; at + 1 < bytes.size(); at += 2)
        cue.Samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + at));
    return cue;
}

// Every cue the program plays, written out as it must be named, by what it
// marks; a cue played synchronously keeps the program waiting, so it is short.
struct TBuiltCue {
    const char* Marks;
    const char* Name;
    bool Synchronous;
};
const TBuiltCue BuiltCues[] = {
    {"start", "GD_Cosmos.wav", false},       {"close", "GD_DEATH.wav", true},
    {"add word", "Summon.wav", false},       {"delete word", "Storm.wav", false},
    {"select entry", "GD_EARTH.wav", false}, {"load list", "Magic_Harp.wav", false},
    {"question", "NewEvent.wav", true},      {"compare", "roll.wav", true},
    {"end of quiz", "GD_life.wav", true},
};

} // namespace

class TCueFilesTest : public QObject {
    Q_OBJECT

private slots:
    void waveDuration_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("milliseconds"); // -1: not a playable wave
        QTest::addRow("half a second") << WaveImage(11025) << 500;
        QTest::addRow("other rate") << WaveImage(4410, 44100) << 100;
        QByteArray withList = WaveImage(2205);
        withList.insert(12, QByteArray("LIST\x03\0\0\0abc\0", 12)); // odd size, padded
        QTest::addRow("extra chunk before the format") << withList << 100;
        QTest::addRow("not RIFF") << QByteArray("ID3\x03 some mp3 bytes here.....") << -1;
        QTest::addRow("truncated data") << WaveImage(11025).left(1000) << -1;
        QTest::addRow("compressed format") << WaveImage(100, 22050, 2) << -1;
        QTest::addRow("empty") << QByteArray() << -1;
    }
    void waveDuration() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, milliseconds);
        const auto duration = WaveDuration(bytes);
        if (milliseconds < 0)
            QCOMPARE(duration, std::nullopt);
        else
            QCOMPARE(duration, std::optional(std::chrono::milliseconds(milliseconds)));
    }

    void firstFolderHoldingTheCueWins() {
        QTemporaryDir build, installed;
        auto touch = [](const QString& fileName) {
            QFile file(fileName);
            return file.open(QIODevice::WriteOnly);
        };
        QVERIFY(touch(installed.filePath("Summon.wav")));
        QVERIFY(touch(installed.filePath("roll.wav")));
        QVERIFY(touch(build.filePath("roll.wav")));
        const QStringList folders{build.path(), installed.path()};
        QCOMPARE(FindCueFile("roll.wav", folders), build.filePath("roll.wav"));
        QCOMPARE(FindCueFile("Summon.wav", folders), installed.filePath("Summon.wav"));
        QCOMPARE(FindCueFile("Storm.wav", folders), QString());
    }

    // Both lookups start from the program's own file (the installed tree's
    // test checks where they lead); without it they search nowhere rather
    // than from the root folder.
    void cuesAndModulesAreLookedForFromTheProgramOnly() {
        QCOMPARE(ProgramFolder(), QCoreApplication::applicationDirPath());
        QCOMPARE(CueFolders(QString()), QStringList());
        QCOMPARE(ModuleFolders(QString()), QStringList());
    }

    void builtCue_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("synchronous");
        for (const TBuiltCue& cue : BuiltCues)
            QTest::addRow("%s", cue.Marks) << cue.Name << cue.Synchronous;
    }
    // Each cue is a short playable wave at a comfortable level, ending in
    // silence because the sound output cuts off the end of every sound.
    void builtCue() {
        QFETCH(QString, name);
        QFETCH(bool, synchronous);
        const QString fileName = FindCueFile(name, {LEXICRAM_BUILT_CUE_DIR});
        QVERIFY2(!fileName.isEmpty(), qPrintable(name));
        const auto length = WaveFileDuration(fileName);
        QVERIFY(length.has_value());
        QVERIFY(*length <= (synchronous ? milliseconds(850) : milliseconds(1500)));

        const TCueSamples cue = ReadCue(fileName);
        QVERIFY(cue.SampleRate > 0);
        const std::size_t silentTail = std::size_t(cue.SampleRate) / 5; // 0.2 s
        QVERIFY(cue.Samples.size() > silentTail + std::size_t(cue.SampleRate) / 20);
        int peak = 0;
        for (std::size_t i = 0; i < cue.Samples.size(); ++i) {
            if (i >= cue.Samples.size() - silentTail)
                QCOMPARE(cue.Samples[i], qint16(0));
            peak = std::max(peak, std::abs(int(cue.Samples[i])));
        }
        QVERIFY2(peak > 32767 / 5 && peak < 32767 / 2, qPrintable(QString::number(peak)));
    }

    void builtCuesAreDistinct() {
        QSet<QByteArray> contents;
        for (const TBuiltCue& cue : BuiltCues) {
            QFile file(QString(LEXICRAM_BUILT_CUE_DIR) + "/" + cue.Name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            contents.insert(file.readAll().mid(44));
        }
        QCOMPARE(contents.size(), qsizetype(std::size(BuiltCues)));
    }

    // The program plays its cues through a module it loads at the first cue;
    // a module that does not load would leave every cue silent unnoticed.
    void soundModuleGivesAPlayer() {
        QLibrary module(LEXICRAM_SOUND_MODULE);
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        const auto create =
            reinterpret_cast<TCreateCuePlayer>(module.resolve(CreateCuePlayerSymbol));
        QVERIFY(create);
        QObject owner;
        TCuePlayer* player = create(&owner);
        QVERIFY(player);
        // Silent here (no file of that name), and it must not hold the caller.
        player->Play("NoSuchCue.wav", SND_SYNC);
    }
};

LEXICRAM_TEST_CLASS(TCueFilesTest);
#include "CueFilesTest.moc"
