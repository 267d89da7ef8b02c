// SPDX-License-Identifier: MIT
// The real message boxes, driven as a user would: texts, icons, buttons, the
// default and Escape answers, and their place on the screen.
#include "app/dialogs/MessageBoxes.h"
#include "app/ApplicationTitle.h"
#include "app/HandlerGuard.h"
#include "store/FileErrors.h"
#include "store/WordListFile.h"
#include "tests/support/TestClasses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// What a box showed, read while it was open.
struct TSeenBox {
    bool Shown = false;
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
    QString DefaultButton;
    QPoint Centre;
    bool CaptionFits = false;
    QWidget* Parent = nullptr;
};

// Once the next modal box is open, records it and then lets `answer` end it.
void WhenBoxOpens(TSeenBox& seen, std::function<void(QMessageBox*)> answer) {
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.Shown = true;
        seen.Caption = box->windowTitle();
        seen.Text = box->text();
        seen.Icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.Buttons << button->text();
        seen.DefaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.Centre = box->frameGeometry().center();
        seen.CaptionFits = box->width() >= CaptionWidth(*box);
        seen.Parent = box->parentWidget();
        answer(box);
    });
}

QAbstractButton* ButtonCaptioned(QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

// A parent far from the screen's middle, so a box centred on its parent
// would show in the wrong place.
struct TCornerWindow : QWidget {
    TCornerWindow() {
        setGeometry(0, 0, 120, 90);
        show();
    }
};

void VerifyCentredOnTheScreen(const TSeenBox& seen) {
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2((seen.Centre - screenCentre).manhattanLength() <= 4,
             qPrintable(QString("box centre %1,%2").arg(seen.Centre.x()).arg(seen.Centre.y())));
}

} // namespace

class TMessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void confirmation_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addRow("Return takes the default, Yes") << "Return" << true;
        QTest::addRow("Escape answers No") << "Escape" << false;
        QTest::addRow("closing answers No") << "close" << false;
        QTest::addRow("Yes button") << "&Yes" << true;
        QTest::addRow("No button") << "&No" << false;
    }
    void confirmation() {
        QFETCH(QString, answer);
        QFETCH(bool, goesOn);
        TCornerWindow parent;
        TSeenBox seen;
        WhenBoxOpens(seen, [answer](QMessageBox* box) {
            if (answer == "Return")
                QTest::keyClick(box, Qt::Key_Return);
            else if (answer == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (answer == "close")
                box->close();
            else if (QAbstractButton* button = ButtonCaptioned(box, answer))
                button->click();
            else
                box->done(0);
        });

        const bool answeredYes = TMessageBoxes().Confirm(&parent, "Clear the list?");

        QVERIFY(seen.Shown);
        QCOMPARE(answeredYes, goesOn);
        QCOMPARE(seen.Caption, QString("Confirm"));
        QCOMPARE(seen.Text, QString("Clear the list?"));
        QCOMPARE(seen.Icon, QMessageBox::Question);
        QCOMPARE(seen.Buttons, QStringList({"&Yes", "&No"}));
        QCOMPARE(seen.DefaultButton, QString("&Yes"));
        VerifyCentredOnTheScreen(seen);
        QVERIFY2(seen.CaptionFits, "the caption would be cut in the title bar");
    }

    void information() {
        TCornerWindow parent;
        TSeenBox seen;
        WhenBoxOpens(seen, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });

        TMessageBoxes().Inform(&parent, "You have finished your quiz!");

        QVERIFY(seen.Shown);
        QCOMPARE(seen.Caption, QString("Information"));
        QCOMPARE(seen.Text, QString("You have finished your quiz!"));
        QCOMPARE(seen.Icon, QMessageBox::Information);
        QCOMPARE(seen.Buttons, QStringList{"OK"});
        VerifyCentredOnTheScreen(seen);
        QVERIFY2(seen.CaptionFits, "the caption would be cut in the title bar");
    }

    // With no dialogs installed the guard shows the real error box.
    void failedFileStepShowsTheRealErrorBox() {
        TCornerWindow parent;
        TSeenBox seen;
        WhenBoxOpens(seen, [](QMessageBox* box) {
            if (QAbstractButton* ok = ButtonCaptioned(box, "OK"))
                ok->click();
            else
                box->done(0);
        });

        RunGuarded(&parent, [] { throw EInOutError(2, "File not found"); });

        QVERIFY(seen.Shown);
        // The box belongs to the window whose handler failed and is closed
        // once the guard returns.
        QCOMPARE(seen.Parent, static_cast<QWidget*>(&parent));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(seen.Caption, ApplicationTitle());
        QCOMPARE(seen.Text, QString("File not found."));
        QCOMPARE(seen.Icon, QMessageBox::Critical);
        QCOMPARE(seen.Buttons, QStringList{"OK"});
        // The short program name is the caption a title bar cut most.
        QVERIFY2(seen.CaptionFits, "the caption would be cut in the title bar");
    }
};

LEXICRAM_TEST_CLASS(TMessageBoxesTest);
#include "MessageBoxesTest.moc"
