#pragma once
// The application shell's tests are several QtTest classes in one executable;
// each source file registers its class.

#include "tests/support/TestClasses.h"

#define LEXICRAM_APP_TEST(Test) LEXICRAM_TEST_CLASS(Test)
