#include "app/ApplicationTitle.h"
#include "app/Fonts.h"
#include "app/Pictures.h"
#include "app/Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Only the name: a display name would be appended to the window's caption.
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setWindowIcon(MainIcon());
    QApplication::setFont(WindowFont());
    TForm1 window;
    Form1 = &window;
    window.show();
    const int result = application.exec();
    Form1 = nullptr;
    return result;
}
