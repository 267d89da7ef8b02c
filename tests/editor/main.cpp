// Runs every test class of the Enter page in one program.

#include "tests/support/TestClasses.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return RunTestClasses(argc, argv);
}
