// SPDX-License-Identifier: MIT
#include "app/sound/WaveFile.h"

#include <QFile>

namespace {

// Callers check that `at + size` lies within `bytes`. The last byte is the highest: 22 56 00 00 in
// hex gives 0x5622, which is 22050.
quint32 LittleEndian(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

constexpr quint16 PcmFormat = 1;

} // namespace

std::optional<std::chrono::milliseconds> WaveDuration(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    // Stays 0 until a format chunk is read, so a data chunk ahead of it gives nothing and the
    // division never has a zero divisor.
    quint32 bytesPerSecond = 0;
    for (qsizetype chunk = 12; chunk + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(chunk, 4);
        const quint32 size = LittleEndian(bytes, chunk + 4, 4);
        const qsizetype body = chunk + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size() || LittleEndian(bytes, body, 2) != PcmFormat)
                return std::nullopt;
            bytesPerSecond = LittleEndian(bytes, body + 8, 4);
        } else if (id == "data") {
            if (bytesPerSecond == 0 || body + size > bytes.size())
                return std::nullopt;
            // Widened first, since the size times 1000 no longer fits 32 bits above about 4.29
            // million bytes; 22050 bytes at 44100 per second give 500 ms.
            return std::chrono::milliseconds(qint64(size) * 1000 / bytesPerSecond);
        }
        chunk = body + size + (size & 1); // chunks are padded to even sizes
    }
    return std::nullopt;
}

std::optional<std::chrono::milliseconds> WaveFileDuration(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return WaveDuration(file.readAll());
}
