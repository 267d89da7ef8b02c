#pragma once
// Ends the process right after a window's first frame has been painted.

class QWidget;

// Watches `window` for its first paint event and ends the process with exit
// code 0 once that frame is complete, before any teardown. A window that has
// not painted within 30 seconds ends the process with exit code 3.
void ExitOnFirstPaint(QWidget* window);
