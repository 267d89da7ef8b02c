// SPDX-License-Identifier: MIT
#include "bench/window/BenchWindow.h"

#include "store/WordListFile.h"
#include "tests/support/LargestList.h"

#include <QFile>
#include <QTabWidget>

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
