// SPDX-License-Identifier: MIT
// Builds the window as the program does, fills it with a short word list and
// a quiz through its own controls, and saves a picture of each page.
//   lexicram_screenshots <folder>
// writes <folder>/enter.png, quiz.png, information.png and graph.png;
//   lexicram_screenshots <folder> ru|ja|he
// types a list in Russian, Japanese or Hebrew instead and writes
// <folder>/enter-ru.png and quiz-ru.png (and so on). The run's code page comes
// from the locale, as the program's does: start it with LC_CTYPE set.
#include "app/ApplicationSetup.h"
#include "app/Unit1.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/SpinEdit.h"
#include "quiz/QuizClock.h"
#include "quiz/QuizDraw.h"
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

#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

using TDemoList = std::vector<std::pair<QString, QString>>;

const TDemoList EnglishWords = {
    {"ephemeral", "lasting for a very short time"},
    {"gregarious", "fond of company; sociable"},
    {"laconic", "using very few words"},
    {"obdurate", "stubbornly refusing to change one's opinion"},
    {"quixotic", "exceedingly idealistic; unrealistic and impractical"},
    {"sanguine", "optimistic, especially in a bad situation"},
};

const TDemoList RussianWords = {
    {"мимолётный", "длящийся очень короткое время"},
    {"общительный", "любящий общество других людей"},
    {"лаконичный", "выражающийся немногими словами"},
    {"упрямый", "не желающий менять своё мнение"},
    {"донкихотский", "благородный, но оторванный от жизни"},
    {"жизнерадостный", "полный бодрости и веселья"},
};

const TDemoList JapaneseWords = {
    {"儚い", "はかない。長くは続かないこと"},
    {"社交的", "しゃこうてき。人と付き合うのが好きなこと"},
    {"簡潔", "かんけつ。言葉が少なく要点をついていること"},
    {"頑固", "がんこ。考えを変えようとしないこと"},
    {"理想主義", "りそうしゅぎ。理想を追い求める考え方"},
    {"楽観的", "らっかんてき。物事がうまくいくと考えること"},
};

const TDemoList HebrewWords = {
    {"שלום", "peace; also hello and goodbye"},
    {"חולף", "נמשך זמן קצר מאוד"},
    {"חברותי", "אוהב חברה של אנשים"},
    {"עקשן", "מסרב לשנות את דעתו"},
    {"ספר", "book"},
    {"אופטימי", "מאמין שהכול יסתדר"},
};

struct TDemo {
    const TDemoList* Words;
    QString Answer; // typed for the word of slot AskedSlot
    int AskedSlot;
    QString Suffix;
};

std::optional<TDemo> DemoOf(const QString& language) {
    if (language.isEmpty())
        return TDemo{&EnglishWords, "short-lived", 1, ""};
    if (language == "ru")
        return TDemo{&RussianWords, "недолгий", 1, "-ru"};
    if (language == "ja")
        return TDemo{&JapaneseWords, "すぐに消えること", 1, "-ja"};
    if (language == "he")
        return TDemo{&HebrewWords, "קצר", 2, "-he"};
    return std::nullopt;
}

bool SavePage(TForm1& window, QWidget* page, const QDir& folder, const QString& name) {
    window.PageControl1->setCurrentWidget(page);
    QApplication::processEvents();
    const QString file = folder.filePath(name + ".png");
    if (window.grab().save(file, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

// The first reading of the quiz's clock at which the draw among wordCount
// slots gives that slot.
std::uint32_t ClockDrawing(int slot, int wordCount) {
    std::uint32_t reading = 0;
    while (DrawSlot(reading, wordCount) != slot)
        ++reading;
    return reading;
}

void AnswerQuestion(TForm1& window, bool right) {
    window.Memo1->setPlainText("a guess");
    window.CompareBtn->click();
    (right ? window.CorrectBtn : window.wrongbtn)->click();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::optional<TDemo> demo = DemoOf(argc == 3 ? QString::fromLocal8Bit(argv[2]) : "");
    if ((argc != 2 && argc != 3) || !demo) {
        std::fprintf(stderr, "usage: %s <folder> [ru|ja|he]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir scratch;
    if (!folder.mkpath(".") || !scratch.isValid())
        return 1;
    const QString listFile = scratch.filePath("words.lst");

    SetUpApplication();
    // The quiz draws from a clock that counts its readings, so that every
    // run asks the same questions and makes the same pictures.
    std::uint32_t clockNow = 0;
    SetQuizClock([&clockNow] { return clockNow++; });
    TRecordingCuePlayer silentCues;
    TScriptedDialogs dialogs;
    TForm1 window;
    Form1 = &window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    for (const auto& [word, definition] : *demo->Words) {
        window.WordEdit->setText(word);
        window.DefinitionMemo->setPlainText(definition);
        window.AddWordBtn->click();
    }
    dialogs.Answers.push_back(true); // save this list
    dialogs.FileChoices << listFile;
    window.SaveBtn->click();
    window.StringList->setCurrentRow(2);
    emit static_cast<TListBox*>(window.StringList)->Click();
    bool saved = SavePage(window, window.EnterPage, folder, "enter" + demo->Suffix);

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
    clockNow = ClockDrawing(demo->AskedSlot, int(demo->Words->size()));
    window.SpinEdit1->SetValue(4);
    window.StartBtn->click();
    window.Memo1->setPlainText(demo->Answer);
    window.CompareBtn->click();
    saved = SavePage(window, window.QuizPage, folder, "quiz" + demo->Suffix) && saved;

    if (demo->Suffix.isEmpty()) {
        saved = SavePage(window, window.TabSheet1, folder, "information") && saved;
        saved = SavePage(window, window.TabSheet2, folder, "graph") && saved;
    }
    Form1 = nullptr;
    SetQuizClock({});
    for (const QString& error : dialogs.Errors)
        std::fprintf(stderr, "error box: %s\n", qPrintable(error));
    return saved && dialogs.Errors.isEmpty() ? 0 : 1;
}
