/*
 * Runs each test class whose factory is in AppTests() under one QApplication; a failing class
 * doesn't stop the ones after it.
 */
#include "tests/app/AppTests.h"

#include <QApplication>
#include <QTest>

#include <memory>

// The list is built on the first call, so it can be filled during static initialization, whatever
// the order of the source files.
std::vector<TTestFactory>& AppTests() {
    static std::vector<TTestFactory> tests;
    return tests;
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    int failedClasses = 0;
    for (const TTestFactory& makeTest : AppTests()) {
        const std::unique_ptr<QObject> test(makeTest());
        if (QTest::qExec(test.get(), argc, argv) != 0)
            ++failedClasses;
    }
    return failedClasses == 0 ? 0 : 1;
}
