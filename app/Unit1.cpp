// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include "app/HandlerGuard.h"
#include "app/sound/Cues.h"
#include "app/text/ListEncoding.h"
#include "app/widgets/Fonts.h"
#include "app/widgets/Pictures.h"
#include "app/window/PageControls.h"
#include "app/window/PageFitting.h"
#include "app/window/WindowAccessibility.h"
#include "app/window/WindowPlacement.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFileDialog>
#include <QTabBar>
#include <QVBoxLayout>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), EditListText(&RunTextCodec()), QuizListText(&RunTextCodec()) {
    AnnounceAsWindow(*this);
    SilencePageStacks();
    setObjectName("Form1");
    setWindowTitle("The LEXICRAM by Orvandel");
    setWindowIcon(MainIcon());
    setFont(WindowFont());
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    // Client area 422 x 396; with a standard frame the outer size is 430 x 423.
    resize(422, 396);

    auto* pageControl = new TPageControl(this);
    PageControl1 = pageControl;
    PageControl1->setObjectName("PageControl1");
    // The page control fills the client area and follows its size.
    auto* clientArea = new QVBoxLayout(this);
    clientArea->setContentsMargins(0, 0, 0, 0);
    clientArea->addWidget(PageControl1);
    SetAccessibleTexts(PageControl1, "Pages");
    auto addPage = [this](QWidget*& page, const char* name, const char* caption,
                          const char* accessibleName) {
        page = new QWidget;
        page->setObjectName(name);
        SetAccessibleTexts(page, accessibleName);
        const int tab = PageControl1->addTab(page, caption);
        PageControl1->tabBar()->setAccessibleTabName(tab, accessibleName);
    };
    addPage(EnterPage, "EnterPage", "EnterPage", "Enter page");
    addPage(QuizPage, "QuizPage", "QuizPage", "Quiz page");
    addPage(TabSheet1, "TabSheet1", "Information", "Information");
    addPage(TabSheet2, "TabSheet2", "Graph", "Graph");
    PageControl1->setCurrentWidget(EnterPage);
    // The tab list is named after the page on show; a screen reader keeps
    // the name it was last told, so tell it each time the page changes.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        QAccessibleEvent pageShown(PageControl1->tabBar(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&pageShown);
    });

    BuildEnterPage();
    BuildQuizPage();
    BuildInformationPage();
    BuildGraphPage();

    FitPagesToTheirTexts(this, pageControl);
    // Before the window exists, so that the place is its frame's.
    MoveOntoScreen(this, MainWindowPlace);

    FormCreate(this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(QObject*) {
    PlayCue(Cue::Start, SND_ASYNC);
    QuizType = QuizDefinitions;
}

void TForm1::FormClose(QObject*) {
    PlayCue(Cue::Close, SND_SYNC);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A close that comes during a command closes the window once that command
    // has ended.
    event->setAccepted(RunClose(this, [this] { FormClose(this); }));
}
