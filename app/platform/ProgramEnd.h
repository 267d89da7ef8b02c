// SPDX-License-Identifier: MIT
#pragma once
// The program's end, once its window and its application are gone.

// Ends the program with `status`. Everything the program keeps is written by
// then; a library teardown at exit that is known to crash is left out.
[[noreturn]] void EndProgram(int status);
