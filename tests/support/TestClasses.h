// SPDX-License-Identifier: MIT
#pragma once
// Several QtTest classes in one executable: each source file registers its
// class with LEXICRAM_TEST_CLASS, and main() runs them all in the order the
// files are linked.

#include <QObject>

#include <functional>
#include <vector>

using TTestFactory = std::function<QObject*()>;

std::vector<TTestFactory>& RegisteredTestClasses();

template <class Test> bool RegisterTestClass() {
    RegisteredTestClasses().push_back([] { return new Test; });
    return true;
}

#define LEXICRAM_TEST_CLASS(Test)                                                                  \
    [[maybe_unused]] static const bool Test##Registered = RegisterTestClass<Test>()

// Runs every registered class in turn: 0 when every one passed, else 1.
int RunTestClasses(int argc, char* argv[]);
