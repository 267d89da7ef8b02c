// The program's window, built by the program's own start-up steps, ending on
// its first painted frame. Keep these steps the same as app/main.cpp's.

#include "app/ApplicationTitle.h"
#include "app/Fonts.h"
#include "app/Pictures.h"
#include "app/Unit1.h"
#include "bench/startup/FirstPaintExit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setWindowIcon(MainIcon());
    QApplication::setFont(WindowFont());
    TForm1 window;
    Form1 = &window;
    ExitOnFirstPaint(&window);
    window.show();
    return application.exec();
}
