// SPDX-License-Identifier: MIT
#pragma once
// The real cue player: plays the cue files through Qt Multimedia.

#include "app/sound/AudioOutput.h"
#include "app/sound/CueFiles.h"
#include "app/sound/Cues.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <optional>

class QSoundEffect;

class TSoundCuePlayer : public QObject, public TCuePlayer {
public:
    // Plays the cue files found in `cueFolders` (the program's own by default).
    explicit TSoundCuePlayer(QObject* parent = nullptr, QStringList cueFolders = CueFolders());
    void Play(const QString& name, int mode) override;

private:
    struct TCueFile {
        QUrl Source;
        std::chrono::milliseconds Length{0};
    };

    // The file of the cue of that name, looked up at its first use; nothing
    // when it cannot be played (no such file, or not a wave file).
    const std::optional<TCueFile>& CueFileNamed(const QString& name);
    // A new effect playing `cue`, deleted a while after it has ended.
    QSoundEffect* StartEffect(const TCueFile& cue);
    // Holds the caller until the effect has ended, never longer than the
    // cue's length and a margin.
    static void WaitUntilEnded(QSoundEffect* effect, std::chrono::milliseconds length);
    // Lets effects still being decoded or played finish before the program
    // ends.
    void SettleAtQuit();

    QStringList cueFolders_;
    QHash<QString, std::optional<TCueFile>> cueFiles_;
    QPointer<QSoundEffect> playing_;   // the latest cue, until it is deleted
    QDeadlineTimer latestCueHeard_{0}; // when the latest cue has played its length
    TAudioOutputCheck outputCheck_;
};
