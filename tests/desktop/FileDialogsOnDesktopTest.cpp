// SPDX-License-Identifier: MIT
// The file dialogs on a real X display with a window manager, driven by real
// key presses and mouse clicks (XTest, through xdotool): however a dialog is
// closed, nothing of it stays on screen, the typed path is the file used, and
// the next click and keys reach the window.

#include "app/Unit1.h"
#include "app/dialogs/MessageBoxes.h"
#include "store/WordTable.h"
#include "tests/support/ModalWatchdog.h"
#include "tests/support/TestClasses.h"
#include "tests/support/WindowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

namespace {

// Confirmations come from the script; file dialogs are the real ones.
class TRealFileDialogs : public TScriptedDialogs {
public:
    std::optional<QString> Execute(QFileDialog* dialog) override {
        Returned = TMessageBoxes().Execute(dialog);
        return Returned;
    }

    std::optional<QString> Returned; // the last dialog's answer
};

// Runs xdotool and lets the program handle what it sends as it arrives.
bool SendInput(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    const bool ended =
        QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000);
    return ended && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

bool ClickAt(const QPoint& global, int clicks = 1) {
    return SendInput({"mousemove", QString::number(global.x()), QString::number(global.y()),
                      "click", "--repeat", QString::number(clicks), "--delay", "80", "1"});
}

bool ClickOn(QWidget* widget, const QRect& area) {
    return ClickAt(widget->mapToGlobal(area.center()));
}

bool TypeText(const QString& text) {
    return SendInput({"type", "--delay", "25", text});
}
bool PressKey(const QString& key) {
    return SendInput({"key", key});
}
// Each character as a key press and then the key, 25 ms after the last one,
// in one command: as fast as a quick typist, faster than the completion.
// Ctrl+A first replaces the name the dialog offers from its last use.
bool TypeThenPress(const QString& text, const QString& key) {
    QStringList keys{"key", "--delay", "25", "ctrl+a"};
    for (const QChar c : text) {
        if (c == '/')
            keys << "slash";
        else if (c == '.')
            keys << "period";
        else if (c == '_')
            keys << "underscore";
        else if (c == '-')
            keys << "minus";
        else
            keys << QString(c);
    }
    return SendInput(keys << key);
}

// Whether the X server shows the window.
bool IsMappedOnScreen(const QWidget* window) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const auto cookie =
        xcb_get_window_attributes(connection, static_cast<xcb_window_t>(window->winId()));
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection, cookie, nullptr);
    const bool mapped = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    free(reply);
    return mapped;
}

QPushButton* ButtonWithRole(QFileDialog* dialog, QDialogButtonBox::ButtonRole role) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == role)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

// Where the named file shows in the dialog's file view, in global
// coordinates; a null point while it is not shown.
QPoint FileInView(QFileDialog* dialog, const QString& name) {
    for (auto* view : dialog->findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || !view->model())
            continue;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            const QModelIndex index = view->model()->index(row, 0, root);
            if (index.data().toString() == name)
                return view->viewport()->mapToGlobal(view->visualRect(index).center());
        }
    }
    return {};
}

} // namespace

class TFileDialogsOnDesktopTest
    : public QObject,
      TWindowFixtureOf<TTestWindow<TRecordingCuePlayer, TRealFileDialogs>> {
    Q_OBJECT

    QTemporaryDir folder;
    QString failure; // what went wrong while a dialog was open
    // A step that never ends closes whatever modal window is open.
    TModalWatchdog watchdog{30000};

    QString ListFile() const { return folder.filePath("animals.lst"); }
    // The same list in a folder inside the one the dialog starts in.
    QString ListInSubfolder() const { return folder.filePath("lists/animals.lst"); }

    // Acts on the dialog once it is on screen and has the keyboard; a step
    // that fails closes it, so that the command ends and the test can fail.
    void WhenDialogIsUp(const QString& closing) {
        watchdog.Expect(closing);
        QTimer::singleShot(0, this, [this, closing] {
            QFileDialog* dialog = nullptr;
            auto* nameEdit = static_cast<QLineEdit*>(nullptr);
            const bool up = QTest::qWaitFor(
                [&] {
                    dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    nameEdit = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
                    return nameEdit && dialog->isActiveWindow() && nameEdit->hasFocus();
                },
                5000);
            if (!up) {
                failure = "the file dialog never had the keyboard";
                if (dialog)
                    dialog->reject();
                return;
            }
            if (!Close(dialog, nameEdit, closing) && failure.isEmpty())
                failure = "could not send the input for: " + closing;
            // Closed by the last key sent, not by a later one.
            if (failure.isEmpty() && !QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000))
                failure = "the dialog stayed open after: " + closing;
            if (failure.isEmpty())
                return;
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    // Types the list's path into the name field and waits for the completion
    // popup to show it; the popup, or nothing when a step failed.
    QAbstractItemView* TypePathUntilCompleted(QLineEdit* nameEdit) {
        if (!TypeText(ListFile())) {
            failure = "could not type the path";
            return nullptr;
        }
        QAbstractItemView* popup = nameEdit->completer()->popup();
        if (!QTest::qWaitFor([&] { return popup->isVisible(); }, 5000)) {
            failure = "the completion popup never showed";
            return nullptr;
        }
        return popup;
    }

    // Types the start of a name and picks its one completion with Down: the
    // name field then shows the completion.
    bool PickCompletionOf(QLineEdit* nameEdit, const QString& start) {
        if (!TypeText(start))
            return false;
        QAbstractItemView* popup = nameEdit->completer()->popup();
        if (!QTest::qWaitFor([&] { return popup->isVisible() && popup->model()->rowCount() == 1; },
                             5000)) {
            failure = "the completion popup never showed the one completion";
            return true;
        }
        if (!PressKey("Down"))
            return false;
        if (!QTest::qWaitFor([&] { return nameEdit->text().endsWith("animals.lst"); }, 5000))
            failure = "Down did not put the completion in the name field: " + nameEdit->text();
        return true;
    }

    // The typed folder opens in the dialog on the first Return, with the
    // name field emptied, and a bare name is then taken in that folder.
    bool OpenFolderThenTypeName(QFileDialog* dialog, QLineEdit* nameEdit) {
        const QString lists = folder.filePath("lists");
        if (!TypeThenPress(lists, "Return"))
            return false;
        if (!QTest::qWaitFor([&] { return dialog->directory() == QDir(lists); }, 5000)) {
            failure = "the typed folder did not open in the dialog";
            return true;
        }
        if (!dialog->isVisible() || !nameEdit->text().isEmpty()) {
            failure = "after the folder opened, the dialog was closed or its name field held: " +
                      nameEdit->text();
            return true;
        }
        return TypeThenPress("animals.lst", "Return");
    }

    bool Close(QFileDialog* dialog, QLineEdit* nameEdit, const QString& closing) {
        if (closing == "Return with the popup showing")
            return TypePathUntilCompleted(nameEdit) && PressKey("Return");
        if (closing == "Return right after typing")
            return TypeText(ListFile()) && PressKey("Return");
        if (closing == "Return at once")
            return TypeThenPress(ListInSubfolder(), "Return");
        if (closing == "keypad Enter at once")
            return TypeThenPress(ListInSubfolder(), "KP_Enter");
        if (closing == "Down picks the completion, Return")
            return PickCompletionOf(nameEdit, folder.filePath("lists/anim")) && PressKey("Return");
        if (closing == "a missing name, Return at once")
            return TypeThenPress(folder.filePath("lists/missing.lst"), "Return");
        if (closing == "a folder, Return, a name, Return")
            return OpenFolderThenTypeName(dialog, nameEdit);
        if (closing == "the accept button") {
            // A click outside the completion popup only closes the popup, as
            // everywhere on the desktop: Escape closes it first.
            QAbstractItemView* popup = TypePathUntilCompleted(nameEdit);
            QPushButton* accept = ButtonWithRole(dialog, QDialogButtonBox::AcceptRole);
            return popup && PressKey("Escape") &&
                   QTest::qWaitFor([&] { return !popup->isVisible(); }) &&
                   ClickOn(accept, accept->rect());
        }
        if (closing == "double-click on the file") {
            QPoint file;
            if (!QTest::qWaitFor(
                    [&] { return !(file = FileInView(dialog, "animals.lst")).isNull(); }, 5000)) {
                failure = "the file never showed in the dialog";
                return true;
            }
            return ClickAt(file, 2);
        }
        if (closing == "Cancel") {
            QPushButton* cancel = ButtonWithRole(dialog, QDialogButtonBox::RejectRole);
            return ClickOn(cancel, cancel->rect());
        }
        if (closing == "Escape")
            return PressKey("Escape");
        if (closing == "the window manager's close")
            return PressKey("alt+F4");
        failure = "unknown way of closing: " + closing;
        return true;
    }

    void CheckNothingLeftOnScreen() {
        // A folder that finishes loading late must not bring anything back.
        QTest::qWait(800);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window == form)
                continue;
            QVERIFY2(!window->isVisible(), qPrintable(window->metaObject()->className()));
            if (window->testAttribute(Qt::WA_WState_Created))
                QVERIFY2(!IsMappedOnScreen(window), qPrintable(window->metaObject()->className()));
        }
        QVERIFY(IsMappedOnScreen(form));
        QTRY_VERIFY_WITH_TIMEOUT(form->isActiveWindow(), 5000);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->window(), form);
    }

    void WriteList() {
        QFile file(ListFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("cat\r\nfeline\r\ndog\r\ncanine\r\n");
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY(folder.isValid());
    }

    void init() {
        ClearTable(EditTable);
        ClearTable(QuizTable);
        WriteList();
        OpenWindow();
        // Two entries of the window's own before any load.
        for (const auto& [word, definition] : {std::pair{"ant", "insect"}, {"bee", "buzzer"}}) {
            form->WordEdit->setText(word);
            form->DefinitionMemo->setPlainText(definition);
            form->AddWordBtnClick(form->AddWordBtn);
        }
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        failure.clear();
    }

    void cleanup() { CloseWindow(); }

    void closingTheEnterPageDialogs_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QStringList>("listAfterwards");
        const QStringList loaded{"cat", "dog"};
        const QStringList kept{"ant", "bee"};
        for (const char* closing : {"Return with the popup showing", "Return right after typing",
                                    "the accept button", "double-click on the file"})
            QTest::addRow("Load List, %s", closing) << "Load List" << closing << loaded;
        for (const char* closing : {"Cancel", "Escape", "the window manager's close"})
            QTest::addRow("Load List, %s", closing) << "Load List" << closing << kept;
        for (const char* closing : {"Return with the popup showing", "Return right after typing"})
            QTest::addRow("Save List, %s", closing) << "Save List" << closing << kept;
    }
    // Ends with a click on the list's first entry and the Down key.
    void closingTheEnterPageDialogs() {
        QFETCH(QString, command);
        QFETCH(QString, closing);
        QFETCH(QStringList, listAfterwards);
        form->OpenDialog1->setDirectory(folder.path());
        form->SaveDialog1->setDirectory(folder.path());

        WhenDialogIsUp(closing);
        if (command == "Load List") {
            dialogs->Answers = {false};
            form->LoadListBtnClick(form->LoadListBtn);
        } else {
            dialogs->Answers = {true};
            form->SaveBtnClick(form->SaveBtn);
        }
        watchdog.Stop();
        QVERIFY2(watchdog.Failure().isEmpty(), qPrintable(watchdog.Failure()));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        CheckNothingLeftOnScreen();

        QStringList shown;
        for (int row = 0; row < form->StringList->count(); ++row)
            shown << form->StringList->item(row)->text();
        QCOMPARE(shown, listAfterwards);
        if (command == "Save List") {
            // The typed existing name is the file replaced.
            QFile saved(ListFile());
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QVERIFY(saved.readAll().startsWith("ant\r\ninsect\r\nbee\r\nbuzzer\r\n"));
        }

        QListWidget* list = form->StringList;
        QVERIFY(ClickOn(list->viewport(), list->visualItemRect(list->item(0))));
        QTRY_COMPARE(form->WordEdit->text(), listAfterwards[0]);
        QVERIFY(PressKey("Down"));
        QTRY_COMPARE(form->WordEdit->text(), listAfterwards[1]);
    }

    void closingTheQuizPageDialog_data() {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("loaded");
        QTest::addRow("Return with the popup showing") << "Return with the popup showing" << true;
        QTest::addRow("Return right after typing") << "Return right after typing" << true;
        QTest::addRow("Escape") << "Escape" << false;
    }
    // Ends with a click on the Graph tab and the Left key.
    void closingTheQuizPageDialog() {
        QFETCH(QString, closing);
        QFETCH(bool, loaded);
        form->PageControl1->setCurrentWidget(form->QuizPage);

        WhenDialogIsUp(closing);
        form->LoadQuizBtnClick(form->LoadQuizBtn);
        watchdog.Stop();
        QVERIFY2(watchdog.Failure().isEmpty(), qPrintable(watchdog.Failure()));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        CheckNothingLeftOnScreen();
        QCOMPARE(CountWords(QuizTable), loaded ? 2 : 0);
        QCOMPARE(form->StartBtn->isEnabled(), loaded);

        QTabBar* tabs = form->PageControl1->tabBar();
        const int graph = form->PageControl1->indexOf(form->TabSheet2);
        QVERIFY(ClickOn(tabs, tabs->tabRect(graph)));
        QTRY_COMPARE(form->PageControl1->currentWidget(), form->TabSheet2);
        QVERIFY(PressKey("Left"));
        QTRY_COMPARE(form->PageControl1->currentWidget(), form->TabSheet1);
    }

    // Return or Enter in the name field chooses the name it holds on the
    // first press, the completion popup showing or not. The list lies in a
    // folder inside the one the dialog starts in, which holds a list of the
    // same name: typing its path passes the folder, which the dialog's file
    // list selects on the way, and a name taken in the wrong folder shows.
    void returnChoosesTheNameInTheField_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("chosen"); // in the folder the dialog starts in
        QTest::addColumn<int>("tries");
        for (const char* command : {"Load Word List", "Save List"}) {
            const bool load = QString(command) == "Load Word List";
            QTest::addRow("%s, Return at once", command) << command << "Return at once"
                                                         << "lists/animals.lst" << (load ? 20 : 3);
            for (const char* closing : {"keypad Enter at once", "Down picks the completion, Return",
                                        "a folder, Return, a name, Return"})
                QTest::addRow("%s, %s", command, closing)
                    << command << closing << "lists/animals.lst" << 1;
        }
        QTest::addRow("Load Word List, a missing name") << "Load Word List"
                                                        << "a missing name, Return at once"
                                                        << "lists/missing.lst" << 1;
    }
    void returnChoosesTheNameInTheField() {
        QFETCH(QString, command);
        QFETCH(QString, closing);
        QFETCH(QString, chosen);
        QFETCH(int, tries);
        const bool load = command == "Load Word List";
        form->PageControl1->setCurrentWidget(load ? form->QuizPage : form->EnterPage);
        QVERIFY(QDir(folder.path()).mkpath("lists"));
        QFile::remove(ListInSubfolder());
        QVERIFY(QFile::copy(ListFile(), ListInSubfolder()));

        for (int attempt = 1; attempt <= tries; ++attempt) {
            const QString where = QString("try %1 of %2: ").arg(attempt).arg(tries);
            (load ? form->OpenDialog1 : form->SaveDialog1)->setDirectory(folder.path());
            dialogs->Returned.reset();
            WhenDialogIsUp(closing);
            if (load) {
                form->LoadQuizBtn->click();
            } else {
                dialogs->Answers = {true};
                form->SaveBtn->click();
            }
            watchdog.Stop();
            QVERIFY2(watchdog.Failure().isEmpty(), qPrintable(where + watchdog.Failure()));
            QVERIFY2(failure.isEmpty(), qPrintable(where + failure));
            QVERIFY2(dialogs->Returned, qPrintable(where + "no name returned"));
            QCOMPARE(*dialogs->Returned, folder.filePath(chosen));
            CheckNothingLeftOnScreen();
        }
        if (load && chosen == "lists/animals.lst")
            QCOMPARE(CountWords(QuizTable), 2);
    }
};

LEXICRAM_TEST_CLASS(TFileDialogsOnDesktopTest);
#include "FileDialogsOnDesktopTest.moc"
