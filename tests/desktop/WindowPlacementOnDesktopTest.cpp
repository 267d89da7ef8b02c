// SPDX-License-Identifier: MIT
// The main window under a window manager, on whatever screen the test is run
// with: it opens at its own place when its frame fits there, and wholly on
// screen otherwise.

#include "app/Unit1.h"
#include "app/window/WindowPlacement.h"
#include "tests/support/TestClasses.h"
#include "tests/support/TestSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The window's outermost frame as the X server has it, in the screen's
// pixels: the child of the root that holds the window.
QRect FrameOnScreen(const QWidget* window) {
    xcb_connection_t* connection =
        qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    auto frame = static_cast<xcb_window_t>(window->winId());
    for (;;) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr);
        if (!tree)
            return {};
        const xcb_window_t parent = tree->parent, root = tree->root;
        free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            break;
        frame = parent;
    }
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr);
    if (!geometry)
        return {};
    const QRect outer(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                      geometry->height + 2 * geometry->border_width);
    free(geometry);
    return outer;
}

} // namespace

class TWindowPlacementOnDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void opensWhollyOnScreen() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        TRecordingCuePlayer cues;
        TScriptedDialogs dialogs;
        auto form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // In the screen's pixels, as the window manager places the frame.
        const qreal scale = form->devicePixelRatioF();
        const QRect logical = form->screen()->availableGeometry();
        const QRect available(logical.topLeft() * scale, logical.size() * scale);
        const QPoint place = MainWindowPlace * scale;
        // The window manager puts its frame on once the window is mapped.
        QRect frame;
        QVERIFY(QTest::qWaitFor([&] {
            frame = FrameOnScreen(form.get());
            return frame.height() > form->height() * scale;
        }));
        qInfo("screen %dx%d, frame at %d,%d %dx%d (device pixels)", form->screen()->size().width(),
              form->screen()->size().height(), frame.x(), frame.y(), frame.width(), frame.height());
        QVERIFY(available.contains(frame));
        if (available.contains(QRect(place, frame.size())))
            QCOMPARE(frame.topLeft(), place);
    }
};

LEXICRAM_TEST_CLASS(TWindowPlacementOnDesktopTest);
#include "WindowPlacementOnDesktopTest.moc"
