#pragma once
// Files that cannot be read or written, met through the window's file
// commands, and saves killed part way. Each fault must end with its message
// shown and nothing lost.

#include <QObject>

class TFaultTest : public QObject {
    Q_OBJECT

public:
    // withoutRootRights: file permissions bind this process.
    explicit TFaultTest(bool withoutRootRights) : WithoutRootRights(withoutRootRights) {}

private slots:
    // FileFaultTest.cpp
    void fileFaults_data();
    void fileFaults();
    void loadFailingMidwayKeepsListAndTableInStep_data();
    void loadFailingMidwayKeepsListAndTableInStep();

    // KilledSaveTest.cpp
    void killedSaveLeavesOldOrNewFile();

private:
    bool WithoutRootRights;
};
