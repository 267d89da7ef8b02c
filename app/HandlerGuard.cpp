// SPDX-License-Identifier: MIT
#include "app/HandlerGuard.h"

#include "app/ApplicationTitle.h"
#include "app/dialogs/Dialogs.h"
#include "app/text/ListEncoding.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

#include <deque>

namespace {

// A failure's message as the error box shows it: a full stop is appended
// when the last character comes after the full stop in the character set.
std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

struct TPress {
    QPointer<QWidget> Window;
    QPointer<QWidget> Control;
    std::function<void()> Command;
};

bool commandRunning = false;

bool IsOutsideModalBox(const QWidget* control) {
    const QWidget* box = QApplication::activeModalWidget();
    return box && box != control && !box->isAncestorOf(control);
}

// The presses that came while a command ran, in the order they came. The
// keyboard's and the mouse's presses that the platform holds meanwhile meet
// a modal box that opens before their turn, which refuses them; so do these.
class TWaitingPresses : public QObject {
public:
    bool IsEmpty() const { return presses_.empty(); }

    void Add(TPress press) {
        if (presses_.empty())
            QCoreApplication::instance()->installEventFilter(this);
        presses_.push_back(std::move(press));
    }

    TPress TakeFirst() {
        TPress first = std::move(presses_.front());
        presses_.pop_front();
        if (presses_.empty())
            QCoreApplication::instance()->removeEventFilter(this);
        return first;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto* shown = static_cast<QWidget*>(watched);
            if (shown->isWindow() && shown->isModal()) {
                presses_.clear();
                QCoreApplication::instance()->removeEventFilter(this);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::deque<TPress> presses_;
};

TWaitingPresses& WaitingPresses() {
    static TWaitingPresses presses;
    return presses;
}

void Run(const TPress& press) {
    commandRunning = true;
    const auto ended = qScopeGuard([] { commandRunning = false; });
    RunGuarded(press.Window, press.Command);
}

} // namespace

void ShowApplicationError(QWidget* parent, const char* message) {
    Dialogs().ShowError(parent, ApplicationTitle(), RunTextCodec().Decode(ErrorBoxText(message)));
}

void RunCommand(QWidget* window, QWidget* control, std::function<void()> command) {
    if (IsOutsideModalBox(control))
        return;
    TWaitingPresses& waiting = WaitingPresses();
    if (commandRunning) {
        waiting.Add({window, control, std::move(command)});
        return;
    }
    // A click that comes on a timer after its press may find the control
    // disabled meanwhile; a click on a disabled control does nothing.
    if (!control->isEnabled())
        return;
    Run({window, control, std::move(command)});
    // Each waiting press is taken as the user would find its control now;
    // the presses that come meanwhile wait behind the others.
    while (!waiting.IsEmpty()) {
        const TPress press = waiting.TakeFirst();
        if (press.Window && press.Control && press.Control->isEnabled() &&
            press.Control->isVisible() && !IsOutsideModalBox(press.Control))
            Run(press);
    }
}
