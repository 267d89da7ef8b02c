// SPDX-License-Identifier: MIT
#pragma once
// Text moves between the widgets (QString) and the word tables and files
// (bytes in one code page, or UTF-8) only through a text codec. The codecs
// map bytes as Windows maps its code pages, through Qt's converters; each is
// made once, at its first use, and kept for the run.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class TCodePageConverter;

class TTextCodec {
public:
    // The codec of a code page number (LocaleCodePage.h): 874, 932, 936,
    // 949, 950, 1250 to 1258, or Utf8CodePage; any other number gives 1252's.
    static const TTextCodec& OfCodePage(int codePage);

    int CodePage() const { return Page; }
    // Whether a character may take more than one byte (UTF-8 and the
    // double-byte pages).
    bool IsMultiByte() const;

    // Every byte of a single-byte page, every valid pair of a double-byte one
    // and every valid UTF-8 sequence is one character; a byte that is no
    // character, such as a lead byte without its second byte at the end,
    // shows as U+FFFD.
    QString Decode(std::string_view bytes) const;
    // Each character the codec cannot hold becomes '?'.
    std::string Encode(const QString& text) const;
    // Where a character may take more than one byte: the longest beginning of
    // `text` that fits in `capacity` bytes, cut between whole characters and
    // never between a letter and its combining marks. In a single-byte page:
    // the whole text, which the table cuts to its capacity byte by byte.
    std::string EncodeWithin(const QString& text, std::size_t capacity) const;
    // The characters of `text` the codec cannot hold, each once, in the order
    // they first appear; a character outside the Basic Multilingual Plane is
    // one entry.
    QStringList CharactersWithoutBytes(const QString& text) const;

    TTextCodec(TTextCodec&&) noexcept;
    ~TTextCodec();

private:
    explicit TTextCodec(int codePage);
    const TCodePageConverter& Converter() const;

    int Page;
    mutable std::unique_ptr<TCodePageConverter> Made;
};
