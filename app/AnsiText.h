#pragma once
// Text moves between the widgets (QString) and the word tables and files
// (single-byte Windows-1252 text) only through these two conversions.

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

// Every byte maps to one character; the five bytes Windows-1252 leaves
// undefined map to the control characters of the same value.
QString AnsiToQString(std::string_view bytes);
// Each character Windows-1252 cannot hold becomes '?'.
std::string QStringToAnsi(const QString& text);
// The characters of `text` that Windows-1252 cannot hold, each once, in the
// order they first appear; a character outside the Basic Multilingual Plane
// is one entry.
QStringList CharactersWithoutByte(const QString& text);
