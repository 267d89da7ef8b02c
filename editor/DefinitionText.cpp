#include "editor/DefinitionText.h"

#include "app/AnsiText.h"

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

std::string DefinitionOf(const QPlainTextEdit& memo) {
    return QStringToAnsi(DefinitionTextOf(memo));
}

void ShowDefinition(QPlainTextEdit& memo, std::string_view definition) {
    // The box starts a new line at each CR LF, lone CR or LF.
    memo.setPlainText(AnsiToQString(definition));
}
