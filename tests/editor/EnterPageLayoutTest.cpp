// SPDX-License-Identifier: MIT
// The Enter page's controls: kinds, places, texts, pictures and tab order.

#include "tests/support/EnterPageFixture.h"
#include "tests/support/TestClasses.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Each test builds a fresh TEnterPageFixture and checks the live widgets of its form, so no test
// depends on what another left behind. The two _data slots supply rows to the slots of the same
// name: controls() finds its widget by the row's tag, while buttonsAreNeverDefault() takes the
// object name from a column. The remaining tests drive the page through added words and key
// presses, then read back the label, the focus and the list.
class TEnterPageLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void countLabelFitsItsText();
    void buttonsAreNeverDefault_data();
    void buttonsAreNeverDefault();
    void tabOrder();
    void listBoxSelectsOneEntryAndKeepsOrder();
};

namespace {

// Reads a control's text whatever its class, so that one table can describe labels, edits,
// buttons, the memo and the list.
QString TextOf(const QWidget* control) {
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    // A QListWidget has no "text" property, so the variant is invalid and converts to an empty
    // string, which is what the StringList row expects.
    return control->property("text").toString();
}

} // namespace

// The row tags double as object names, so renaming a control on the form means renaming its row
// here.
void TEnterPageLayoutTest::controls_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("Label1") << "QLabel" << QRect(8, 0, 83, 13) << "Enter Word Here:";
    QTest::newRow("WordEdit") << "QLineEdit" << QRect(0, 24, 201, 21) << "WordEdit";
    QTest::newRow("Label2") << "QLabel" << QRect(8, 56, 101, 13) << "Enter Definition Here:";
    QTest::newRow("CountLbl") << "QLabel" << QRect(24, 240, 62, 13) << "Questions: 0 ";
    QTest::newRow("DefinitionMemo")
        << "QPlainTextEdit" << QRect(0, 72, 201, 89) << "DefinitionMemo";
    QTest::newRow("AddWordBtn") << "QPushButton" << QRect(0, 168, 161, 25) << "Add Word To List";
    QTest::newRow("DeleteWordBtn")
        << "QPushButton" << QRect(0, 192, 161, 25) << "Delete Word From List";
    QTest::newRow("clearlistbtn") << "QPushButton" << QRect(8, 296, 105, 25) << "Clear List";
    QTest::newRow("SaveBtn") << "QPushButton" << QRect(8, 320, 105, 25) << "Save List";
    QTest::newRow("LoadListBtn") << "QPushButton" << QRect(8, 344, 105, 25) << "Load List";
    QTest::newRow("StringList") << "QListWidget" << QRect(208, 0, 209, 369) << QString();
}

void TEnterPageLayoutTest::controls() {
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    TEnterPageFixture page;

    // findChild searches all descendants, which is why the direct parent is compared separately
    // below.
    auto* control = page.Form.EnterPage->findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), page.Form.EnterPage);
    QVERIFY(control->inherits(kind.toLatin1()));
    if (kind == "QLabel") {
        // A label keeps its place and grows where the font needs more room.
        QCOMPARE(control->pos(), geometry.topLeft());
        // Width is only a lower bound for labels: Label1 passes at 83 pixels or more, provided its
        // size hint fits as well.
        QCOMPARE(control->height(), geometry.height());
        QVERIFY(control->width() >= geometry.width());
        QVERIFY(control->width() >= control->sizeHint().width());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    QCOMPARE(TextOf(control), text);
    QVERIFY(control->isEnabled());
}

void TEnterPageLayoutTest::countLabelFitsItsText() {
    TEnterPageFixture page;
    QLabel* label = page.Form.CountLbl;
    // Ten entries take the number to two digits, so the text outgrows "Questions: 9" and the label
    // has to widen without moving. The same word is added each time, and every copy counts.
    for (int n = 1; n <= 10; ++n)
        page.AddWord("a");
    QCOMPARE(label->text(), "Questions: 10");
    QCOMPARE(label->pos(), QPoint(24, 240));
    QCOMPARE(label->height(), 13);
    QVERIFY(label->width() >= label->sizeHint().width());
}

void TEnterPageLayoutTest::buttonsAreNeverDefault_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pictureSize");

    // A default-constructed QSize is invalid and stands for "no picture"; the test then requires a
    // null icon and skips the size comparison.
    QTest::newRow("AddWordBtn") << "AddWordBtn" << QSize();
    QTest::newRow("DeleteWordBtn") << "DeleteWordBtn" << QSize();
    QTest::newRow("clearlistbtn") << "clearlistbtn" << QSize(16, 16);
    QTest::newRow("SaveBtn") << "SaveBtn" << QSize(16, 15);
    QTest::newRow("LoadListBtn") << "LoadListBtn" << QSize(16, 15);
}

void TEnterPageLayoutTest::buttonsAreNeverDefault() {
    QFETCH(QString, name);
    QFETCH(QSize, pictureSize);
    TEnterPageFixture page;

    auto* button = page.Form.EnterPage->findChild<QPushButton*>(name);
    QVERIFY(button);
    // autoDefault is checked apart from isDefault because in a dialog an auto-default button
    // becomes the default as soon as it gets the focus.
    QVERIFY(!button->autoDefault());
    QVERIFY(!button->isDefault());
    QCOMPARE(button->icon().isNull(), !pictureSize.isValid());
    if (pictureSize.isValid())
        QCOMPARE(button->iconSize(), pictureSize);
}

void TEnterPageLayoutTest::tabOrder() {
    TEnterPageFixture page;
    TForm1& form = page.Form;
    // Without an active window focusWidget() can be null, and the key clicks below would have no
    // target.
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // DeleteWordBtn comes before AddWordBtn although it sits below it on the page, so this order
    // can't be derived from the geometry.
    const QList<QWidget*> expected = {form.StringList,    form.WordEdit,    form.DefinitionMemo,
                                      form.DeleteWordBtn, form.AddWordBtn,  form.SaveBtn,
                                      form.LoadListBtn,   form.clearlistbtn};
    form.StringList->setFocus();
    QList<QWidget*> visited = {QApplication::focusWidget()};
    // Eight controls need seven Tab presses, each sent to whichever widget has the focus. If
    // DefinitionMemo took Tab as text, it would appear twice in the visited list.
    for (int step = 1; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, expected);
}

void TEnterPageLayoutTest::listBoxSelectsOneEntryAndKeepsOrder() {
    TEnterPageFixture page;
    QCOMPARE(page.Form.StringList->selectionMode(), QAbstractItemView::SingleSelection);
    page.AddWord("pear");
    page.AddWord("apple");
    // A sorting list would show "apple" first.
    QCOMPARE(page.ListTexts(), QStringList({"pear", "apple"}));
}

LEXICRAM_TEST_CLASS(TEnterPageLayoutTest);

#include "EnterPageLayoutTest.moc"
