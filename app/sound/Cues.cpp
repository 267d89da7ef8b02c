// SPDX-License-Identifier: MIT
#include "app/sound/Cues.h"

#include "app/platform/Modules.h"
#include "app/sound/CuePlayerModule.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

TCuePlayer* installedPlayer = nullptr;

// The sound module's cue player, loaded at its first use; nullptr when the module
// cannot be loaded, and every cue is silent then.
TCuePlayer* LoadModuleCuePlayer() {
    const auto create =
        ResolveTypedModuleEntry<TCreateCuePlayer>(SoundModuleName, CreateCuePlayerSymbol);
    return create ? create(QCoreApplication::instance()) : nullptr;
}

// Loads the sound module only once the first frame is painted: the start cue
// is asked for while the window is being built, and that frame should not
// wait for the sound system. Until then an asynchronous cue waits (a later
// cue replaces it, as it would stop it playing); a synchronous one loads the
// module at once.
class TModuleCuePlayer : public QObject, public TCuePlayer {
public:
    explicit TModuleCuePlayer(QObject* parent) : QObject(parent) {
        startPending_.setSingleShot(true);
        connect(&startPending_, &QTimer::timeout, this, &TModuleCuePlayer::StartPending);
    }

    void Play(const QString& name, int mode) override {
        if (mode == SND_ASYNC && !loaded_) {
            pending_ = name;
            WaitForFirstFrame();
            return;
        }
        pending_.clear();
        Start(name, mode);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Starts once the whole frame is painted and shown.
            QCoreApplication::instance()->removeEventFilter(this);
            startPending_.start(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // With no window to paint, the cue starts after a moment all the same.
    static constexpr int FirstFrameBound = 500; // milliseconds

    void WaitForFirstFrame() {
        if (startPending_.isActive())
            return;
        QCoreApplication::instance()->installEventFilter(this);
        startPending_.start(FirstFrameBound);
    }

    void StartPending() {
        QCoreApplication::instance()->removeEventFilter(this);
        if (!pending_.isEmpty())
            Start(std::exchange(pending_, {}), SND_ASYNC);
    }

    void Start(const QString& name, int mode) {
        if (!loaded_) {
            loaded_ = true;
            player_ = LoadModuleCuePlayer();
        }
        if (player_)
            player_->Play(name, mode);
    }

    QTimer startPending_;
    QString pending_;
    bool loaded_ = false;
    TCuePlayer* player_ = nullptr;
};

// Lives as long as the application object, so the player's effects are gone
// before the sound system is.
TCuePlayer& SoundPlayer() {
    static QPointer<TModuleCuePlayer> player;
    if (!player)
        player = new TModuleCuePlayer(QCoreApplication::instance());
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
