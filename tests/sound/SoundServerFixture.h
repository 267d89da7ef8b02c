// SPDX-License-Identifier: MIT
#pragma once
// The base of a test class that plays to a sound server of its own, started
// before its first test. Without a server its tests are skipped, except under
// CI, which installs one: there they fail.

#include "tests/sound/SoundServer.h"

#include <QObject>

class TSoundServerFixture : public QObject {
    Q_OBJECT

public:
    explicit TSoundServerFixture(TOutput output = TOutput::Prompt);

protected:
    TSoundServer& Server() { return server_; }

private slots:
    void initTestCase();

private:
    TSoundServer server_;
};
