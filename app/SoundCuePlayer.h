#pragma once
// The real cue player: plays the cue files through Qt Multimedia.

#include "app/Cues.h"

#include <QHash>
#include <QObject>

#include <chrono>

class QSoundEffect;

class TSoundCuePlayer : public QObject, public TCuePlayer {
public:
    explicit TSoundCuePlayer(QObject* parent = nullptr);
    void Play(const QString& name, int mode) override;

private:
    struct TCue {
        QSoundEffect* Effect = nullptr;
        std::chrono::milliseconds Length{0};
    };

    // The cue of that name, loaded at its first use; nullptr when it cannot
    // be played (no such file, or not a wave file).
    const TCue* CueNamed(const QString& name);
    // Holds the caller until the effect has ended, repainting meanwhile but
    // taking no user input; never longer than the cue's length and a margin.
    static void WaitUntilEnded(QSoundEffect* effect, std::chrono::milliseconds length);
    // Lets effects still being decoded finish before the program ends.
    void SettleLoading();

    QHash<QString, TCue> cues_;
    QSoundEffect* playing_ = nullptr;
};
