#pragma once
// A sound server of the test's own: a PulseAudio daemon with one null sink,
// run as a child process in a private runtime folder, and recordings of what
// is played to it.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <vector>

class TSoundServer {
public:
    // Recordings are mono 16-bit samples at the rate of the cue files.
    static constexpr int SampleRate = 22050;

    TSoundServer();
    ~TSoundServer();
    TSoundServer(const TSoundServer&) = delete;
    TSoundServer& operator=(const TSoundServer&) = delete;

    // Starts the server and points this process's sound clients at it,
    // before any of them has connected; on failure says why.
    bool Start(QString* whyNot);
    // Ends the server at once, as a crash would.
    void Kill();

private:
    QTemporaryDir folder_;
    QProcess daemon_;
};

// Records the sink's monitor from Start to Stop.
class TSinkRecording {
public:
    ~TSinkRecording();
    bool Start(QString* whyNot);
    std::vector<qint16> Stop();

private:
    QProcess recorder_;
};
