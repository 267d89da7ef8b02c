// SPDX-License-Identifier: MIT
#include "app/ApplicationSetup.h"
#include "app/DesktopIdentity.h"
#include "app/Unit1.h"
#include "app/platform/ProgramEnd.h"
#include "app/platform/QtNotices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    LeaveOutQtNotices();
    int result = 0;
    {
        // Declared first so that it outlives the application, which refers to the arguments
        // throughout its life.
        TArgumentsNamingWindow arguments(argc, argv);
        QApplication application(arguments.Count(), arguments.Values());
        SetUpApplication();
        TForm1 window;
        Form1 = &window;
        window.show();
        result = application.exec();
        Form1 = nullptr;
    }
    // EndProgram never returns, so the block above must destroy window and application first.
    EndProgram(result);
}
