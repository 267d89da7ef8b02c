// SPDX-License-Identifier: MIT
#include "app/HandlerGuard.h"

#include "app/ApplicationTitle.h"
#include "app/dialogs/Dialogs.h"
#include "app/text/ListEncoding.h"

namespace {

// A failure's message as the error box shows it: a full stop is appended
// when the last character comes after the full stop in the character set.
std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

} // namespace

void ShowApplicationError(QWidget* parent, const char* message) {
    Dialogs().ShowError(parent, ApplicationTitle(), RunTextCodec().Decode(ErrorBoxText(message)));
}
