// SPDX-License-Identifier: MIT
#pragma once
// Qt's own notices that tell a learner nothing and that the program cannot
// act on, left out of the program's output; every other message passes.

// Installs the filter in front of the message handler in place.
void LeaveOutQtNotices();
