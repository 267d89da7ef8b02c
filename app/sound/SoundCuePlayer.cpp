// SPDX-License-Identifier: MIT
#include "app/sound/SoundCuePlayer.h"
#include "app/sound/CuePlayerModule.h"

#include "app/sound/AudioOutput.h"
#include "app/sound/WaveFile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// playingChanged(false) comes late or, with no sound server, never: the wait
// for a synchronous cue ends by the clock at the latest.
constexpr std::chrono::milliseconds EndMargin{150};
// An output may lag well behind the stream: a sound server under load, a
// wireless headset. The last cue, the close cue above all, is heard to its
// end before the program takes its stream away, unless that takes longer.
constexpr std::chrono::milliseconds QuitBound{2000};
// Under load, Qt Multimedia 6.4's sound server thread still calls into an
// effect's stream after the effect has told it ended (its state and drain
// callbacks), and crashed the program in one of them when the effect was
// deleted at once: an ended effect is kept a while before it goes.
constexpr std::chrono::milliseconds KeptAfterEnd{5000};

bool IsLoaded(const QSoundEffect* effect) {
    return effect->status() == QSoundEffect::Ready || effect->status() == QSoundEffect::Error;
}

// A file that cannot be decoded sets Error without a word about playing; a
// sound server that is gone stops the effect, at times inside play() itself.
bool HasEnded(const QSoundEffect* effect) {
    return !effect->isPlaying() || effect->status() == QSoundEffect::Error;
}

} // namespace

TSoundCuePlayer::TSoundCuePlayer(QObject* parent, QStringList cueFolders)
    : QObject(parent), cueFolders_(std::move(cueFolders)), outputCheck_(this) {
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &TSoundCuePlayer::SettleAtQuit);
}

void TSoundCuePlayer::Play(const QString& name, int mode) {
    // With no audio output, or one that fails, an effect may report Ready or
    // playing yet never end.
    if (!outputCheck_.Opens())
        return;
    const std::optional<TCueFile>& cue = CueFileNamed(name);
    if (!cue)
        return;
    if (playing_ && !HasEnded(playing_))
        playing_->stop();
    playing_ = StartEffect(*cue);
    latestCueHeard_.setRemainingTime(cue->Length);
    if (mode == SND_SYNC && !HasEnded(playing_))
        WaitUntilEnded(playing_, cue->Length);
}

const std::optional<TSoundCuePlayer::TCueFile>& TSoundCuePlayer::CueFileNamed(const QString& name) {
    if (const auto known = cueFiles_.constFind(name); known != cueFiles_.constEnd())
        return *known;
    std::optional<TCueFile>& cue = cueFiles_[name];
    const QString fileName = FindCueFile(name, cueFolders_);
    if (fileName.isEmpty())
        return cue;
    if (const auto length = WaveFileDuration(fileName))
        cue = TCueFile{QUrl::fromLocalFile(fileName), *length};
    return cue;
}

// An effect played a second time gets a smaller stream buffer on every play
// and from about the fifth play is silent, late or garbled: every play has an
// effect of its own.
QSoundEffect* TSoundCuePlayer::StartEffect(const TCueFile& cue) {
    auto* effect = new QSoundEffect(this);
    effect->setSource(cue.Source);
    auto deleteWhenEnded = [effect, scheduled = std::make_shared<bool>(false)] {
        if (*scheduled || !HasEnded(effect))
            return;
        *scheduled = true;
        QTimer::singleShot(KeptAfterEnd, effect, &QObject::deleteLater);
    };
    connect(effect, &QSoundEffect::playingChanged, effect, deleteWhenEnded);
    connect(effect, &QSoundEffect::statusChanged, effect, deleteWhenEnded);
    effect->play();
    // An effect that failed before play() was called tells nothing more.
    deleteWhenEnded();
    return effect;
}

void TSoundCuePlayer::WaitUntilEnded(QSoundEffect* effect, std::chrono::milliseconds length) {
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
    auto quitWhenEnded = [&wait, effect] {
        if (HasEnded(effect))
            wait.quit();
    };
    connect(effect, &QSoundEffect::playingChanged, &wait, quitWhenEnded);
    connect(effect, &QSoundEffect::statusChanged, &wait, quitWhenEnded);
    // Ended effects are deleted, also one that a cue started during the wait
    // (the window closing) has stopped.
    connect(effect, &QObject::destroyed, &wait, &QEventLoop::quit);
    deadline.start(length + EndMargin);
    // The keyboard, the mouse and the window manager's close come in as they
    // arrive: the window's commands hold them in line with the other presses.
    wait.exec();
}

void TSoundCuePlayer::SettleAtQuit() {
    QList<QPointer<QSoundEffect>> effects;
    for (QSoundEffect* effect : findChildren<QSoundEffect*>())
        effects << effect;
    // An effect tells it has ended once its last samples are with the sound
    // server, which plays them a while later, and drops them with the stream
    // if the program ends first: the latest cue is given its whole length.
    if (playing_ && playing_->status() == QSoundEffect::Error)
        latestCueHeard_.setRemainingTime(0);
    // An effect that ends meanwhile is deleted.
    auto allSettled = [this, &effects] {
        return latestCueHeard_.hasExpired() &&
               std::all_of(effects.begin(), effects.end(),
                           [](const QPointer<QSoundEffect>& effect) {
                               return !effect || (IsLoaded(effect) && HasEnded(effect));
                           });
    };
    if (allSettled())
        return;
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
    auto quitWhenSettled = [&] {
        if (allSettled())
            wait.quit();
    };
    for (QSoundEffect* effect : std::as_const(effects)) {
        connect(effect, &QSoundEffect::statusChanged, &wait, quitWhenSettled);
        connect(effect, &QSoundEffect::playingChanged, &wait, quitWhenSettled);
        connect(effect, &QObject::destroyed, &wait, quitWhenSettled);
    }
    QTimer heard;
    heard.setSingleShot(true);
    connect(&heard, &QTimer::timeout, &wait, quitWhenSettled);
    heard.start(std::chrono::milliseconds(latestCueHeard_.remainingTime()));
    deadline.start(QuitBound);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

// The sound module's entry point.
extern "C" Q_DECL_EXPORT TCuePlayer* LexicramCreateCuePlayer(QObject* parent) {
    return new TSoundCuePlayer(parent);
}
