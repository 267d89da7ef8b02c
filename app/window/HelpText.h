// SPDX-License-Identifier: MIT
#pragma once
// The Information page's fixed help text.

#include <QStringList>

// The help text's lines, in order, blanks included.
QStringList HelpTextLines();
