// SPDX-License-Identifier: MIT
#pragma once
// The folder of the running program's own file, as the system knows it
// (/proc/self/exe): where the program's modules and cues are looked for.

#include <QString>

// Empty when the system does not say.
QString ProgramFolder();
