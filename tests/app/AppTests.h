#pragma once
// The application shell's tests are several QtTest classes in one executable;
// each source file registers its class here.

#include <QObject>

#include <functional>
#include <vector>

using TTestFactory = std::function<QObject*()>;

std::vector<TTestFactory>& AppTests();

template <class Test> bool RegisterAppTest() {
    AppTests().push_back([] { return new Test; });
    return true;
}

#define LEXICRAM_APP_TEST(Test)                                                                    \
    [[maybe_unused]] static const bool Test##Registered = RegisterAppTest<Test>()
