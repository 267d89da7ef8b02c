// SPDX-License-Identifier: MIT
#include "tests/sound/SoundServerTest.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTest>

TSoundServerTest::TSoundServerTest(TOutput output) : server_(output) {}

void TSoundServerTest::initTestCase() {
    QString whyNot;
    if (!server_.Start(&whyNot)) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL(qPrintable("no sound server could be started: " + whyNot));
        QSKIP(qPrintable("no sound server could be started: " + whyNot));
    }
    QVERIFY2(!QMediaDevices::audioOutputs().isEmpty(),
             "the sound server runs, but Qt Multimedia sees no audio output");
}
