// SPDX-License-Identifier: MIT
#include "bench/quiz/BenchWindow.h"

#include "bench/common/LargestWordList.h"

#include <QCoreApplication>
#include <QTabWidget>

namespace {

// Sets up the main window for a benchmark. The list is saved while Dialogs is being constructed,
// so Folder must be declared before it.
QString SavedLargestList(const QTemporaryDir& folder) {
    const QString listFile = folder.filePath("words.lst");
    SaveLargestList(listFile.toStdString());
    return listFile;
}

} // namespace

TBenchWindow::TBenchWindow(QWidget* TForm1::*page) : Dialogs(SavedLargestList(Folder)) {
    Form1 = &Form;
    Form.show();
    Form.PageControl1->setCurrentWidget(Form.*page);
}

TBenchWindow::~TBenchWindow() {
    // Runs before the members are destroyed, so Form1 is already null while Form is torn down.
    Form1 = nullptr;
}
