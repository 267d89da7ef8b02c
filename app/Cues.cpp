#include "app/Cues.h"

#include "app/SoundModule.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

TCuePlayer* installedPlayer = nullptr;

// The sound module's player, loaded at its first use; nullptr when the module
// cannot be loaded, and every cue is silent then.
TCuePlayer* LoadSoundPlayer() {
    const QStringList folders{QCoreApplication::applicationDirPath(), LEXICRAM_INSTALLED_MODULE_DIR,
                              LEXICRAM_BUILD_MODULE_DIR};
    for (const QString& folder : folders) {
        QLibrary module(folder + '/' + SoundModuleName);
        if (auto create =
                reinterpret_cast<TCreateSoundPlayer>(module.resolve(CreateSoundPlayerSymbol)))
            return create(QCoreApplication::instance());
    }
    return nullptr;
}

// Starts asynchronous cues from the event loop: the start cue is asked for
// while the window is being built, and its first frame should not wait for
// the sound system. A cue asked for later stops one still waiting, as it
// would stop one still playing.
class TModuleCuePlayer : public QObject, public TCuePlayer {
public:
    explicit TModuleCuePlayer(QObject* parent) : QObject(parent) {
        startPending_.setSingleShot(true);
        startPending_.setInterval(0);
        connect(&startPending_, &QTimer::timeout, this,
                [this] { Start(std::exchange(pending_, {}), SND_ASYNC); });
    }

    void Play(const QString& name, int mode) override {
        if (mode == SND_ASYNC) {
            pending_ = name;
            startPending_.start();
            return;
        }
        startPending_.stop();
        pending_.clear();
        Start(name, mode);
    }

private:
    void Start(const QString& name, int mode) {
        if (!loaded_) {
            loaded_ = true;
            player_ = LoadSoundPlayer();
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
