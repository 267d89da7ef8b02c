// SPDX-License-Identifier: MIT
#pragma once
// Adds one quiz's results to a chart the way the end of a quiz does.

#include "chart/Chart.h"

inline void AddQuizResults(TChart& chart, int correctCount, int wrongCount) {
    chart.AddXY(0, 1.0, correctCount, CorrectAnswersLabel, clGreen);
    chart.AddXY(1, 2.0, wrongCount, WrongAnswersLabel, clRed);
}
