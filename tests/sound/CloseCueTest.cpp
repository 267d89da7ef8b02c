// SPDX-License-Identifier: MIT
// The close cue on a sound server whose output lags well behind the streams
// played to it: the program ends only once the cue has been heard, so the
// last thing the user hears is the whole cue and not the start of it.
#include "app/Unit1.h"
#include "app/sound/SoundCuePlayer.h"
#include "tests/sound/CueBursts.h"
#include "tests/sound/SoundServerFixture.h"
#include "tests/support/TestClasses.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cmath>

class TCloseCueTest : public TSoundServerFixture {
    Q_OBJECT

public:
    TCloseCueTest() : TSoundServerFixture(TOutput::Lagging) {}

private slots:
    // Closed as the user closes it: the last window goes, the application's
    // event loop ends, then the window and the player are destroyed.
    void closeCueIsHeardWholeBeforeTheProgramEnds() {
        TSinkRecording recording;
        QString whyNot;
        QVERIFY2(recording.Start(&whyNot, Server().Output()), qPrintable(whyNot));
        {
            TSoundCuePlayer player(nullptr, {CueFolder});
            SetCuePlayer(&player);
            {
                TForm1 form;
                form.show();
                // The start cue, as late as the output is.
                QTest::qWait(3000);
                QTimer::singleShot(0, &form, &QWidget::close);
                QCOMPARE(QApplication::exec(), 0);
            }
            SetCuePlayer(nullptr);
        }

        const std::vector<TBurst> heard = FindBursts(recording.Stop());
        const std::vector<TBurst> cue = FindBursts(CueSamples("GD_DEATH.wav"));
        QCOMPARE(cue.size(), std::size_t(1));
        QString report;
        for (const TBurst& burst : heard)
            report += QString(" %1 ms %2;").arg(burst.Milliseconds).arg(burst.Energy);
        report = QString("the close cue is %1 ms %2; heard:%3")
                     .arg(cue[0].Milliseconds)
                     .arg(cue[0].Energy)
                     .arg(report);
        qInfo("%s", qPrintable(report));
        // The start cue, then the close cue.
        QVERIFY2(heard.size() == 2, qPrintable(report));
        QVERIFY2(std::abs(heard[1].Milliseconds - cue[0].Milliseconds) <= 20 &&
                     std::abs(heard[1].Energy / cue[0].Energy - 1) <= 0.05,
                 qPrintable(report));
    }
};

LEXICRAM_TEST_CLASS(TCloseCueTest);
#include "CloseCueTest.moc"
