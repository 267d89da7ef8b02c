// SPDX-License-Identifier: MIT
#include "TestFiles.h"


#include <sys/wait.h>
#include <unistd.h>

namespace {
// Turns results of the word store into values a test can compare: slots become byte arrays, a
// table a flat list of pairs, a raised error an optional or an exit status. BecomeOtherUser cannot
// be undone, so it belongs in a body given to RunInChild.
constexpr uid_t NobodyId = 65534;
}

QByteArray WordOf(const TWordTable& table, int slot) {
    return QByteArray::fromStdString(GetEntry(table, slot).first);
}

QByteArray DefinitionOf(const TWordTable& table, int slot) {
    return QByteArray::fromStdString(GetEntry(table, slot).second);
}

std::optional<EInOutError> RaisedError(const std::function<void()>& step) {
    try {
        step();
    } catch (const EInOutError& error) {
        return error;
    }
    return std::nullopt;
}

void FillTable(TWordTable& table, const QByteArrayList& pairs) {
    ClearTable(table);
    // Items 0 and 1 go to slot 1, items 2 and 3 to slot 2; an odd last item has no partner and is
    // dropped.
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
        StoreEntry(table, static_cast<int>(i / 2 + 1), View(pairs[i]), View(pairs[i + 1]));
}

QByteArrayList TablePairs(const TWordTable& table) {
    QByteArrayList pairs;
    for (int slot = 1; slot <= MaxEntries; ++slot) {
        pairs << WordOf(table, slot) << DefinitionOf(table, slot);
    }
    // Only pairs with both halves empty are dropped, so a trailing definition without a word still
    // shows.
    while (!pairs.isEmpty() && pairs.last().isEmpty() && pairs[pairs.size() - 2].isEmpty())
        pairs.resize(pairs.size() - 2);
    return pairs;
}

TWordTable FullTable() {
    TWordTable table;
    for (int slot = 1; slot <= MaxEntries; ++slot)
        StoreEntry(table, slot, "old" + std::to_string(slot), "old definition");
    return table;
}

int RunInChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // Stays 255 when body throws, which keeps it apart from WrongMessage, 254.
        int status = 255;
        try {
            status = body();
        } catch (...) {
        }
        _exit(status);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int ErrorCodeOf(const std::function<void()>& step) {
    const auto error = RaisedError(step);
    if (!error)
        return 0;
    return error->what() == InOutErrorMessage(error->ErrorCode) ? error->ErrorCode : WrongMessage;
}

bool BecomeOtherUser() {
    // The group goes first, because a process that has given up root may no longer change it.
    return setgid(NobodyId) == 0 && setuid(NobodyId) == 0;
}
