// SPDX-License-Identifier: MIT
#include "app/ApplicationSetup.h"
#include "app/DesktopIdentity.h"
#include "app/Unit1.h"
#include "app/platform/QtNotices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    LeaveOutQtNotices();
    TArgumentsNamingWindow arguments(argc, argv);
    QApplication application(arguments.Count(), arguments.Values());
    SetUpApplication();
    TForm1 window;
    Form1 = &window;
    window.show();
    const int result = application.exec();
    Form1 = nullptr;
    return result;
}
