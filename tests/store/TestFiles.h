// SPDX-License-Identifier: MIT
#pragma once
// Small helpers for the word store's tests: files in a scratch folder, error
// capture, and steps run in a child process (as another user, or under limits
// that must not touch the test process itself).

#include "store/FileErrors.h"
#include "store/WordListFile.h"
#include "tests/support/FileBytes.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A byte string literal, embedded NULs included.
template <std::size_t N> QByteArray Bytes(const char (&text)[N]) {
    return QByteArray(text, static_cast<qsizetype>(N - 1));
}

inline std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}
QByteArray WordOf(const TWordTable& table, int slot);
QByteArray DefinitionOf(const TWordTable& table, int slot);

// Compares both fields of a slot, so that a failure shows the texts.
#define COMPARE_ENTRY(table, slot, word, definition)                                               \
    do {                                                                                           \
        QCOMPARE(WordOf(table, slot), QByteArray(word));                                           \
        QCOMPARE(DefinitionOf(table, slot), QByteArray(definition));                               \
    } while (false)

// The error a step raised, if any.
std::optional<EInOutError> RaisedError(const std::function<void()>& step);

// Fills slots 1 to k from word/definition pairs; every later slot is empty.
void FillTable(TWordTable& table, const QByteArrayList& pairs);
// Word/definition pairs of slots 1 to the last non-empty slot.
QByteArrayList TablePairs(const TWordTable& table);
// A table whose every slot holds an entry, to show what a load replaces.
TWordTable FullTable();

// Runs body in a forked child and returns its exit status, or -1 when it died
// of a signal. The child ends with _exit, so it runs no clean-up of ours.
int RunInChild(const std::function<int()>& body);
// Exit status for a child's step: 0 when it raised nothing, else the code of
// its error, or WrongMessage when the message does not belong to the code.
constexpr int WrongMessage = 254;
int ErrorCodeOf(const std::function<void()>& step);
// Drops root rights for good in a child: becomes the user "nobody".
bool BecomeOtherUser();
