#pragma once
// The definition box shows a definition's line breaks as separate lines; the
// word table holds each of them as CR LF.

#include <string>
#include <string_view>

class QPlainTextEdit;

// The box's text as table bytes: its lines joined by CR LF (wrapping adds none).
std::string DefinitionOf(const QPlainTextEdit& memo);
// Shows a stored definition, each CR LF (or LF read from a file) as a line break.
void ShowDefinition(QPlainTextEdit& memo, std::string_view definition);
