// SPDX-License-Identifier: MIT
#pragma once
// Runs one start-up program to its end and measures it from the outside.

#include <string>

struct TChildRun {
    double WallMs = 0;         // from just before the spawn to the reaped exit
    double PeakRssKiB = 0;     // the child's peak resident memory
    bool EndedOnPaint = false; // it exited with code 0, i.e. on its first paint
};

// Spawns `program` with QT_QPA_PLATFORM set to `platform`, its output thrown
// away, and waits for it.
TChildRun RunChild(const std::string& program, const std::string& platform);
