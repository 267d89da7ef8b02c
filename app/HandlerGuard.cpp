// SPDX-License-Identifier: MIT
#include "app/HandlerGuard.h"

#include "app/ApplicationTitle.h"
#include "app/CommandQueue.h"
#include "app/dialogs/Dialogs.h"
#include "app/text/ListEncoding.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// A failure's message as the error box shows it: a full stop is appended
// when the last character comes after the full stop in the character set.
std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

bool IsOutsideModalBox(const QWidget* control) {
    const QWidget* box = QApplication::activeModalWidget();
    return box && box != control && !box->isAncestorOf(control);
}

} // namespace

void ShowApplicationError(QWidget* parent, const char* message) {
    Dialogs().ShowError(parent, ApplicationTitle(), RunTextCodec().Decode(ErrorBoxText(message)));
}

bool RunCommand(QWidget* window, QWidget* control, std::function<void()> command) {
    TCommandQueue& queue = TCommandQueue::Instance();
    if (queue.IsClosing(window) || IsOutsideModalBox(control))
        return false;
    if (queue.CommandRuns()) {
        // Taken as the user would find its control in its turn.
        queue.Add([window = QPointer<QWidget>(window), control = QPointer<QWidget>(control),
                   command = std::move(command)] {
            TCommandQueue& queue = TCommandQueue::Instance();
            if (window && control && control->isEnabled() && control->isVisible() &&
                !IsOutsideModalBox(control) && !queue.IsClosing(window))
                queue.Run(window, [&] { RunGuarded(window, command); });
        });
        return false;
    }
    // A click that comes on a timer after its press may find the control
    // disabled meanwhile; a click on a disabled control does nothing.
    if (!control->isEnabled())
        return false;
    queue.Run(window, [&] { RunGuarded(window, command); });
    return true;
}

bool RunClose(QWidget* window, std::function<void()> close) {
    TCommandQueue& queue = TCommandQueue::Instance();
    // Closed already, or closing: the close under way ends the program.
    if (queue.IsClosing(window))
        return true;
    if (queue.CommandRuns()) {
        queue.AddClose(window);
        return false;
    }
    queue.MarkClosing(window);
    queue.Run(window, [&] { RunGuarded(window, close); });
    return true;
}
