// SPDX-License-Identifier: MIT
#include "app/text/TextCodec.h"

#include "app/text/CodePageConverters.h"
#include "app/text/CodePageMapping.h"
#include "app/text/LocaleCodePage.h"

#include <QTextBoundaryFinder>

#include <map>
#include <optional>
#include <string>

namespace {

// Calls `visit(codePoint, asText)` for each character of `text`; a lone
// surrogate is a character of its own.
template <class Visit> void ForEachCharacter(const QString& text, Visit visit) {
    for (qsizetype i = 0; i < text.size();) {
        const QChar first = text.at(i);
        // The bounds test comes before the look at the next unit, so a high surrogate at the very
        // end is passed on alone.
        const bool pair =
            first.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t codePoint =
            pair ? QChar::surrogateToUcs4(first, text.at(i + 1)) : first.unicode();
        const qsizetype length = pair ? 2 : 1;
        visit(codePoint, text.mid(i, length));
        i += length;
    }
}

// A precomposed letter the page lacks, written as a letter the page holds
// followed by the combining marks it holds (as Vietnamese is written in its
// page: "ế" as "ê" and the acute tone mark).
std::optional<std::string> EncodeDecomposed(const TCodePageConverter& converter,
                                            char32_t character) {
    // Full decomposition splits "ế" (U+1EBF) into e, U+0302 and U+0301.
    const QList<uint> decomposed =
        QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_D).toUcs4();
    // A single code point means the character has no parts to write separately.
    if (decomposed.size() < 2)
        return std::nullopt;
    std::u32string letter(1, static_cast<char32_t>(decomposed.first()));
    std::string marks;
    for (qsizetype i = 1; i < decomposed.size(); ++i) {
        const auto mark = static_cast<char32_t>(decomposed.at(i));
        // A mark the page lacks goes back to the letter. In page 1258 the circumflex has no byte
        // but the acute has, so "ế" leaves e with U+0302 in the letter and EC in the marks.
        const auto markBytes = QChar::isMark(mark) ? converter.EncodeCharacter(mark) : std::nullopt;
        if (markBytes)
            marks += *markBytes;
        else
            letter += mark;
    }
    // Composing joins what was left over into one letter the page may hold: e and U+0302 become
    // "ê", byte EA, so the result is EA EC.
    const QList<uint> composed =
        QString::fromUcs4(letter.data(), static_cast<qsizetype>(letter.size()))
            .normalized(QString::NormalizationForm_C)
            .toUcs4();
    // With no marks split off, the letter would only be the character the converter has already
    // refused; more than one code point means the leftovers did not join into a single letter.
    if (marks.empty() || composed.size() != 1)
        return std::nullopt;
    const auto letterBytes = converter.EncodeCharacter(static_cast<char32_t>(composed.first()));
    if (!letterBytes)
        return std::nullopt;
    return *letterBytes + marks;
}

std::optional<std::string> EncodeCharacter(const TCodePageConverter& converter,
                                           char32_t character) {
    // The direct form goes first, so a letter with bytes of its own is never split.
    if (auto bytes = converter.EncodeCharacter(character))
        return bytes;
    return EncodeDecomposed(converter, character);
}

} // namespace

const TTextCodec& TTextCodec::OfCodePage(int codePage) {
    // Replaced before the lookup, so that all unknown numbers share the one codec of page 1252.
    if (codePage != Utf8CodePage && !ConverterNameOf(codePage))
        codePage = WesternCodePage;
    // Map nodes do not move when others are added, so references handed out earlier stay valid.
    static std::map<int, TTextCodec> codecs;
    auto found = codecs.find(codePage);
    if (found == codecs.end())
        found = codecs.emplace(codePage, TTextCodec(codePage)).first;
    return found->second;
}

TTextCodec::TTextCodec(int codePage) : Page(codePage) {}
// The move constructor and destructor are defined here, where TCodePageConverter is complete, as
// the unique_ptr member needs for deleting it.
TTextCodec::TTextCodec(TTextCodec&&) noexcept = default;
TTextCodec::~TTextCodec() = default;

const TCodePageConverter& TTextCodec::Converter() const {
    // Made at the first conversion, so that a run that converts no text never
    // loads the page's table.
    if (!Made)
        Made = MakeConverterOf(Page);
    return *Made;
}

bool TTextCodec::IsMultiByte() const {
    return Page == Utf8CodePage || IsDoubleBytePage(Page);
}

QString TTextCodec::Decode(std::string_view bytes) const {
    return Converter().Decode(bytes);
}

std::string TTextCodec::Encode(const QString& text) const {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    ForEachCharacter(text, [&](char32_t character, const QString&) {
        // A surrogate pair is visited once, so it gives one '?' and not two.
        bytes += EncodeCharacter(Converter(), character).value_or("?");
    });
    return bytes;
}

std::string TTextCodec::EncodeWithin(const QString& text, std::size_t capacity) const {
    if (!IsMultiByte())
        return Encode(text);
    std::string bytes;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (clusters.toNextBoundary() != -1) {
        const std::string cluster = Encode(text.mid(start, clusters.position() - start));
        // Stops at the first cluster that does not fit, even if a later one would, so the result
        // is always a beginning of the text. Three two-byte letters with a capacity of 5 give 4
        // bytes.
        if (bytes.size() + cluster.size() > capacity)
            break;
        bytes += cluster;
        start = clusters.position();
    }
    return bytes;
}

QStringList TTextCodec::CharactersWithoutBytes(const QString& text) const {
    QStringList characters;
    ForEachCharacter(text, [&](char32_t character, const QString& asText) {
        // Uses the same fallback as Encode, so a letter that can be written with separate marks is
        // not reported, and what is listed is exactly what Encode turns into '?'.
        if (!EncodeCharacter(Converter(), character) && !characters.contains(asText))
            characters << asText;
    });
    return characters;
}
