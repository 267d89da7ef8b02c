// SPDX-License-Identifier: MIT
#pragma once
// Files that cannot be read or written, met through the window's file
// commands, and saves killed part way. Each fault must end with its message
// shown and nothing lost.

#include <QObject>
#include <QString>

// The tmpfs the test mounts when it starts as root: large enough for the
// killed saves' two full lists, small enough to be filled in an instant.
constexpr long long SmallTmpfsBytes = 1024 * 1024;

struct TFaultTestPlaces {
    // File permissions bind this process.
    bool WithoutRootRights = false;
    // A folder on the build tree's disk that this process may write in.
    QString DiskFolder;
    // A tmpfs of SmallTmpfsBytes of the test's own; empty when the test could
    // not mount one.
    QString SmallTmpfs;
};

class TFaultTest : public QObject {
    Q_OBJECT

public:
    explicit TFaultTest(const TFaultTestPlaces& places) : Places(places) {}

private slots:
    // FileFaultTest.cpp
    void fileFaults_data();
    void fileFaults();
    void loadFailingMidwayKeepsListAndTableInStep_data();
    void loadFailingMidwayKeepsListAndTableInStep();

    // KilledSaveTest.cpp
    void killedSaveLeavesOldOrNewFileAndNothingElse_data();
    void killedSaveLeavesOldOrNewFileAndNothingElse();
    void racingSavesOfOneListAllSucceed_data();
    void racingSavesOfOneListAllSucceed();

private:
    TFaultTestPlaces Places;
};
