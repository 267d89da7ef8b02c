// SPDX-License-Identifier: MIT
#include "app/sound/AudioOutput.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

// What Qt Multimedia says as it starts without a sound server, and without a
// media backend: nothing a learner can act on, the cues being silent then.
constexpr const char* startNotices[] = {
    "PulseAudioService: pa_context_connect() failed",
    "No QtMultimedia backends found. Only QMediaDevices, QAudioDevice, QSoundEffect, "
    "QAudioSink, and QAudioSource are available.",
};

QtMessageHandler passOn = nullptr;

void LeaveOutStartNotices(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    const bool notice =
        type == QtWarningMsg &&
        std::any_of(std::begin(startNotices), std::end(startNotices),
                    [&](const char* text) { return message == QLatin1String(text); });
    if (!notice && passOn)
        passOn(type, context, message);
}

void StartSoundSystem() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 loads its media backend, FFmpeg, at the first use of Qt
    // Multimedia: 22 MiB, and a noisy probe of the video decoding hardware.
    // Wave files played as sound effects need none of it, and play the same
    // without a backend.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "none");
#endif
    passOn = qInstallMessageHandler(LeaveOutStartNotices);
    QMediaDevices::audioOutputs();
    qInstallMessageHandler(passOn);
}

} // namespace

bool TAudioOutputCheck::Opens() {
    [[maybe_unused]] static const bool started = (StartSoundSystem(), true);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return false;
    if (!sink_ || output != device_) {
        if (sink_)
            sink_->deleteLater();
        sink_ = new QAudioSink(output, output.preferredFormat(), owner_);
        device_ = output;
    }
    sink_->start();
    const bool opens = sink_->error() == QAudio::NoError;
    sink_->stop();
    return opens;
}
