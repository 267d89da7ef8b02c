// SPDX-License-Identifier: MIT
#pragma once
// Reading a wave file's length, which bounds every wait for a cue to end.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// The playing time of an uncompressed RIFF/WAVE image, or nothing when the
// bytes are not one (QSoundEffect would wait for ever on such a file).
std::optional<std::chrono::milliseconds> WaveDuration(const QByteArray& bytes);
std::optional<std::chrono::milliseconds> WaveFileDuration(const QString& fileName);
