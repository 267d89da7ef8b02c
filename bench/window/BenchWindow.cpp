// SPDX-License-Identifier: MIT
#include "bench/window/BenchWindow.h"

#include "app/ApplicationSetup.h"
#include "store/WordListFile.h"
#include "tests/support/LargestList.h"

#include <QFile>
#include <QTabWidget>

// The list is saved and its path given to the dialogs before the window is shown, so a file dialog
// answered later finds a file.
TBenchWindow::TBenchWindow(QWidget* TForm1::*page) {
    Dialogs.FileChoice = Folder.filePath("words.lst");
    SaveWordList(LargestTable(), QFile::encodeName(Dialogs.FileChoice).toStdString());
    Form1 = &Form;
    Form.show();
    Form.PageControl1->setCurrentWidget(Form.*page);
}

TBenchWindow::~TBenchWindow() {
    Form1 = nullptr;
}

std::unique_ptr<QApplication> StartBenchApplication(int& argc, char** argv) {
    // Qt chooses its platform while QApplication is constructed, so the variable must be set
    // before.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto application = std::make_unique<QApplication>(argc, argv);
    SetUpApplication();
    return application;
}
