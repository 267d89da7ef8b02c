// SPDX-License-Identifier: MIT
// The entry point of the sound module.
#include "app/sound/SoundModule.h"
#include "app/sound/SoundCuePlayer.h"

extern "C" Q_DECL_EXPORT TCuePlayer* LexicramCreateSoundPlayer(QObject* parent) {
    return new TSoundCuePlayer(parent);
}
