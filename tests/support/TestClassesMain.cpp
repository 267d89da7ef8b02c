// SPDX-License-Identifier: MIT
// The one main of the test executables that run registered test classes.
#include "tests/support/TestClasses.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return RunTestClasses(argc, argv);
}
