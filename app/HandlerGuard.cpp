#include "app/HandlerGuard.h"

#include "app/ApplicationTitle.h"
#include "app/dialogs/Dialogs.h"
#include "app/text/ListEncoding.h"

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

void ShowApplicationError(QWidget* parent, const char* message) {
    Dialogs().ShowError(parent, ApplicationTitle(), RunTextCodec().Decode(ErrorBoxText(message)));
}
