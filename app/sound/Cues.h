// SPDX-License-Identifier: MIT
#pragma once
// Cues, the short sounds that answer the learner's actions: every one goes
// through PlayCue.

#include "app/sound/CueNames.h"

#include <QString>

constexpr int SND_SYNC = 0;  // returns when the sound has ended
constexpr int SND_ASYNC = 1; // returns at once

// Plays the named cue (one of Cue::). A cue that cannot be played is
// silent and never delays the caller. A new cue stops one still playing.
void PlayCue(const QString& name, int mode);

class TCuePlayer {
public:
    virtual ~TCuePlayer() = default;
    virtual void Play(const QString& name, int mode) = 0;
};

// Installs a replacement player (nullptr restores the real one).
void SetCuePlayer(TCuePlayer* player);
