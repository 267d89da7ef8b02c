// SPDX-License-Identifier: MIT
#pragma once
// The application-wide settings made once at start-up, before the window is
// built: its title, the desktop file it is known by, its icon and the font
// every control uses.

void SetUpApplication();
