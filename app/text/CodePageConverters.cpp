// SPDX-License-Identifier: MIT
#include "app/text/CodePageConverters.h"

#include "app/text/CodePageMapping.h"
#include "app/text/LocaleCodePage.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <unordered_map>

namespace {

constexpr char16_t Replacement = QChar::ReplacementCharacter;
constexpr auto Stateless = QStringConverter::Flag::Stateless;

QByteArrayView ViewOf(std::string_view bytes) {
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

QString StringOf(char32_t character) {
    return QString::fromUcs4(&character, 1);
}

// What the library's decoder makes of one byte on its own: a character, the
// start of a longer sequence (nothing yet), or an error. The decoder's error
// flag stays set once raised, so each byte gets a decoder of its own.
struct TByteOnItsOwn {
    enum { Character, LeadByte, NoCharacter } Kind;
    char16_t Decoded;
};

TByteOnItsOwn DecodeOnItsOwn(const char* converterName, unsigned char byte) {
    QStringDecoder decoder(converterName, Stateless);
    const char asChar = static_cast<char>(byte);
    const QString decoded = decoder.decode(QByteArrayView(&asChar, 1));
    if (!decoder.hasError() && decoded.size() == 1)
        return {TByteOnItsOwn::Character, decoded.at(0).unicode()};
    if (decoded.isEmpty())
        return {TByteOnItsOwn::LeadByte, Replacement};
    return {TByteOnItsOwn::NoCharacter, Replacement};
}

// What the library's double-byte decoders put in place of bytes that are no
// character.
bool HoldsSubstitutes(const QString& decoded) {
    return decoded.contains(QChar(Replacement)) || decoded.contains(QChar(0x1A));
}

// Each byte one character: a table made from the library's converter once.
class TSingleByteConverter final : public TCodePageConverter {
public:
    explicit TSingleByteConverter(int codePage) {
        for (int byte = 0; byte < 256; ++byte)
            Characters[byte] =
                DecodeOnItsOwn(ConverterNameOf(codePage), static_cast<unsigned char>(byte)).Decoded;
        for (const auto& [byte, character] : WindowsOwnMappingsOf(codePage))
            Characters[byte] = character;
        for (int byte = 0; byte < 256; ++byte)
            if (Characters[byte] != Replacement)
                Bytes.emplace(Characters[byte], static_cast<char>(byte));
    }

    QString Decode(std::string_view bytes) const override {
        QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
        QChar* out = text.data();
        for (const char byte : bytes)
            *out++ = QChar(Characters[static_cast<unsigned char>(byte)]);
        return text;
    }

    std::optional<std::string> EncodeCharacter(char32_t character) const override {
        const auto found = Bytes.find(character);
        if (found == Bytes.end())
            return std::nullopt;
        return std::string(1, found->second);
    }

private:
    std::array<char16_t, 256> Characters{};
    std::unordered_map<char32_t, char> Bytes;
};

// Single bytes and pairs of a lead byte and a second byte. The library's
// converter decodes a field at once when it can; a field with a byte that is
// no character, or with a byte Windows maps otherwise, is read one character
// at a time. The converters' error flag cannot be cleared, so what they write
// in place of an error tells one instead.
class TDoubleByteConverter final : public TCodePageConverter {
public:
    explicit TDoubleByteConverter(int codePage)
        : Decoder(ConverterNameOf(codePage), Stateless),
          Encoder(ConverterNameOf(codePage), Stateless) {
        for (int byte = 0; byte < 256; ++byte) {
            const TByteOnItsOwn decoded =
                DecodeOnItsOwn(ConverterNameOf(codePage), static_cast<unsigned char>(byte));
            Singles[byte] = decoded.Decoded;
            IsLeadByte[byte] = decoded.Kind == TByteOnItsOwn::LeadByte;
        }
        for (const auto& [byte, character] : WindowsOwnMappingsOf(codePage)) {
            // The converter reads these without an error, but as another
            // character, so no field holding one may be read at once.
            ReadOtherwise[byte] = Singles[byte] != Replacement;
            Singles[byte] = character;
            ExceptionBytes.emplace(character, static_cast<char>(byte));
        }
    }

    QString Decode(std::string_view bytes) const override {
        if (CanReadAtOnce(bytes)) {
            Decoder.resetState();
            QString text = Decoder.decode(ViewOf(bytes));
            if (!HoldsSubstitutes(text))
                return text;
        }
        return DecodeEachCharacter(bytes);
    }

    std::optional<std::string> EncodeCharacter(char32_t character) const override {
        if (const auto found = ExceptionBytes.find(character); found != ExceptionBytes.end())
            return std::string(1, found->second);
        const QString text = StringOf(character);
        Encoder.resetState();
        const QByteArray bytes = Encoder.encode(text);
        if (bytes.isEmpty())
            return std::nullopt;
        // For a character the page lacks the converter writes a substitute or
        // a look-alike; only bytes that read back as the character hold it.
        std::string encoded = bytes.toStdString();
        if (Decode(encoded) != text)
            return std::nullopt;
        return encoded;
    }

private:
    // Whether the converter reads the field as Windows does: it holds no byte
    // that Windows maps otherwise, and no lead byte ends it alone (which the
    // converter would drop).
    bool CanReadAtOnce(std::string_view bytes) const {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            if (ReadOtherwise[byte] || (IsLeadByte[byte] && i + 1 == bytes.size()))
                return false;
            if (IsLeadByte[byte])
                ++i;
        }
        return true;
    }

    QString DecodeEachCharacter(std::string_view bytes) const {
        QString text;
        text.reserve(static_cast<qsizetype>(bytes.size()));
        for (std::size_t i = 0; i < bytes.size();) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            if (!IsLeadByte[byte]) {
                text.append(QChar(Singles[byte]));
                ++i;
                continue;
            }
            // A lead byte at the end, or before a byte that is no second
            // byte, is no character; that byte is read again on its own.
            if (i + 1 < bytes.size()) {
                Decoder.resetState();
                const QString pair = Decoder.decode(ViewOf(bytes.substr(i, 2)));
                if (pair.size() == 1 && !HoldsSubstitutes(pair)) {
                    text.append(pair);
                    i += 2;
                    continue;
                }
            }
            text.append(QChar(Replacement));
            ++i;
        }
        return text;
    }

    mutable QStringDecoder Decoder;
    mutable QStringEncoder Encoder;
    std::array<char16_t, 256> Singles{};
    std::array<bool, 256> IsLeadByte{};
    std::array<bool, 256> ReadOtherwise{};
    std::unordered_map<char32_t, char> ExceptionBytes;
};

class TUtf8Converter final : public TCodePageConverter {
public:
    QString Decode(std::string_view bytes) const override {
        Decoder.resetState();
        return Decoder.decode(ViewOf(bytes));
    }

    std::optional<std::string> EncodeCharacter(char32_t character) const override {
        if (QChar::isSurrogate(character) || character > QChar::LastValidCodePoint)
            return std::nullopt;
        return StringOf(character).toUtf8().toStdString();
    }

private:
    mutable QStringDecoder Decoder{QStringDecoder::Utf8, Stateless};
};

} // namespace

std::unique_ptr<TCodePageConverter> MakeConverterOf(int codePage) {
    if (codePage == Utf8CodePage)
        return std::make_unique<TUtf8Converter>();
    if (IsDoubleBytePage(codePage))
        return std::make_unique<TDoubleByteConverter>(codePage);
    return std::make_unique<TSingleByteConverter>(codePage);
}
