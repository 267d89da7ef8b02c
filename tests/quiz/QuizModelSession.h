// SPDX-License-Identifier: MIT
#pragma once
// One window driven through random sequences of a user's actions, each action
// taken only when its control can be used, and the page checked against the
// model after every step.
//
// The first sequence starts on the new window; every later one starts by
// loading a list, which makes a fresh quiz Ready whatever came before. All of
// a session follows from its seed.

#include "tests/quiz/QuizFixtureLists.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct TQuizModelTotals {
    long Sequences = 0;
    long Steps = 0;
    long Questions = 0;
    long Quizzes = 0;
    long Loads = 0;
    long FailedLoads = 0;
    long CancelledLoads = 0;
    long UnusableClicks = 0;
    int LongestQuiz = 0; // questions of the longest quiz finished
};

// Runs `sequences` sequences on one new window; returns why the page and the
// model parted, with the seed and the actions so far, or nothing.
QString RunQuizModelSession(int seed, int sequences, const std::vector<TFixtureList>& lists,
                            TQuizModelTotals& totals);
