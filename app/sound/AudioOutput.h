// SPDX-License-Identifier: MIT
#pragma once
// Whether the sound server can take a cue now.

#include <QAudioDevice>
#include <QPointer>

class QAudioSink;
class QObject;

// Asks the default audio output to open a stream, and closes it at once.
// Qt 6.8's sound effect, played once its server has died, stays playing for
// ever: its stream fails to open and the effect never learns it. Every cue
// asks first.
class TAudioOutputCheck {
public:
    // The stream's sink is a child of `owner`.
    explicit TAudioOutputCheck(QObject* owner) : owner_(owner) {}
    // False with no sound server, and at once once the server has died.
    bool Opens();

private:
    QObject* owner_;
    // One sink, kept for the next check: Qt 6.4 handles pending events, user
    // input included, as it deletes one.
    QPointer<QAudioSink> sink_;
    QAudioDevice device_;
};
