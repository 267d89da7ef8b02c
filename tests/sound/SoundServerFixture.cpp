// SPDX-License-Identifier: MIT
#include "tests/sound/SoundServerFixture.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTest>

// Gives a test class its own sound server, started before the first test asks Qt for outputs,
// since Start sets the environment that sound clients read when they connect.
TSoundServerFixture::TSoundServerFixture(TOutput output) : server_(output) {}

void TSoundServerFixture::initTestCase() {
    QString whyNot;
    if (!server_.Start(&whyNot)) {
        // Under CI a missing server fails the run; elsewhere the class's tests are skipped.
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL(qPrintable("no sound server could be started: " + whyNot));
        QSKIP(qPrintable("no sound server could be started: " + whyNot));
    }
    QVERIFY2(!QMediaDevices::audioOutputs().isEmpty(),
             "the sound server runs, but Qt Multimedia sees no audio output");
}
