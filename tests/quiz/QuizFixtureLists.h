// SPDX-License-Identifier: MIT
#pragma once
// Word list files for driving the Quiz page, each with the entries a load of
// it leaves in the quiz's table (or the error box a failed load shows).

#include <QString>

#include <string>
#include <utility>
#include <vector>

using TFixtureEntries = std::vector<std::pair<std::string, std::string>>;

struct TFixtureList {
    QString Name;
    QString Path;
    // The words and definitions the load leaves in slots 1 to n, in order.
    TFixtureEntries Entries;
    // The error box's text when the load fails; empty when it succeeds.
    QString Error;
};

// Writes the lists into folder: an empty file, 600 empty lines, one word,
// three words, words behind empty word lines, lines longer than a slot
// holds, 300 words of full length; and three that fail to load: a missing
// file, a folder and a FIFO.
std::vector<TFixtureList> WriteFixtureLists(const QString& folder);
