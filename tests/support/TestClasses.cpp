// SPDX-License-Identifier: MIT
#include "tests/support/TestClasses.h"

#include <QTest>

#include <memory>

std::vector<TTestFactory>& RegisteredTestClasses() {
    static std::vector<TTestFactory> classes;
    return classes;
}

int RunTestClasses(int argc, char* argv[]) {
    int failedClasses = 0;
    for (const TTestFactory& makeTest : RegisteredTestClasses()) {
        const std::unique_ptr<QObject> test(makeTest());
        if (QTest::qExec(test.get(), argc, argv) != 0)
            ++failedClasses;
    }
    return failedClasses == 0 ? 0 : 1;
}
