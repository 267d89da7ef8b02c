// Builds the window as the program does, fills it with a short word list and
// a quiz through its own controls, and saves a picture of each page.
//   lexicram_screenshots <folder>
// writes <folder>/enter.png, quiz.png, information.png and graph.png.
#include "app/ApplicationSetup.h"
#include "app/Unit1.h"
#include "editor/ListBox.h"
#include "quiz/SpinEdit.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <utility>

namespace {

const std::pair<const char*, const char*> DemoWords[] = {
    {"ephemeral", "lasting for a very short time"},
    {"gregarious", "fond of company; sociable"},
    {"laconic", "using very few words"},
    {"obdurate", "stubbornly refusing to change one's opinion"},
    {"quixotic", "exceedingly idealistic; unrealistic and impractical"},
    {"sanguine", "optimistic, especially in a bad situation"},
};

bool SavePage(TForm1& window, QWidget* page, const QDir& folder, const QString& name) {
    window.PageControl1->setCurrentWidget(page);
    QApplication::processEvents();
    const QString file = folder.filePath(name + ".png");
    if (window.grab().save(file, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

void AnswerQuestion(TForm1& window, bool right) {
    QTest::keyClicks(window.Memo1, "a guess");
    window.CompareBtn->click();
    (right ? window.CorrectBtn : window.wrongbtn)->click();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir scratch;
    if (!folder.mkpath(".") || !scratch.isValid())
        return 1;
    const QString listFile = scratch.filePath("words.lst");

    SetUpApplication();
    TRecordingCuePlayer silentCues;
    TScriptedDialogs dialogs;
    TForm1 window;
    Form1 = &window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    for (const auto& [word, definition] : DemoWords) {
        window.WordEdit->setText(word);
        window.DefinitionMemo->setPlainText(definition);
        window.AddWordBtn->click();
    }
    dialogs.Answers.push_back(true); // save this list
    dialogs.FileChoices << listFile;
    window.SaveBtn->click();
    window.StringList->setCurrentRow(2);
    emit static_cast<TListBox*>(window.StringList)->Click();
    bool saved = SavePage(window, window.EnterPage, folder, "enter");

    // Two finished quizzes for the chart, then a third one under way.
    const bool verdicts[][3] = {{true, true, false}, {true, false, false}};
    for (const auto& quiz : verdicts) {
        dialogs.FileChoices << listFile;
        window.LoadQuizBtn->click();
        window.SpinEdit1->SetValue(3);
        window.StartBtn->click();
        for (bool right : quiz)
            AnswerQuestion(window, right);
    }
    dialogs.FileChoices << listFile;
    window.LoadQuizBtn->click();
    window.SpinEdit1->SetValue(4);
    window.StartBtn->click();
    QTest::keyClicks(window.Memo1, "short-lived");
    window.CompareBtn->click();
    saved = SavePage(window, window.QuizPage, folder, "quiz") && saved;

    saved = SavePage(window, window.TabSheet1, folder, "information") && saved;
    saved = SavePage(window, window.TabSheet2, folder, "graph") && saved;
    Form1 = nullptr;
    for (const QString& error : dialogs.Errors)
        std::fprintf(stderr, "error box: %s\n", qPrintable(error));
    return saved && dialogs.Errors.isEmpty() ? 0 : 1;
}
