// SPDX-License-Identifier: MIT
// A failed file step inside a handler ends the handler and shows the
// application error box; the program goes on. A press that comes while a
// command runs runs after it.
#include "app/HandlerGuard.h"
#include "app/ApplicationTitle.h"
#include "store/FileErrors.h"
#include "store/WordListFile.h"
#include "tests/support/TestClasses.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A window with one handler whose file step fails while FileIsMissing.
class TFailingForm : public QWidget {
public:
    void LoadBtnClick(QObject*) {
        ++Started;
        if (FileIsMissing)
            throw EInOutError(2, "File not found");
        ++Finished;
    }
    bool FileIsMissing = true;
    int Started = 0;
    int Finished = 0;
};

// A window of three commands and a box to type in; the first runs
// WhileFirstRuns in its middle, where a synchronous cue lets a click raised
// on a timer, the keyboard and the mouse come.
class TThreeCommandForm : public QWidget {
public:
    TThreeCommandForm() {
        auto connectButton = [this](QPushButton* button,
                                    void (TThreeCommandForm::*handler)(QObject*)) {
            connect(button, &QPushButton::clicked, this, GuardedHandler(this, handler, button));
        };
        connectButton(FirstBtn, &TThreeCommandForm::FirstBtnClick);
        connectButton(SecondBtn, &TThreeCommandForm::SecondBtnClick);
        connectButton(ThirdBtn, &TThreeCommandForm::ThirdBtnClick);
        connect(Box, &QLineEdit::textEdited, this,
                [this](const QString& text) { Ran << "typed " + text; });
    }
    void FirstBtnClick(QObject*) {
        Ran << "first begins";
        WhileFirstRuns(*this);
        Ran << "first ends";
    }
    void SecondBtnClick(QObject*) { Ran << "second"; }
    void ThirdBtnClick(QObject*) { Ran << "third"; }

    QPushButton* FirstBtn = new QPushButton("First", this);
    QPushButton* SecondBtn = new QPushButton("Second", this);
    QPushButton* ThirdBtn = new QPushButton("Third", this);
    QLineEdit* Box = new QLineEdit(this);
    std::function<void(TThreeCommandForm&)> WhileFirstRuns;
    QStringList Ran;
};

// A modal box over the window, open while `whileOpen` runs.
void WithModalBox(QWidget* window, const std::function<void()>& whileOpen) {
    QDialog box(window);
    QTimer::singleShot(0, &box, [&] {
        whileOpen();
        box.reject();
    });
    box.exec();
}

} // namespace

using TPresses = std::function<void(TThreeCommandForm&)>;
Q_DECLARE_METATYPE(TPresses)

class THandlerGuardTest : public QObject {
    Q_OBJECT

private slots:
    void failedFileStepEndsTheHandlerAndShowsTheErrorBox() {
        TScriptedDialogs dialogs;
        TFailingForm form;
        QPushButton loadButton(&form);
        QObject::connect(&loadButton, &QPushButton::clicked, &form,
                         GuardedHandler(&form, &TFailingForm::LoadBtnClick, &loadButton));

        loadButton.click();
        loadButton.click(); // the program goes on: the next click runs again
        QCOMPARE(form.Started, 2);
        QCOMPARE(form.Finished, 0);
        QCOMPARE(dialogs.Errors, QStringList({"File not found.", "File not found."}));
        QCOMPARE(dialogs.ErrorCaptions, QStringList({ApplicationTitle(), ApplicationTitle()}));

        // Once the step succeeds the handler runs to its end and no box is shown.
        form.FileIsMissing = false;
        loadButton.click();
        QCOMPARE(form.Started, 3);
        QCOMPARE(form.Finished, 1);
        QCOMPARE(dialogs.Errors.size(), 2);
    }

    void pressDuringACommand_data() {
        QTest::addColumn<TPresses>("whileFirstRuns");
        QTest::addColumn<QStringList>("ran");
        const QStringList firstOnly = {"first begins", "first ends"};
        QTest::addRow("runs after it, in the order pressed")
            << TPresses([](TThreeCommandForm& form) {
                   form.ThirdBtn->click();
                   form.SecondBtn->click();
                   form.ThirdBtn->click();
               })
            << QStringList{"first begins", "first ends", "third", "second", "third"};
        QTest::addRow("its control disabled meanwhile") << TPresses([](TThreeCommandForm& form) {
            form.SecondBtn->click();
            form.ThirdBtn->click();
            form.SecondBtn->setEnabled(false);
        }) << QStringList{"first begins", "first ends", "third"};
        QTest::addRow("its control hidden meanwhile") << TPresses([](TThreeCommandForm& form) {
            form.SecondBtn->click();
            form.SecondBtn->hide();
        }) << firstOnly;
        QTest::addRow("a modal box opens before its turn") << TPresses([](TThreeCommandForm& form) {
            form.SecondBtn->click();
            WithModalBox(&form, [] {});
        }) << firstOnly;
        QTest::addRow("pressed while a modal box is open") << TPresses([](TThreeCommandForm& form) {
            WithModalBox(&form, [&form] { form.SecondBtn->click(); });
        }) << firstOnly;
        // The keyboard as the window gets it: a key typed comes in line with
        // the presses before and after it, and acts on the window as the
        // command has left it.
        QTest::addRow("keys typed, in line with a timer press")
            << TPresses([](TThreeCommandForm& form) {
                   form.Box->setFocus();
                   QTest::keyClick(form.windowHandle(), 'a');
                   form.ThirdBtn->click();
                   QTest::keyClick(form.windowHandle(), 'b');
               })
            << QStringList{"first begins", "first ends", "typed a", "third", "typed ab"};
        QTest::addRow("a key typed, then a modal box opens")
            << TPresses([](TThreeCommandForm& form) {
                   form.Box->setFocus();
                   QTest::keyClick(form.windowHandle(), 'a');
                   WithModalBox(&form, [] {});
               })
            << firstOnly;
    }
    void pressDuringACommand() {
        QFETCH(TPresses, whileFirstRuns);
        QFETCH(QStringList, ran);
        TThreeCommandForm form;
        form.WhileFirstRuns = whileFirstRuns;
        form.show();
        form.FirstBtn->click();
        QCOMPARE(form.Ran, ran);
    }

    // A press through the accessibility bus clicks the button on a timer;
    // a command that ran meanwhile may have disabled it.
    void clickAfterItsControlWasDisabledDoesNothing() {
        TThreeCommandForm form;
        form.show();
        QSignalSpy clicked(form.SecondBtn, &QPushButton::clicked);
        form.SecondBtn->animateClick();
        form.SecondBtn->setEnabled(false);
        QVERIFY(clicked.wait());
        QCOMPARE(form.Ran, QStringList{});
    }

    void fullStopRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::addRow("letter") << "File not found"
                                << "File not found.";
        QTest::addRow("digit") << "Error 103"
                               << "Error 103.";
        QTest::addRow("full stop") << "Disk full."
                                   << "Disk full.";
        QTest::addRow("slash comes after the stop") << "a/"
                                                    << "a/.";
        QTest::addRow("question mark comes after the stop") << "Why?"
                                                            << "Why?.";
        QTest::addRow("hyphen comes before the stop") << "a-"
                                                      << "a-";
        QTest::addRow("bracket comes before the stop") << "(a)"
                                                       << "(a)";
        QTest::addRow("blank comes before the stop") << "a "
                                                     << "a ";
        QTest::addRow("accented letter") << "caf\u00e9"
                                         << "caf\u00e9.";
        QTest::addRow("empty") << ""
                               << "";
    }
    void fullStopRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        TScriptedDialogs dialogs;
        const std::string bytes = message.toLatin1().toStdString();
        RunGuarded(nullptr, [&] { throw EInOutError(0, bytes); });
        QCOMPARE(dialogs.Errors, QStringList{shown});
    }
};

LEXICRAM_TEST_CLASS(THandlerGuardTest);
#include "HandlerGuardTest.moc"
