// SPDX-License-Identifier: MIT
#pragma once
// The converters behind the text codecs: a table for a single-byte page, the
// library's converter with Windows' own exceptions for a double-byte page,
// and UTF-8.

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TCodePageConverter {
public:
    virtual ~TCodePageConverter() = default;
    // Bytes that are no character show as U+FFFD.
    virtual QString Decode(std::string_view bytes) const = 0;
    // The bytes of one character, or nothing when the page has none that
    // reads back as that character.
    virtual std::optional<std::string> EncodeCharacter(char32_t character) const = 0;
};

// For Utf8CodePage or a page that has a converter (ConverterNameOf).
std::unique_ptr<TCodePageConverter> MakeConverterOf(int codePage);
