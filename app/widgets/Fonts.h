// SPDX-License-Identifier: MIT
#pragma once
// The window's font and its larger variants, in pixel heights at 96 dpi.

#include <QFont>

// The window's font family at the given character height in pixels (11 for
// every control unless a page says otherwise).
QFont WindowFont(int pixelHeight = 11);
