#include "app/AnsiText.h"

#include <array>
#include <optional>

namespace {

// Bytes 0x80 to 0x9F; the five Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control characters of the same value.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t CharacterOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControlRange[byte - 0x80];
    return byte;
}

// The byte for a UTF-16 code unit, or nothing when Windows-1252 has none
// (a surrogate never has one).
std::optional<char> ByteOfCharacter(char16_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (unsigned char offset = 0; offset < HighControlRange.size(); ++offset)
        if (HighControlRange[offset] == character)
            return static_cast<char>(0x80 + offset);
    return std::nullopt;
}

// The length of the character at `i`: 2 for a surrogate pair, else 1.
qsizetype CharacterLength(const QString& text, qsizetype i) {
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
               ? 2
               : 1;
}

} // namespace

QString AnsiToQString(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes)
        text.append(QChar(CharacterOfByte(static_cast<unsigned char>(byte))));
    return text;
}

std::string QStringToAnsi(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // A character outside the Basic Multilingual Plane is one '?', not two.
    for (qsizetype i = 0; i < text.size(); i += CharacterLength(text, i))
        bytes.push_back(ByteOfCharacter(text.at(i).unicode()).value_or('?'));
    return bytes;
}

QStringList CharactersWithoutByte(const QString& text) {
    QStringList characters;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = CharacterLength(text, i);
        const QString character = text.mid(i, length);
        if (!ByteOfCharacter(text.at(i).unicode()) && !characters.contains(character))
            characters << character;
        i += length;
    }
    return characters;
}
