// SPDX-License-Identifier: MIT
#include "app/CommandQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>

TCommandQueue& TCommandQueue::Instance() {
    static TCommandQueue queue;
    return queue;
}

void TCommandQueue::Run(QWidget* window, const std::function<void()>& command) {
    const bool inTurn = takingTurns_;
    if (!inTurn) {
        held_ = window ? window->window() : nullptr;
        QCoreApplication::instance()->installEventFilter(this);
    }
    {
        running_ = true;
        const auto ended = qScopeGuard([this] { running_ = false; });
        command();
    }
    if (!inTurn)
        TakeTurns();
}

void TCommandQueue::Add(std::function<void()> turn) {
    turns_.push_back({std::move(turn)});
}

void TCommandQueue::TakeTurns() {
    takingTurns_ = true;
    const auto taken = qScopeGuard([this] {
        takingTurns_ = false;
        held_ = nullptr;
        QCoreApplication::instance()->removeEventFilter(this);
    });
    while (!turns_.empty()) {
        const TTurn turn = std::move(turns_.front());
        turns_.pop_front();
        turn.Take();
    }
}

bool TCommandQueue::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        // The keyboard and the mouse meet a modal box that opens before their
        // turn, which refuses them; so do the presses.
        const auto* shown = static_cast<QWidget*>(watched);
        if (shown->isWindow() && shown->isModal())
            std::erase_if(turns_, [](const TTurn& turn) { return !turn.OutlivesModalBox; });
        return false;
    }
    if (!held_ || event == replaying_)
        return false;
    if (event->type() == QEvent::Close && watched == held_->windowHandle()) {
        // A close carried out in its turn comes here too, between commands.
        if (!running_)
            return false;
        event->ignore();
        if (!IsClosing(held_))
            AddClose(held_);
        return true;
    }
    if (!IsInputOfHeldWindow(watched, event))
        return false;
    if (!IsClosing(held_))
        Hold(watched, event);
    return true;
}

bool TCommandQueue::IsInputOfHeldWindow(QObject* watched, const QEvent* event) const {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Asks the focused control whether a key is its own; changes nothing.
        return false;
    case QEvent::InputMethod:
        return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == held_;
    case QEvent::Leave:
        break;
    default:
        if (!event->isInputEvent())
            return false;
    }
    return watched == held_->windowHandle();
}

void TCommandQueue::Hold(QObject* receiver, const QEvent* event) {
    const std::shared_ptr<QEvent> held(event->clone());
    // Input method text goes to the control that has the focus in its turn,
    // as the window sends a key to it.
    const bool toFocus = event->type() == QEvent::InputMethod;
    Add([this, target = QPointer<QObject>(receiver), held, toFocus] {
        QObject* receiver = toFocus ? QGuiApplication::focusObject() : target.data();
        if (!receiver || IsClosing(held_))
            return;
        const QEvent* outer = std::exchange(replaying_, held.get());
        QCoreApplication::sendEvent(receiver, held.get());
        replaying_ = outer;
    });
}

void TCommandQueue::AddClose(QWidget* window) {
    turns_.push_back({[closed = QPointer<QWidget>(window)] {
                          if (closed)
                              closed->close();
                      },
                      true});
}
