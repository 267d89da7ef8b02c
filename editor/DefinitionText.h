// SPDX-License-Identifier: MIT
#pragma once
// The definition box shows a definition's line breaks as separate lines; the
// word table holds each of them as CR LF.

#include <QString>

#include <string>
#include <string_view>

class QPlainTextEdit;
class TTextCodec;

// The box's text, every character as typed, its lines joined by CR LF
// (wrapping adds none).
QString DefinitionTextOf(const QPlainTextEdit& memo);
// The same text as table bytes in `encoding`, as many as the table holds.
std::string DefinitionOf(const QPlainTextEdit& memo, const TTextCodec& encoding);
// Shows a stored definition, each CR LF (or LF read from a file) as a line break.
void ShowDefinition(QPlainTextEdit& memo, std::string_view definition, const TTextCodec& encoding);
