// SPDX-License-Identifier: MIT
// The cues on a real sound server: what is heard, recorded from the sink,
// against the cue files; how long a synchronous cue holds the program; and
// what the window shows meanwhile.
#include "app/Unit1.h"
#include "app/sound/SoundCuePlayer.h"
#include "app/sound/WaveFile.h"
#include "app/widgets/SpinEdit.h"
#include "tests/sound/CueBursts.h"
#include "tests/sound/SoundServerFixture.h"
#include "tests/support/TestClasses.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

using std::chrono::milliseconds;

namespace {

// Compares the bursts heard with the cues played, one burst a cue, in order,
// each as long and as loud as its file; empty when they match. The server
// passes the samples on unchanged, so a cue heard whole matches its file all
// but exactly.
QString CompareWithCues(const std::vector<qint16>& recorded, const QStringList& cues) {
    const std::vector<TBurst> heard = FindBursts(recorded);
    QString report;
    bool matches = heard.size() == std::size_t(cues.size());
    for (qsizetype i = 0; i < std::max(qsizetype(heard.size()), cues.size()); ++i) {
        QString line = QString::number(i + 1) + ": ";
        if (i < cues.size()) {
            const std::vector<TBurst> file = FindBursts(CueSamples(cues[i]));
            if (file.size() != 1)
                return cues[i] + " is not one burst of sound: the comparison cannot hold";
            line +=
                QString("%1 %2 ms %3").arg(cues[i]).arg(file[0].Milliseconds).arg(file[0].Energy);
            if (i < qsizetype(heard.size()))
                matches = matches && std::abs(heard[i].Milliseconds - file[0].Milliseconds) <= 2 &&
                          std::abs(heard[i].Energy / file[0].Energy - 1) <= 0.01;
        }
        if (i < qsizetype(heard.size()))
            line += QString(", heard %1 ms %2").arg(heard[i].Milliseconds).arg(heard[i].Energy);
        report += line + '\n';
    }
    return matches ? QString() : "the sounds heard are not the cues played:\n" + report;
}

// A mono 16-bit wave file holding a soft tone.
bool WriteTone(const QString& fileName, int milliseconds) {
    const quint32 frames = quint32(TSoundServer::SampleRate) * milliseconds / 1000;
    QByteArray bytes(44 + 2 * frames, 0);
    char* at = bytes.data();
    auto put = [&at](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            *at++ = char((value >> (8 * i)) & 0xFF);
    };
    std::memcpy(at, "RIFF", 4), at += 4, put(36 + 2 * frames, 4);
    std::memcpy(at, "WAVEfmt ", 8), at += 8;
    put(16, 4), put(1, 2), put(1, 2), put(TSoundServer::SampleRate, 4);
    put(TSoundServer::SampleRate * 2, 4), put(2, 2), put(16, 2);
    std::memcpy(at, "data", 4), at += 4, put(2 * frames, 4);
    for (quint32 i = 0; i < frames; ++i)
        put(quint16(
                qint16(8000 * std::sin(2 * std::numbers::pi * 440 * i / TSoundServer::SampleRate))),
            2);
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The window's image as the screen shows it.
QImage Screen(QWidget* window) {
    return window->screen()->grabWindow(window->winId()).toImage();
}

// The same once the window has painted what it holds.
QImage PaintedScreen(QWidget* window) {
    QTest::qWait(100);
    return Screen(window);
}

// The main window on the Quiz page, with the real cues and scripted dialogs.
struct TQuizWindow {
    explicit TQuizWindow(const QString& listFolder) : ListFolder(listFolder) {
        SetCuePlayer(&Player);
        Form = std::make_unique<TForm1>();
        Form->PageControl1->setCurrentWidget(Form->QuizPage);
        Form->show();
    }
    ~TQuizWindow() {
        Form.reset();
        SetCuePlayer(nullptr);
    }
    void LoadFiveWords() {
        const QString path = ListFolder + "/five.lst";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write("cat\r\nfeline\r\ndog\r\ncanine\r\ncow\r\nbovine\r\nowl\r\nstrigine\r\n"
                   "ant\r\nformicine\r\n");
        file.close();
        Dialogs.FileChoices << path;
        Form->LoadQuizBtn->click();
    }
    void Start(int questions) {
        Form->SpinEdit1->findChild<QLineEdit*>()->setText(QString::number(questions));
        Form->StartBtn->click();
    }

    QString ListFolder;
    TSoundCuePlayer Player{nullptr, {CueFolder}};
    TScriptedDialogs Dialogs;
    std::unique_ptr<TForm1> Form;
};

// Runs `action` once after `delay` milliseconds, unless it is gone by then.
struct TLater {
    TLater(int delay, const std::function<void()>& action) {
        Timer.setSingleShot(true);
        QObject::connect(&Timer, &QTimer::timeout, action);
        Timer.start(delay);
    }
    QTimer Timer;
};

// An asynchronous cue goes on after the command: the next one waits it out.
void WaitForCue(const QString& name) {
    const auto length = WaveFileDuration(CueFolder + '/' + name);
    QTest::qWait(int(length.value_or(milliseconds(0)).count()) + 200);
}

} // namespace

class TSoundCueTest : public TSoundServerFixture {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void init() { QVERIFY(folder.isValid()); }

    // Replaying one cue many times in a run once wore it out from about its
    // fifth play: silent, late, twice or garbled.
    void everyPlayOfACueIsWhole() {
        const int plays = qEnvironmentVariableIsSet("LEXICRAM_SOUND_PLAYS")
                              ? qEnvironmentVariableIntValue("LEXICRAM_SOUND_PLAYS")
                              : 12;
        TSoundCuePlayer player(nullptr, {CueFolder});
        TSinkRecording recording;
        QString whyNot;
        QVERIFY2(recording.Start(&whyNot), qPrintable(whyNot));
        for (int i = 0; i < plays; ++i)
            player.Play("NewEvent.wav", SND_SYNC);
        const QString mismatch =
            CompareWithCues(recording.Stop(), QStringList(plays, "NewEvent.wav"));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void quizCuesPlayWholeInOrder() {
        TSinkRecording recording;
        QString whyNot;
        QVERIFY2(recording.Start(&whyNot), qPrintable(whyNot));
        {
            TQuizWindow window(folder.path());
            WaitForCue("GD_Cosmos.wav");
            window.LoadFiveWords();
            WaitForCue("Magic_Harp.wav");
            window.Start(2);
            window.Form->CompareBtn->click();
            window.Form->CorrectBtn->click();
            window.Form->CompareBtn->click();
            window.Form->wrongbtn->click();
            QCOMPARE(window.Dialogs.Notices.size(), 1);
            window.Form->close();
        }
        const QString mismatch = CompareWithCues(
            recording.Stop(), {"GD_Cosmos.wav", "Magic_Harp.wav", "NewEvent.wav", "roll.wav",
                               "NewEvent.wav", "roll.wav", "GD_life.wav", "GD_DEATH.wav"});
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The question cue plays in the middle of a command's steps: meanwhile the
    // window shows one whole screen, the one before the command or the one
    // after it, never the new question beside the last one's answer.
    void questionCueShowsOneWholeScreen() {
        QApplication::setCursorFlashTime(0); // a blinking cursor would change the image
        TQuizWindow window(folder.path());
        QVERIFY(QTest::qWaitForWindowExposed(window.Form.get()));
        window.LoadFiveWords();
        struct TScreens {
            QImage Before, During, After;
            bool GrabbedDuringCue = false;
        };
        auto screensAround = [&](const std::function<void()>& command) {
            TScreens screens;
            screens.Before = PaintedScreen(window.Form.get());
            const TLater grab(150, [&] {
                screens.During = Screen(window.Form.get());
                screens.GrabbedDuringCue = true;
            });
            command();
            const bool duringCommand = screens.GrabbedDuringCue;
            screens.After = PaintedScreen(window.Form.get());
            screens.GrabbedDuringCue = duringCommand;
            return screens;
        };
        const TScreens start = screensAround([&] { window.Start(3); });
        window.Form->CompareBtn->click();
        const TScreens verdict = screensAround([&] { window.Form->CorrectBtn->click(); });
        for (const TScreens& screens : {start, verdict}) {
            QVERIFY2(screens.GrabbedDuringCue, "the question cue did not play");
            QVERIFY(screens.Before != screens.After);
            QVERIFY2(screens.During == screens.Before || screens.During == screens.After,
                     "the window showed a screen between two questions");
        }
    }

    void unplayableCueNeverWaits_data() {
        QTest::addColumn<QString>("name");
        QTest::addRow("no such file") << "NoSuchCue.wav";
        QTest::addRow("not a wave file") << "Broken.wav";
    }
    void unplayableCueNeverWaits() {
        QFETCH(QString, name);
        QFile broken(folder.filePath("Broken.wav"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("ID3\x03 not a wave file at all");
        broken.close();
        TSoundCuePlayer player(nullptr, {folder.path()});
        // A wait would let this run.
        bool waited = false;
        const TLater wait(0, [&] { waited = true; });
        player.Play(name, SND_SYNC);
        QVERIFY(!waited);
    }

    // Runs last: the server stays dead.
    void serverKilledDuringACueEndsTheWait() {
        constexpr int CueLength = 8000; // milliseconds
        QVERIFY(WriteTone(folder.filePath("Long.wav"), CueLength));
        TSoundCuePlayer player(nullptr, {folder.path()});
        bool killedDuringCue = false;
        const TLater kill(300, [&] {
            Server().Kill();
            killedDuringCue = true;
        });
        QElapsedTimer clock;
        clock.start();
        player.Play("Long.wav", SND_SYNC);
        QVERIFY2(killedDuringCue, "the cue did not play");
        // Either wait ending by the clock would take the cue's whole length.
        QVERIFY2(clock.elapsed() < CueLength / 2, qPrintable(QString::number(clock.elapsed())));
        clock.restart();
        player.Play("Long.wav", SND_SYNC);
        QVERIFY2(clock.elapsed() < CueLength / 2, qPrintable(QString::number(clock.elapsed())));
    }
};

LEXICRAM_TEST_CLASS(TSoundCueTest);
#include "SoundCueTest.moc"
