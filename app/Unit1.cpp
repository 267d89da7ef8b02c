#include "app/Unit1.h"

#include "app/Cues.h"
#include "app/HandlerGuard.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QTabWidget>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle("The LEXICRAM by Orvandel");
    // Client area 422 x 396; with a standard frame the outer size is 430 x 423.
    resize(422, 396);
    move(401, 397);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    auto addPage = [this](QWidget*& page, const char* name, const char* caption) {
        page = new QWidget;
        page->setObjectName(name);
        PageControl1->addTab(page, caption);
    };
    addPage(EnterPage, "EnterPage", "EnterPage");
    addPage(QuizPage, "QuizPage", "QuizPage");
    addPage(TabSheet1, "TabSheet1", "Information");
    addPage(TabSheet2, "TabSheet2", "Graph");
    PageControl1->setCurrentWidget(EnterPage);

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName("OpenDialog1");
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName("SaveDialog1");

    BuildEnterPage();
    BuildQuizPage();
    BuildInformationPage();
    BuildGraphPage();

    FormCreate(this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(QObject*) {
    PlayCue("GD_Cosmos.wav", SND_ASYNC);
    QuizType = 0;
}

void TForm1::FormClose(QObject*) { PlayCue("GD_DEATH.wav", SND_SYNC); }

void TForm1::closeEvent(QCloseEvent* event) {
    RunGuarded(this, [this] { FormClose(this); });
    event->accept();
}
