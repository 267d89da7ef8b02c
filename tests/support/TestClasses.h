// SPDX-License-Identifier: MIT
#pragma once
// Several QtTest classes in one executable: each source file registers its
// class with LEXICRAM_TEST_CLASS, and main() runs them in the order the files
// are linked, or only a selection of them (see RunTestClasses).

#include <QObject>

#include <functional>
#include <string>
#include <vector>

struct TRegisteredTestClass {
    std::string Name;
    std::function<QObject*()> Make;
};

std::vector<TRegisteredTestClass>& RegisteredTestClasses();

template <class Test> bool RegisterTestClass(const char* name) {
    RegisteredTestClasses().push_back({name, [] { return new Test; }});
    return true;
}

#define LEXICRAM_TEST_CLASS(Test)                                                                  \
    [[maybe_unused]] static const bool Test##Registered = RegisterTestClass<Test>(#Test)

// Runs the registered classes in turn: 0 when every one passed, else 1. A
// leading "-classes TA,TB" runs only those classes and "-skip-classes TA,TB"
// all but those; QTest sees the arguments after it. A selection that names a
// class not registered runs nothing and returns 2.
int RunTestClasses(int argc, char* argv[]);
