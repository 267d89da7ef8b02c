// SPDX-License-Identifier: MIT
#pragma once
// What was heard, as bursts of sound, beside the cue files the build wrote.

#include <QString>

#include <vector>

// The folder of the cue files the build wrote.
extern const QString CueFolder;

// A burst is a stretch of sound: samples above a level, with no quiet gap
// longer than a short one inside it.
struct TBurst {
    double Milliseconds = 0;
    double Energy = 0; // sum of the squared samples, in millions
};

// The bursts in mono 16-bit samples at the sound server's rate.
std::vector<TBurst> FindBursts(const std::vector<qint16>& samples);
// The samples of a cue file the build wrote (canonical 44-byte header).
std::vector<qint16> CueSamples(const QString& name);
