/*
 * Plays named cues one at a time through sound effects made at first use and kept with their wave
 * file's length. Play finds or makes the cue, stops the one before it and starts the new one; for
 * a synchronous cue it then runs a nested event loop until the sound ends, fails or runs out of
 * time. As the application quits, a second bounded loop lets effects still loading finish.
 */
#include "app/SoundCuePlayer.h"

#include "app/CueFiles.h"
#include "app/WaveFile.h"

#include <QCoreApplication>
#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// playingChanged(false) comes late or, with no sound server, never: the wait
// for a synchronous cue ends by the clock at the latest.
constexpr std::chrono::milliseconds EndMargin{150};
constexpr std::chrono::milliseconds LoadingBound{1000};

// A failed load counts as well: it is over, so there is nothing left to wait for.
bool IsLoaded(const QSoundEffect* effect) {
    return effect->status() == QSoundEffect::Ready || effect->status() == QSoundEffect::Error;
}

} // namespace

TSoundCuePlayer::TSoundCuePlayer(QObject* parent) : QObject(parent) {
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &TSoundCuePlayer::SettleLoading);
}

void TSoundCuePlayer::Play(const QString& name, int mode) {
    // With no audio output every effect would report Ready yet never end.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    const TCue* cue = CueNamed(name);
    if (!cue || cue->Effect->status() == QSoundEffect::Error)
        return;
    if (playing_)
        playing_->stop();
    playing_ = cue->Effect;
    playing_->play();
    if (mode == SND_SYNC)
        WaitUntilEnded(cue->Effect, cue->Length);
}

const TSoundCuePlayer::TCue* TSoundCuePlayer::CueNamed(const QString& name) {
    if (const auto known = cues_.constFind(name); known != cues_.constEnd())
        return known->Effect ? &*known : nullptr;
    // The entry goes in before the checks, so a name without a usable file stays known with no
    // effect and is not searched for again.
    TCue& cue = cues_[name];
    const QString fileName = FindCueFile(name, CueFolders());
    if (fileName.isEmpty())
        return nullptr;
    const auto length = WaveFileDuration(fileName);
    if (!length)
        return nullptr;
    cue.Length = *length;
    cue.Effect = new QSoundEffect(this);
    cue.Effect->setSource(QUrl::fromLocalFile(fileName));
    return &cue;
}

void TSoundCuePlayer::WaitUntilEnded(QSoundEffect* effect, std::chrono::milliseconds length) {
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
    // With `wait` as the context object these connections end with it, so the lambdas cannot run
    // after their captured locals are gone.
    connect(effect, &QSoundEffect::playingChanged, &wait, [&] {
        if (!effect->isPlaying())
            wait.quit();
    });
    connect(effect, &QSoundEffect::statusChanged, &wait, [&] {
        if (effect->status() == QSoundEffect::Error)
            wait.quit();
    });
    // A 400 ms cue is given up on after about 550 ms.
    deadline.start(length + EndMargin);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void TSoundCuePlayer::SettleLoading() {
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
    auto allLoaded = [this] {
        for (const TCue& cue : std::as_const(cues_))
            if (cue.Effect && !IsLoaded(cue.Effect))
                return false;
        return true;
    };
    for (const TCue& cue : std::as_const(cues_))
        if (cue.Effect)
            connect(cue.Effect, &QSoundEffect::statusChanged, &wait, [&] {
                if (allLoaded())
                    wait.quit();
            });
    // With no load pending, no status change would come to end the loop, and quitting would stall
    // for the whole LoadingBound.
    if (allLoaded())
        return;
    deadline.start(LoadingBound);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}
