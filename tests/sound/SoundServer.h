// SPDX-License-Identifier: MIT
#pragma once
// A sound server of the test's own: a PulseAudio daemon with one null sink,
// run as a child process in a private runtime folder, and recordings of what
// is played to it.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// How far the sink plays behind the streams played to it.
enum class TOutput {
    // Promptly: what a stream gives reaches the monitor unchanged, at once.
    Prompt,
    // Over a second behind, as a desktop's sound server that buffers ahead
    // may be: the sink may rewind, and the recording listens in large
    // fragments, which lets the sink run late.
    Lagging
};

class TSoundServer {
public:
    // Recordings are mono 16-bit samples at the rate of the cue files.
    static constexpr int SampleRate = 22050;

    explicit TSoundServer(TOutput output = TOutput::Prompt);
    ~TSoundServer();
    TSoundServer(const TSoundServer&) = delete;
    TSoundServer& operator=(const TSoundServer&) = delete;

    // Starts the server and points this process's sound clients at it,
    // before any of them has connected; on failure says why.
    bool Start(QString* whyNot);
    // Ends the server at once, as a crash would.
    void Kill();
    TOutput Output() const { return output_; }

private:
    TOutput output_;
    QTemporaryDir folder_;
    QProcess daemon_;
};

// Records the sink's monitor from Start to Stop, listening as the server's
// output asks.
class TSinkRecording {
public:
    ~TSinkRecording();
    bool Start(QString* whyNot, TOutput output = TOutput::Prompt);
    std::vector<qint16> Stop();

private:
    TOutput output_ = TOutput::Prompt;
    QProcess recorder_;
};
