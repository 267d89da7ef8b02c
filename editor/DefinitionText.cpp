// SPDX-License-Identifier: MIT
#include "editor/DefinitionText.h"

#include "app/text/TextCodec.h"
#include "store/WordTable.h"

#include <QPlainTextEdit>

QString DefinitionTextOf(const QPlainTextEdit& memo) {
    // The raw text keeps every character as typed (the plain text would turn a
    // non-breaking space into a blank); lines are separated by paragraph or
    // line separators there.
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

std::string DefinitionOf(const QPlainTextEdit& memo, const TTextCodec& encoding) {
    return encoding.EncodeWithin(DefinitionTextOf(memo), MaxDefinitionLength);
}

void ShowDefinition(QPlainTextEdit& memo, std::string_view definition, const TTextCodec& encoding) {
    // The box starts a new line at each CR LF, lone CR or LF.
    memo.setPlainText(encoding.Decode(definition));
}
