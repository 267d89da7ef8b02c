// SPDX-License-Identifier: MIT
// The program's window, built by the program's own start-up steps, ending on
// its first painted frame.

#include "app/ApplicationSetup.h"
#include "app/DesktopIdentity.h"
#include "app/Unit1.h"
#include "bench/startup/FirstPaintExit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    TArgumentsNamingWindow arguments(argc, argv);
    QApplication application(arguments.Count(), arguments.Values());
    SetUpApplication();
    TForm1 window;
    Form1 = &window;
    ExitOnFirstPaint(&window);
    window.show();
    return application.exec();
}
