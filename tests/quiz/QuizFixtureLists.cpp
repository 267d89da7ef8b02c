// SPDX-License-Identifier: MIT
#include "tests/quiz/QuizFixtureLists.h"

#include "tests/support/LargestList.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

// Ends each line with CR LF, the last one too, and writes the bytes unconverted, so that "\xe9"
// stays a single byte. An existing file is truncated.
QString WriteLines(const QString& path, const std::vector<std::string>& lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (const std::string& line : lines)
        file.write(QByteArray::fromStdString(line + "\r\n"));
    return path;
}

std::vector<std::string> LinesOf(const TFixtureEntries& entries) {
    std::vector<std::string> lines;
    for (const auto& [word, definition] : entries) {
        lines.push_back(word);
        lines.push_back(definition);
    }
    return lines;
}

// The same entries are written and expected back, so this suits only lists that a load leaves
// unchanged. The empty last field means that no error is expected.
TFixtureList Loading(const QString& folder, const QString& name, const TFixtureEntries& entries) {
    const QString path = folder + "/" + name;
    WriteLines(path, LinesOf(entries));
    return {name, path, entries, {}};
}

} // namespace

std::vector<TFixtureList> WriteFixtureLists(const QString& folder) {
    std::vector<TFixtureList> lists;

    lists.push_back(Loading(folder, "nothing.lst", {}));
    {
        const QString path = folder + "/blank.lst";
        // 600 empty lines are 300 pairs without a word, whereas nothing.lst has no bytes at all;
        // both expect no entries.
        WriteLines(path, std::vector<std::string>(600, ""));
        lists.push_back({"blank.lst", path, {}, {}});
    }
    lists.push_back(Loading(folder, "one.lst", {{"cat", "feline"}}));
    lists.push_back(
        Loading(folder, "three.lst", {{"dog", "canine"}, {"cow", "bovine"}, {"owl", "strigine"}}));
    {
        // An empty word line leaves its slot empty; the load closes the gaps.
        const QString path = folder + "/gaps.lst";
        // Eight pairs, of which the 2nd, 5th, 6th and 8th have a word; they are expected as
        // entries 1 to 4. "bee" stays although its definition is empty.
        WriteLines(path, {"", "", "ant", "formicine", "", "", "", "", "bee", "", "caf\xe9",
                          "a place for coffee", "", "", "elk", "cervine"});
        lists.push_back({"gaps.lst",
                         path,
                         {{"ant", "formicine"},
                          {"bee", ""},
                          {"caf\xe9", "a place for coffee"},
                          {"elk", "cervine"}},
                         {}});
    }
    {
        // Lines longer than a slot holds are cut to 30 and 200 characters.
        const QString path = folder + "/long.lst";
        const std::string longWord = "pneumonoultramicroscopicsilicovolcanoconiosis";
        // Of these 300 characters the first 200 are expected, 150 x and 50 y. The "yak" pair after
        // them shows that the cut-off rest is not read as further lines.
        const std::string longDefinition = std::string(150, 'x') + std::string(150, 'y');
        WriteLines(path, {longWord, longDefinition, "yak", "bovid"});
        lists.push_back(
            {"long.lst",
             path,
             {{longWord.substr(0, 30), longDefinition.substr(0, 200)}, {"yak", "bovid"}},
             {}});
    }
    lists.push_back(Loading(folder, "full.lst", LargestListEntries()));

    // Nothing is written here, so the folder must not already hold a file of this name.
    lists.push_back({"missing.lst", folder + "/missing.lst", {}, "File not found."});
    {
        const QString path = folder + "/folder.lst";
        QDir().mkpath(path);
        lists.push_back({"folder.lst", path, {}, "File access denied."});
    }
    {
        const QString path = folder + "/fifo.lst";
        // mkfifo fails on a name that exists, so each call needs a folder without an earlier
        // call's FIFO.
        if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("cannot make the FIFO %s", qPrintable(path));
        lists.push_back({"fifo.lst", path, {}, "File access denied."});
    }
    return lists;
}
