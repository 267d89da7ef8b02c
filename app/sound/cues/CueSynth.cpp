// SPDX-License-Identifier: MIT
// Writes the program's nine sound cues as wave files into the folder given on
// the command line. Every cue is built from a few soft tones with smooth
// envelopes and ends in a stretch of silence, because the sound output cuts
// off the last part of every sound.

#include "app/sound/CueNames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int SampleRate = 22050;
constexpr double TrailingSilence = 0.25; // seconds
constexpr double PeakLevel = 0.35;       // of full scale: clear but never loud

using TSamples = std::vector<double>;

double Seconds(std::size_t sample) {
    return double(sample) / SampleRate;
}
std::size_t SampleAt(double seconds) {
    return std::size_t(std::lround(seconds * SampleRate));
}

// A bell-like note: a fundamental with two softer overtones, a short attack
// and an exponential decay.
void AddNote(TSamples& samples, double start, double length, double frequency, double level,
             double decay = 6.0) {
    const std::size_t first = SampleAt(start);
    const std::size_t count = SampleAt(length);
    if (samples.size() < first + count)
        samples.resize(first + count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = Seconds(i);
        const double attack = std::min(1.0, t / 0.008);
        const double release = std::min(1.0, (length - t) / 0.02);
        const double envelope = attack * release * std::exp(-decay * t);
        const double phase = 2 * std::numbers::pi * frequency * t;
        const double tone =
            std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
        samples[first + i] += level * envelope * tone;
    }
}

// A tone whose pitch glides from one frequency to another.
void AddGlide(TSamples& samples, double start, double length, double from, double to,
              double level) {
    const std::size_t first = SampleAt(start);
    const std::size_t count = SampleAt(length);
    if (samples.size() < first + count)
        samples.resize(first + count, 0.0);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = Seconds(i);
        const double frequency = from * std::pow(to / from, t / length);
        phase += 2 * std::numbers::pi * frequency / SampleRate;
        const double envelope = std::sin(std::numbers::pi * t / length);
        samples[first + i] += level * envelope * std::sin(phase);
    }
}

// Soft filtered noise that swells and fades, like a gust of wind.
void AddGust(TSamples& samples, double start, double length, double level) {
    const std::size_t first = SampleAt(start);
    const std::size_t count = SampleAt(length);
    if (samples.size() < first + count)
        samples.resize(first + count, 0.0);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    double low = 0, lower = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = Seconds(i);
        // The filter opens and closes with the swell.
        const double swell = std::sin(std::numbers::pi * t / length);
        const double opening = 0.02 + 0.1 * swell;
        low += opening * (noise(random) - low);
        lower += opening * (low - lower);
        samples[first + i] += level * 4.0 * swell * swell * lower;
    }
}

// Scales the cue to the common peak level and appends the silence.
TSamples Finished(TSamples samples) {
    double peak = 0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    if (peak > 0)
        for (double& sample : samples)
            sample *= PeakLevel / peak;
    samples.resize(samples.size() + SampleAt(TrailingSilence), 0.0);
    return samples;
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(char((value >> (8 * i)) & 0xFF));
}

bool WriteWave(const std::string& fileName, const TSamples& samples) {
    std::ofstream out(fileName, std::ios::binary);
    const std::uint32_t dataSize = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataSize, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);             // format chunk size
    PutLittleEndian(out, 1, 2);              // PCM
    PutLittleEndian(out, 1, 2);              // mono
    PutLittleEndian(out, SampleRate, 4);     // samples per second
    PutLittleEndian(out, SampleRate * 2, 4); // bytes per second
    PutLittleEndian(out, 2, 2);              // bytes per sample frame
    PutLittleEndian(out, 16, 2);             // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, dataSize, 4);
    for (const double sample : samples)
        PutLittleEndian(out, std::uint32_t(std::int16_t(std::lround(sample * 32767))), 2);
    return bool(out);
}

// Note frequencies by semitone from A4 (440 Hz).
double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}
constexpr int C4 = -9, E4 = -5, G4 = -2, A4 = 0, C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15;

// Window created: a slow rising sparkle.
TSamples Cosmos() {
    TSamples s;
    const int notes[] = {C5, G5, E5, C6};
    for (int i = 0; i < 4; ++i)
        AddNote(s, 0.1 * i, 0.55, Note(notes[i]), 0.5, 5.0);
    return Finished(s);
}

// Window closing: a gentle falling third and fifth.
TSamples Death() {
    TSamples s;
    AddNote(s, 0.0, 0.25, Note(G4), 0.6, 7.0);
    AddNote(s, 0.14, 0.25, Note(E4), 0.6, 7.0);
    AddNote(s, 0.28, 0.27, Note(C4), 0.7, 6.0);
    return Finished(s);
}

// Word added: a quick upward chirp.
TSamples Summon() {
    TSamples s;
    AddGlide(s, 0.0, 0.18, Note(C5), Note(C6), 0.6);
    AddNote(s, 0.1, 0.2, Note(C6), 0.3, 12.0);
    return Finished(s);
}

// Word deleted: a soft gust.
TSamples Storm() {
    TSamples s;
    AddGust(s, 0.0, 0.45, 1.0);
    return Finished(s);
}

// Entry selected: a short low knock.
TSamples Earth() {
    TSamples s;
    AddNote(s, 0.0, 0.12, Note(A4 - 24), 0.8, 30.0);
    AddNote(s, 0.0, 0.12, Note(E4 - 12), 0.3, 30.0);
    return Finished(s);
}

// List loaded: a harp-like run up a pentatonic scale.
TSamples MagicHarp() {
    TSamples s;
    const int notes[] = {C4, E4, G4, A4, C5, D5, E5, G5, A5};
    for (int i = 0; i < 9; ++i)
        AddNote(s, 0.045 * i, 0.45, Note(notes[i]), 0.4, 7.0);
    return Finished(s);
}

// A question is shown: a two-tone ding.
TSamples NewEvent() {
    TSamples s;
    AddNote(s, 0.0, 0.18, Note(E5), 0.6, 10.0);
    AddNote(s, 0.09, 0.22, Note(A5), 0.6, 10.0);
    return Finished(s);
}

// Compare!: a short roll of soft ticks.
TSamples Roll() {
    TSamples s;
    for (int i = 0; i < 8; ++i)
        AddNote(s, 0.035 * i, 0.05, Note(A4 + i), 0.4 + 0.05 * i, 40.0);
    return Finished(s);
}

// Quiz finished: a bright major chord, broken then held.
TSamples Life() {
    TSamples s;
    AddNote(s, 0.0, 0.45, Note(C5), 0.5, 6.0);
    AddNote(s, 0.08, 0.37, Note(E5), 0.5, 6.0);
    AddNote(s, 0.16, 0.29, Note(G5), 0.5, 6.0);
    AddNote(s, 0.16, 0.29, Note(C6), 0.3, 6.0);
    return Finished(s);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::pair<const char*, std::function<TSamples()>> cues[] = {
        {Cue::Start, Cosmos},      {Cue::Close, Death},       {Cue::AddWord, Summon},
        {Cue::DeleteWord, Storm},  {Cue::SelectEntry, Earth}, {Cue::LoadList, MagicHarp},
        {Cue::Question, NewEvent}, {Cue::Compare, Roll},      {Cue::EndOfQuiz, Life},
    };
    for (const auto& [name, make] : cues)
        if (!WriteWave(folder + "/" + name, make())) {
            std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name);
            return 1;
        }
    return 0;
}
