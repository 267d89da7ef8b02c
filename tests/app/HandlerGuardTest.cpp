// SPDX-License-Identifier: MIT
// A failed file step inside a handler ends the handler and shows the
// application error box; the program goes on.
#include "app/HandlerGuard.h"
#include "app/ApplicationTitle.h"
#include "store/FileErrors.h"
#include "store/WordListFile.h"
#include "tests/support/TestClasses.h"
#include "tests/support/TestSupport.h"

#include <QPushButton>
#include <QTest>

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

} // namespace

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
