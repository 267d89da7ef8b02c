// SPDX-License-Identifier: MIT
#pragma once
// The real cue player lives in a module of its own, loaded at the first cue,
// so that starting the program never waits for the sound system's libraries.

#include "app/sound/Cues.h"

class QObject;

// The module's one entry point: a new player owned by `parent`.
using TCreateSoundPlayer = TCuePlayer* (*)(QObject* parent);
inline constexpr const char* CreateSoundPlayerSymbol = "LexicramCreateSoundPlayer";
inline constexpr const char* SoundModuleName = "lexicram_sound";
