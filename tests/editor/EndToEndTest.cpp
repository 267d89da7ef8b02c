// SPDX-License-Identifier: MIT
// One run through the real confirmation box and the real file dialogs.

#include "store/WordTable.h"
#include "tests/support/ModalWatchdog.h"
#include "tests/support/TestClasses.h"
#include "tests/support/TestSupport.h"

#include "app/Unit1.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

class TEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void saveAndLoadThroughRealDialogs();
};

namespace {

// Acts on the modal boxes as they come up, one step per box. A step's action
// returns false when the box on screen is not the one it expects yet; a step
// that never matches is ended by the watchdog, which names it.
class TModalScript : public QObject {
public:
    struct TStep {
        QString Name;
        std::function<bool(QWidget*)> Act;
    };

    explicit TModalScript(std::deque<TStep> steps) : Steps(std::move(steps)) {
        if (!Steps.empty())
            Watchdog.Expect(Steps.front().Name);
        connect(&Poll, &QTimer::timeout, this, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (Steps.empty() || !box || !box->isVisible() || !Steps.front().Act(box))
                return;
            Steps.pop_front();
            if (Steps.empty())
                Watchdog.Stop();
            else
                Watchdog.Expect(Steps.front().Name);
        });
        Poll.start(10);
    }
    bool Done() const { return Steps.empty(); }
    // Which step the script is still waiting for, for the test's message.
    QString Waiting() const {
        if (!Watchdog.Failure().isEmpty())
            return Watchdog.Failure();
        return Steps.empty() ? QString() : "never reached: " + Steps.front().Name;
    }

private:
    std::deque<TStep> Steps;
    QTimer Poll;
    TModalWatchdog Watchdog;
};

struct TSeenQuestion {
    QString Caption, Text, YesText, NoText;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    bool YesIsDefault = false;
};

// Answers a confirmation box with a click on Yes, or with Escape.
TModalScript::TStep Answer(bool yes, TSeenQuestion& seen) {
    auto act = [yes, &seen](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box)
            return false;
        QAbstractButton* yesButton = box->button(QMessageBox::Yes);
        QAbstractButton* noButton = box->button(QMessageBox::No);
        seen = {box->windowTitle(),
                box->text(),
                yesButton ? yesButton->text() : QString(),
                noButton ? noButton->text() : QString(),
                box->icon(),
                box->defaultButton() == yesButton};
        if (yes && yesButton)
            yesButton->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
        return true;
    };
    return {yes ? "answer the question with Yes" : "answer the question with Escape", act};
}

// Types the full name into the dialog's name box and presses Enter, as a user
// does. A step that finds the dialog still open tries again on the next poll.
TModalScript::TStep ChooseFile(const QString& fileName) {
    auto act = [fileName](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        auto* nameBox = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        if (!nameBox)
            return false;
        nameBox->setText(fileName);
        QTest::keyClick(nameBox, Qt::Key_Return);
        return !dialog->isVisible();
    };
    return {"choose " + fileName + " in the file dialog", act};
}

} // namespace

void TEndToEndTest::saveAndLoadThroughRealDialogs() {
    QTemporaryDir folder;
    const QString fileName = folder.filePath("cat.lst");
    TRecordingCuePlayer player;
    SetDialogs(nullptr);
    ClearTable(EditTable);
    TForm1 form;
    form.show();

    form.WordEdit->setText("cat");
    form.DefinitionMemo->setPlainText("feline");
    form.AddWordBtn->click();

    TSeenQuestion saveQuestion;
    {
        TModalScript script({Answer(true, saveQuestion), ChooseFile(fileName)});
        form.SaveBtn->click();
        QVERIFY2(script.Done(), qPrintable(script.Waiting()));
    }
    QCOMPARE(saveQuestion.Caption, "Confirm");
    QCOMPARE(saveQuestion.Text, "Do you want to save this list?");
    QCOMPARE(saveQuestion.Icon, QMessageBox::Question);
    QCOMPARE(saveQuestion.YesText, "&Yes");
    QCOMPARE(saveQuestion.NoText, "&No");
    QVERIFY(saveQuestion.YesIsDefault);
    QCOMPARE(QFileInfo(fileName).size(), 1209);

    form.WordEdit->setText("dog");
    form.AddWordBtn->click();
    TSeenQuestion loadQuestion;
    {
        // Escape answers No, so Load List goes straight to the open dialog.
        TModalScript script({Answer(false, loadQuestion), ChooseFile(fileName)});
        form.LoadListBtn->click();
        QVERIFY2(script.Done(), qPrintable(script.Waiting()));
    }
    QCOMPARE(loadQuestion.Text, "Do you want to save the current list?");
    QCOMPARE(form.StringList->count(), 1);
    QCOMPARE(form.StringList->item(0)->text(), "cat");
    QCOMPARE(GetEntry(EditTable, 1).second, "feline");
    QVERIFY(IsSlotEmpty(EditTable, 2));
    QCOMPARE(player.Names().last(), "Magic_Harp.wav");
    ClearTable(EditTable);
}

LEXICRAM_TEST_CLASS(TEndToEndTest);

#include "EndToEndTest.moc"
