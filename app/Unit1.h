// SPDX-License-Identifier: MIT
#pragma once
// The program's one window. It owns every control of every page, the two file
// dialogs, every event handler and the quiz's fields. Each page's layout and
// handlers are defined in that page's folder (editor/, quiz/, chart/, app/).

#include "app/dialogs/FileDialogs.h"
#include "app/dialogs/LazyFileDialog.h"

#include <QWidget>

#include <string>
#include <string_view>

class QCloseEvent;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TChart;
class TRadioGroup;
class TSpinEdit;
class TTextCodec;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // --- window (app/) ---
    QTabWidget* PageControl1 = nullptr;
    QWidget* EnterPage = nullptr;
    QWidget* QuizPage = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    TLazyFileDialog OpenDialog1{this, CreateOpenDialog};
    TLazyFileDialog SaveDialog1{this, CreateSaveDialog};

    void FormCreate(QObject* Sender);
    void FormClose(QObject* Sender);

    // --- Enter page (editor/) ---
    QLabel* Label1 = nullptr;
    QLineEdit* WordEdit = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* DefinitionMemo = nullptr;
    QPushButton* AddWordBtn = nullptr;
    QPushButton* DeleteWordBtn = nullptr;
    QLabel* CountLbl = nullptr;
    QPushButton* clearlistbtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* LoadListBtn = nullptr;
    QListWidget* StringList = nullptr;

    void AddWordBtnClick(QObject* Sender);
    void DeleteWordBtnClick(QObject* Sender);
    void StringListClick(QObject* Sender);
    void SaveBtnClick(QObject* Sender);
    void LoadListBtnClick(QObject* Sender);
    void clearlistbtnClick(QObject* Sender);
    // The encoding of EditTable's text: the run's page, or UTF-8 after a
    // list in UTF-8 was loaded.
    const TTextCodec* EditListText = nullptr;
    void ShowListInItsEncoding();
    // The list box and EditTable together: a new last entry (returns the
    // count), an entry removed, both emptied (in the run's page again).
    int AppendEntry(const QString& shown, std::string_view word, std::string_view definition);
    void RemoveEntryAt(int row);
    void ClearEnteredList();

    // --- Quiz page (quiz/) ---
    QPushButton* LoadQuizBtn = nullptr;
    QLabel* Label3 = nullptr;
    TSpinEdit* SpinEdit1 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    QPushButton* StartBtn = nullptr;
    QGroupBox* Group1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* QuestionCounter = nullptr;
    QLabel* WordLbl = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* CompareBtn = nullptr;
    QPushButton* CorrectBtn = nullptr;
    QPushButton* wrongbtn = nullptr;
    QPlainTextEdit* Memo2 = nullptr;

    // Quiz fields.
    int QuestionsLeft = 0;
    int WordCount = 0;
    // The quiz type is the Quiz Type group's selected index.
    static constexpr int QuizDefinitions = 0; // the word is shown, its definition asked for
    static constexpr int QuizWords = 1;       // the definition is shown, its word asked for
    int QuizType = QuizDefinitions;
    std::string CurrentWord;
    std::string CurrentDefinition;
    int CorrectCount = 0;
    int WrongCount = 0;
    // The encoding of QuizTable's text, as EditListText is EditTable's.
    const TTextCodec* QuizListText = nullptr;

    void LoadQuizBtnClick(QObject* Sender);
    void RadioGroup1Click(QObject* Sender);
    void StartBtnClick(QObject* Sender);
    void CompareBtnClick(QObject* Sender);
    void CorrectBtnClick(QObject* Sender);
    void wrongbtnClick(QObject* Sender);
    int PickQuestion();
    void PresentQuestion();
    void AdvanceQuiz();
    void FinishQuiz();

    // --- Graph page (chart/) ---
    TChart* Chart1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Each builds one page's controls and connects their events.
    void BuildEnterPage();
    void BuildQuizPage();
    void BuildInformationPage();
    void BuildGraphPage();
};

extern TForm1* Form1;
