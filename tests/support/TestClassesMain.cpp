// SPDX-License-Identifier: MIT
// The one main of the test executables: the application, as QTEST_MAIN makes
// it, then the registered test classes.
#include "tests/support/TestClasses.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    return RunTestClasses(argc, argv);
}
