// SPDX-License-Identifier: MIT
#include "quiz/QuizClock.h"

#include <chrono>

namespace {

TTimeOfDayClock installedClock;

// The system's UTC time of day, 0 to 86,399,999.
std::uint32_t SystemTimeOfDayMs() {
    using namespace std::chrono;
    // The system clock counts days of exactly 86,400 s, so the remainder is
    // the UTC time of day.
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    constexpr std::int64_t msPerDay = 24LL * 60 * 60 * 1000;
    std::int64_t ms = sinceEpoch.count() % msPerDay;
    if (ms < 0)
        ms += msPerDay;
    return static_cast<std::uint32_t>(ms);
}

} // namespace

std::uint32_t QuizTimeOfDayMs() {
    return installedClock ? installedClock() : SystemTimeOfDayMs();
}

void SetQuizClock(TTimeOfDayClock clock) {
    installedClock = std::move(clock);
}
