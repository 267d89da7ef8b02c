// SPDX-License-Identifier: MIT
#pragma once
// Ends the process right after a window's first frame has been painted.

#include <functional>

class QWidget;

// Watches `window` for its first paint event and, once that frame is
// complete, runs `beforeExit` (if given) and ends the process with exit code
// 0, before any teardown. A window that has not painted within 30 seconds
// ends the process with exit code 3.
void ExitOnFirstPaint(QWidget* window, std::function<void()> beforeExit = {});
