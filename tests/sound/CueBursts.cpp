// SPDX-License-Identifier: MIT
#include "tests/sound/CueBursts.h"

#include "tests/sound/SoundServer.h"

#include <QFile>
#include <QtEndian>

#include <cstdlib>

// Reduces 16-bit samples to bursts, each a length and an energy, so that a recording and a cue
// file compare without being lined up sample by sample.
const QString CueFolder = LEXICRAM_BUILT_CUE_DIR;

namespace {

constexpr int BurstLevel = 300; // of 32767
constexpr int BurstGap = TSoundServer::SampleRate * 80 / 1000;

} // namespace

std::vector<TBurst> FindBursts(const std::vector<qint16>& samples) {
    std::vector<TBurst> bursts;
    std::size_t first = 0, last = 0;
    bool inBurst = false;
    double energy = 0;
    auto close = [&] {
        // Both ends count, so loud samples 0 to 2204 make 2205 samples, or 100 ms.
        bursts.push_back(
            {double(last - first + 1) * 1000 / TSoundServer::SampleRate, energy / 1e6});
    };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (inBurst)
            energy += double(samples[i]) * samples[i];
        if (std::abs(int(samples[i])) <= BurstLevel)
            continue;
        // At 22050 samples a second BurstGap is 1764, so a loud sample 1764 after the last one
        // continues the burst and one 1765 after it starts another.
        if (inBurst && i - last > std::size_t(BurstGap)) {
            close();
            inBurst = false;
        }
        if (!inBurst) {
            inBurst = true;
            first = i;
            energy = double(samples[i]) * samples[i];
        }
        last = i;
    }
    // Sound that runs to the last sample has no later loud sample to close its burst.
    if (inBurst)
        close();
    return bursts;
}

std::vector<qint16> CueSamples(const QString& name) {
    QFile file(CueFolder + '/' + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the cue %s", qPrintable(name));
    const QByteArray bytes = file.readAll();
    std::vector<qint16> samples;
    // A file of 44 bytes or fewer gives no samples, and an odd last byte is dropped.
    for (qsizetype at = 44; at + 1 < bytes.size(); at += 2)
        samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + at));
    return samples;
}
