// SPDX-License-Identifier: MIT
// The two shared file dialogs: their settings, and the name each offers next.
#include "app/Unit1.h"
#include "app/dialogs/Dialogs.h"
#include "app/dialogs/MessageBoxes.h"
#include "tests/support/ModalWatchdog.h"
#include "tests/support/TestClasses.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Tests the window's two file dialogs on a window opened anew for each test and data row. The
// first tests read the dialogs' state directly, the next goes through ExecuteFileDialog with
// scripted choices, and the last runs the real dialog modally while a timer types into it. QObject
// has to stay the first base class, as moc requires.
class TFileDialogsTest : public QObject, TWindowFixture {
    Q_OBJECT

    QTemporaryDir folder;

    // Converting the member to QFileDialog* builds the dialog if it isn't built yet. Any name but
    // OpenDialog1 gives the save dialog, so a misspelt row would test that one.
    QFileDialog* DialogNamed(const QString& name) const {
        return name == "OpenDialog1" ? form->OpenDialog1 : form->SaveDialog1;
    }

private slots:
    // QtTest calls this before every test function and every data row, so no dialog built or name
    // chosen in one carries over to the next.
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void builtAtFirstUseOnly() {
        // These checks must come before the first conversion to a pointer, which is what builds
        // the dialog.
        QVERIFY(!form->OpenDialog1.IsBuilt());
        QVERIFY(!form->SaveDialog1.IsBuilt());
        QFileDialog* first = form->OpenDialog1;
        // A second conversion must give the same dialog; a new one would have forgotten the last
        // chosen name.
        QCOMPARE(static_cast<QFileDialog*>(form->OpenDialog1), first);
        QVERIFY(form->OpenDialog1.IsBuilt());
        QVERIFY(!form->SaveDialog1.IsBuilt());
    }

    void settings_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("acceptMode");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("title");
        QTest::addRow("open") << "OpenDialog1" << int(QFileDialog::AcceptOpen)
                              << "String List files (*.txt *.lst)"
                              << "Open";
        QTest::addRow("save") << "SaveDialog1" << int(QFileDialog::AcceptSave)
                              << "Word List (*.lst)"
                              << "Save List";
    }
    void settings() {
        QFETCH(QString, dialog);
        QFETCH(int, acceptMode);
        QFETCH(QString, filter);
        QFETCH(QString, title);
        QFileDialog* shown = DialogNamed(dialog);
        QCOMPARE(shown->objectName(), dialog);
        QCOMPARE(shown->parentWidget(), form);
        QCOMPARE(int(shown->acceptMode()), acceptMode);
        QCOMPARE(shown->fileMode(), QFileDialog::AnyFile);
        QCOMPARE(shown->nameFilters(), QStringList{filter});
        QCOMPARE(shown->windowTitle(), title);
        // With no default suffix Qt adds no extension to a typed name.
        QCOMPARE(shown->defaultSuffix(), QString());
        QVERIFY(shown->testOption(QFileDialog::DontUseNativeDialog));
        // Only the save dialog would ask before replacing a file, so the option is checked for
        // that mode alone.
        if (shown->acceptMode() == QFileDialog::AcceptSave)
            QVERIFY(shown->testOption(QFileDialog::DontConfirmOverwrite));
        QVERIFY(shown->isSizeGripEnabled());
    }

    // Load List and Load Word List share OpenDialog1, so each offers the
    // name the other chose.
    void chosenNameIsOfferedNextTime() {
        const QString chosen = folder.filePath("verbs.lst");
        dialogs->FileChoices << chosen;
        QCOMPARE(ExecuteFileDialog(form->OpenDialog1), std::optional<QString>(chosen));
        // Choosing a file also moves the dialog to its folder.
        QCOMPARE(form->OpenDialog1->directory().absolutePath(), QDir(folder.path()).absolutePath());
        QCOMPARE(form->OpenDialog1->selectedFiles(), QStringList{chosen});

        // An empty choice stands for Cancel: the call returns no name, and the earlier selection
        // has to survive it.
        dialogs->FileChoices << QString(); // cancelled
        QCOMPARE(ExecuteFileDialog(form->OpenDialog1), std::nullopt);
        QCOMPARE(form->OpenDialog1->selectedFiles(), QStringList{chosen});
        // The cancelled showing counts too, so the same dialog is recorded twice.
        QCOMPARE(dialogs->DialogsShown,
                 (std::vector<QFileDialog*>{form->OpenDialog1, form->OpenDialog1}));
    }

    // Through the real dialog: a typed name comes back as typed, whether the
    // file exists or not and with no extension added.
    void typedNameIsReturnedAsIs_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("typed");
        QTest::addRow("open, missing file") << "OpenDialog1"
                                            << "missing.lst";
        QTest::addRow("save, no extension") << "SaveDialog1"
                                            << "nouns";
        QTest::addRow("save, existing file") << "SaveDialog1"
                                             << "existing.lst";
    }
    void typedNameIsReturnedAsIs() {
        QFETCH(QString, dialog);
        QFETCH(QString, typed);
        // The file is made for every row, though only the "existing file" row types its name.
        QFile existing(folder.filePath("existing.lst"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        QFileDialog* shown = DialogNamed(dialog);
        // The typed names have no folder, so they are resolved against this one.
        shown->setDirectory(folder.path());

        bool askedBeforeReplacing = false;
        // Execute blocks until the dialog closes, so the typing is queued beforehand and runs in
        // the dialog's own event loop.
        QTimer::singleShot(0, this, [this, typed, &askedBeforeReplacing] {
            auto* active = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!active)
                return;
            // This is the object name Qt gives the name box in its own dialog; a native dialog has
            // no such child, which is why settings() checks DontUseNativeDialog.
            auto* nameEdit = active->findChild<QLineEdit*>("fileNameEdit");
            if (!nameEdit) {
                // Without the name box nothing could be typed, so the dialog is closed here and
                // the comparison of the returned name fails instead of the test hanging.
                active->reject();
                return;
            }
            nameEdit->setText(typed);
            // Should a question come up, answer Yes so that the dialog ends.
            QTimer::singleShot(0, this, [&askedBeforeReplacing] {
                if (auto* question =
                        qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    askedBeforeReplacing = true;
                    question->button(QMessageBox::Yes)->click();
                }
            });
            // Return may open a question that holds this call until it is answered, so the timer
            // that answers it has to be started first.
            QTest::keyClick(nameEdit, Qt::Key_Return);
        });
        TModalWatchdog watchdog;
        watchdog.Expect("typing " + typed + " into " + dialog);
        // The fixture's scripted dialogs would return a prepared name without showing anything, so
        // the real implementation is called directly.
        TMessageBoxes realDialogs;
        const std::optional<QString> returned = realDialogs.Execute(shown);
        QVERIFY2(watchdog.Failure().isEmpty(), qPrintable(watchdog.Failure()));
        // Typing nouns must give the folder's path followed by nouns, not nouns.lst, although the
        // filter names that extension.
        QCOMPARE(returned, std::optional<QString>(folder.filePath(typed)));
        QVERIFY(!askedBeforeReplacing);
    }
};

LEXICRAM_TEST_CLASS(TFileDialogsTest);
#include "FileDialogsTest.moc"
