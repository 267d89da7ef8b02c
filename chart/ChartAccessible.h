// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of the results chart: a chart, described by
// the counts of every finished quiz in words, since its bars are a picture
// only.

#include <QString>

class TBarSeries;

// The counts of the quizzes whose points the two series hold, the last quiz
// first: "Last quiz: 2 right, 1 wrong. 2 quizzes in all: quiz 2: 2 right,
// 1 wrong; quiz 1: 3 right, 0 wrong."
QString ResultsInWords(const TBarSeries& right, const TBarSeries& wrong);

// Makes every chart a chart to screen readers, its description the words
// above, built when a reader asks for them.
void DescribeChartsInWords();
