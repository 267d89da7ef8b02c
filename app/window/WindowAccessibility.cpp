// SPDX-License-Identifier: MIT
#include "app/window/WindowAccessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Qt asks the factory by class name, of the object's class and then of each
// class it derives from.
const char* windowClass = nullptr;

QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
    if (!windowClass || className != QLatin1String(windowClass) || !object->isWidgetType())
        return nullptr;
    // A window's accessible name is its caption.
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

} // namespace

void AnnounceAsWindow(const QWidget& mainWindow) {
    if (!windowClass)
        QAccessible::installFactory(WindowAccessible);
    windowClass = mainWindow.metaObject()->className();
}
