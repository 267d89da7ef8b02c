// SPDX-License-Identifier: MIT
#pragma once
// The application's title, which captions the application's error boxes.

#include <QString>

// The title made from a program file's name: the name without its folder and
// without the part from its first dot on, its first character as stored and
// the rest in lower case ("/opt/bin/LexiCram.bin" gives "Lexicram").
QString ApplicationTitle(const QString& programFileName);

// The title of the running program.
QString ApplicationTitle();
