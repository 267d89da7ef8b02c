// Runs every test class of the Enter page in one program.

#include "tests/editor/EditorTestSuites.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    int failures = 0;
    failures += RunLayoutTests(argc, argv);
    failures += RunDefinitionTextTests(argc, argv);
    failures += RunCommandTests(argc, argv);
    failures += RunSelectionTests(argc, argv);
    failures += RunListFileTests(argc, argv);
    failures += RunEndToEndTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
