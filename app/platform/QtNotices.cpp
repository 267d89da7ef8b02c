// SPDX-License-Identifier: MIT
#include "app/platform/QtNotices.h"

#include <QString>
#include <QtGlobal>

#include <cstring>

namespace {

struct TQtNotice {
    const char* Category;
    const char* Text; // a part of the message
};

constexpr TQtNotice qtNotices[] = {
    // Qt 6.8's Wayland text input, each time a window that held the keyboard
    // goes away (a file dialog closed) and the compositor says the focus left
    // a surface that is no more.
    {"qt.qpa.wayland.textinput", "Got leave event for surface 0x0 "},
    // Qt 6.8's accessibility bridge, each time a screen reader asks after an
    // object that Qt's own dialogs have let go (the file dialog's list as it
    // fills, a message box as it closes).
    {"qt.accessibility.atspi", "Could not find accessible on path: "},
    // The bridge, each time a message box is made (Qt 6.4 and 6.8): the box's
    // label, whose text can be selected, tells of its new text as text
    // removed, inserted and updated, and Qt's interface for a label has no
    // text to give.
    {"qt.accessibility.atspi", "Received text event for invalid interface."},
    // Qt 6.8's bridge, once at the start under Orca 48, which asks to hear of
    // windows destroyed, an event the bridge does not know.
    {"qt.accessibility.atspi", "Subscription string not handled: \"Window:Destroy:\""},
    // The file dialog's list, when a reader asks where a row it no longer
    // holds stands.
    {"default", "QAccessibleTable::indexOfChild Fix my children..."},
};

// Qt gives its own handler when none was installed before.
QtMessageHandler passOn = nullptr;

bool IsQtNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtWarningMsg || !context.category)
        return false;
    for (const TQtNotice& notice : qtNotices)
        if (std::strcmp(context.category, notice.Category) == 0 &&
            message.contains(QLatin1String(notice.Text)))
            return true;
    return false;
}

void LeaveOutNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!IsQtNotice(type, context, message))
        passOn(type, context, message);
}

} // namespace

void LeaveOutQtNotices() {
    passOn = qInstallMessageHandler(LeaveOutNotices);
}
