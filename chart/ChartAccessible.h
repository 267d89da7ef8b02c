// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of the results chart: a chart, described by
// the counts of the finished quizzes in words, since its bars are a picture
// only.

#include <QString>

#include <cstddef>

class TBarSeries;

// The most quizzes the words tell one by one, the last ones.
inline constexpr std::size_t QuizzesToldOneByOne = 5;

// The last quiz's counts, the number of quizzes and their totals, then the
// last few quizzes, the last first: "Last quiz: 2 right, 1 wrong. 2 quizzes in
// all, 5 right and 1 wrong: quiz 2: 2 right, 1 wrong; quiz 1: 3 right,
// 0 wrong." Past QuizzesToldOneByOne quizzes: "... 12 quizzes in all, 30 right
// and 6 wrong; the last 5: quiz 12: ...; ...; quiz 8: ...". The words take as
// long to build after any number of quizzes.
QString ResultsInWords(const TBarSeries& right, const TBarSeries& wrong);

// Makes every chart a chart to screen readers, its description the words
// above, built when a reader asks for them.
void DescribeChartsInWords();
