// SPDX-License-Identifier: MIT
#pragma once
// Runs a test in the code page of another language, as if the program had
// been started in it, and goes back to the page of before at the end.

#include "app/text/ListEncoding.h"

class TRunCodePageScope {
public:
    explicit TRunCodePageScope(int codePage) : Before(RunCodePage()) { SetRunCodePage(codePage); }
    ~TRunCodePageScope() { SetRunCodePage(Before); }
    TRunCodePageScope(const TRunCodePageScope&) = delete;
    TRunCodePageScope& operator=(const TRunCodePageScope&) = delete;

private:
    int Before;
};
