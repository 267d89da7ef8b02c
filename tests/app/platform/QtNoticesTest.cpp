// SPDX-License-Identifier: MIT
// Qt's notices that tell a learner nothing are left out; every other message
// reaches the handler that was in place.
#include "app/platform/QtNotices.h"
#include "tests/support/TestClasses.h"

#include <QLoggingCategory>
#include <QTest>

namespace {

// Logs one warning per row through the filter LeaveOutQtNotices sets up, and checks whether it
// still comes out on the other side. Record plays the handler that was in place, so it has to be
// installed before the filter, which passes on to it what is not left out. Record and the test
// share this list, so it holds just what got through.
QStringList passed;

void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    passed << message;
}

} // namespace

class TQtNoticesTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheNoticesAreLeftOut_data() {
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("leftOut");
        const QString leave =
            "virtual void QtWaylandClient::QWaylandTextInputv3::zwp_text_input_v3_"
            "leave(wl_surface*) Got leave event for surface 0x0 focused surface "
            "0x55a61f60ece0";
        QTest::addRow("the text input's leave of a gone surface")
            << QByteArray("qt.qpa.wayland.textinput") << leave << true;
        // Here the two addresses are swapped: the surface left exists and the focused one is null.
        // Matching on "Got leave event" alone would wrongly drop it.
        QTest::addRow("another leave of the text input")
            << QByteArray("qt.qpa.wayland.textinput")
            << "Got leave event for surface 0x55a61f60ece0 focused surface 0x0" << false;
        // The text is the same as in the first row, so the category has to be compared as well.
        QTest::addRow("the same words in another category")
            << QByteArray("qt.qpa.wayland") << leave << false;
        QTest::addRow("a screen reader's lookup of a gone object")
            << QByteArray("qt.accessibility.atspi")
            << "Could not find accessible on path: \"/org/a11y/atspi/accessible/2147483738\""
            << true;
        QTest::addRow("a message box's label telling of its text")
            << QByteArray("qt.accessibility.atspi") << "Received text event for invalid interface."
            << true;
        QTest::addRow("a screen reader's wish to hear of windows destroyed")
            << QByteArray("qt.accessibility.atspi")
            << "Subscription string not handled: \"Window:Destroy:\"" << true;
        QTest::addRow("another wish the bridge does not know")
            << QByteArray("qt.accessibility.atspi")
            << "Subscription string not handled: \"Object:Bounds-Changed:\"" << false;
        QTest::addRow("another warning of the bridge")
            << QByteArray("qt.accessibility.atspi")
            << "Invalid child in QAccessibleEvent: QAccessibleEvent(object=0x0 child=7)" << false;
        QTest::addRow("another warning") << QByteArray("default") << "Stream error" << false;
    }
    void onlyTheNoticesAreLeftOut() {
        QFETCH(QByteArray, category);
        QFETCH(QString, message);
        QFETCH(bool, leftOut);
        // The list outlives a row; without this, a message passed in one row would count in the
        // next.
        passed.clear();
        const QtMessageHandler before = qInstallMessageHandler(Record);
        LeaveOutQtNotices();
        // QLoggingCategory keeps the pointer to its name without copying it, so the fetched byte
        // array has to outlive this object.
        const QLoggingCategory from(category.constData());
        qCWarning(from, "%s", qPrintable(message));
        // Put back before the comparison, because a failing QCOMPARE returns from the function and
        // would leave Record installed for later tests.
        qInstallMessageHandler(before);
        QCOMPARE(passed, leftOut ? QStringList() : QStringList{message});
    }
};

LEXICRAM_TEST_CLASS(TQtNoticesTest);
#include "QtNoticesTest.moc"
