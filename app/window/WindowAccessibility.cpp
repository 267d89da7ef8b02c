// SPDX-License-Identifier: MIT
#include "app/window/WindowAccessibility.h"

#include <QAccessibleWidget>
#include <QTabWidget>
#include <QWidget>

namespace {

// Qt asks the factories by class name, of the object's class and then of each
// class it derives from.
const char* windowClass = nullptr;

QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // A window's accessible name is its caption.
    if (windowClass && className == QLatin1String(windowClass))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Qt's own role for a widget that only holds others.
    if (className == QLatin1String("QStackedWidget") &&
        qobject_cast<QTabWidget*>(widget->parentWidget()))
        return new QAccessibleWidget(widget, QAccessible::Client);
    return nullptr;
}

} // namespace

// Qt keeps a factory once, however often it is installed.
void AnnounceAsWindow(QWidget& mainWindow) {
    QAccessible::installFactory(WindowAccessible);
    windowClass = mainWindow.metaObject()->className();
    // With a screen reader listening as the program starts, Qt 6.8 makes the
    // window's interface as soon as the window is named or built, before any
    // factory of ours is asked; the next one asked for is made afresh.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&mainWindow);
    if (made && made->role() != QAccessible::Window)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void SilencePageStacks() {
    QAccessible::installFactory(WindowAccessible);
}
