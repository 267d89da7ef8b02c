// SPDX-License-Identifier: MIT
// The floor for start-up: the least a Qt Widgets window of the program's size
// and shape costs, a bare window holding an empty four-page tab control.

#include "bench/startup/FirstPaintExit.h"

#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(422, 396);
    auto* tabs = new QTabWidget(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    for (const char* caption : {"EnterPage", "QuizPage", "Information", "Graph"})
        tabs->addTab(new QWidget, caption);
    ExitOnFirstPaint(&window);
    window.show();
    return application.exec();
}
