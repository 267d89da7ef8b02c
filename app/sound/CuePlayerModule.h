// SPDX-License-Identifier: MIT
#pragma once
// The cue player on the sound system lives in a module of its own, the sound
// module, loaded at the first cue, so that starting the program never waits
// for the sound system's libraries.

#include "app/sound/Cues.h"

class QObject;

// The module's one entry point: a new cue player owned by `parent`.
using TCreateCuePlayer = TCuePlayer* (*)(QObject* parent);
inline constexpr const char* CreateCuePlayerSymbol = "LexicramCreateCuePlayer";
inline constexpr const char* SoundModuleName = "lexicram_sound";
