// SPDX-License-Identifier: MIT
#pragma once
// The clock that seeds the quiz's draws: the UTC time of day in milliseconds.

#include <cstdint>
#include <functional>

using TTimeOfDayClock = std::function<std::uint32_t()>;

// The clock in use (the system's unless a test installed another).
std::uint32_t QuizTimeOfDayMs();
// Installs a replacement clock (an empty function restores the system's).
void SetQuizClock(TTimeOfDayClock clock);
