#include "app/Cues.h"

#include "app/SoundCuePlayer.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

TCuePlayer* installedPlayer = nullptr;

// The real player lives as long as the application object, so its effects
// are gone before Qt Multimedia is.
TCuePlayer& SoundPlayer() {
    static QPointer<TSoundCuePlayer> player;
    if (!player)
        player = new TSoundCuePlayer(QCoreApplication::instance());
    return *player;
}

} // namespace

void PlayCue(const QString& name, int mode) {
    TCuePlayer& player = installedPlayer ? *installedPlayer : SoundPlayer();
    player.Play(name, mode);
}

void SetCuePlayer(TCuePlayer* player) {
    installedPlayer = player;
}
