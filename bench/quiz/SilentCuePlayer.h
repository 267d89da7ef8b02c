// SPDX-License-Identifier: MIT
#pragma once
// A cue player that plays nothing, installed for its lifetime, so that a
// benchmark times the program's own work and not the length of its sounds.

#include "app/sound/Cues.h"

class TSilentCuePlayer : public TCuePlayer {
public:
    TSilentCuePlayer() { SetCuePlayer(this); }
    ~TSilentCuePlayer() override { SetCuePlayer(nullptr); }
    TSilentCuePlayer(const TSilentCuePlayer&) = delete;
    TSilentCuePlayer& operator=(const TSilentCuePlayer&) = delete;

    void Play(const QString&, int) override {}
};
