// The entry point of the sound module.
#include "app/SoundModule.h"
#include "app/SoundCuePlayer.h"

extern "C" Q_DECL_EXPORT TCuePlayer* LexicramCreateSoundPlayer(QObject* parent) {
    return new TSoundCuePlayer(parent);
}
