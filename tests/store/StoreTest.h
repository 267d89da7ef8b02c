// SPDX-License-Identifier: MIT
#pragma once
// Tests of the word store: the slot table, reading and writing word list
// files, and the file errors. One class, its slots spread over a file per
// topic.

#include <QObject>
#include <QTemporaryDir>

#include <memory>

class TStoreTest : public QObject {
    Q_OBJECT

private slots:
    // WordTableTest.cpp
    void tablesStartEmpty();
    void storeCutsToCapacity_data();
    void storeCutsToCapacity();
    void emptyWordMakesSlotEmpty();
    void countWordsCountsAcrossGaps();
    void removeEntry_data();
    void removeEntry();
    void compactTable_data();
    void compactTable();

    // ReadingTest.cpp
    void readingRules_data();
    void readingRules();
    void onWordLoadedComesBeforeDefinition();
    void longLinesLoadInBoundedMemory();

    // SavingTest.cpp
    void savedBytes_data();
    void savedBytes();
    void saveThenLoad_data();
    void saveThenLoad();
    void saveReplacesFileKeepingMode();
    void newFileGetsUmaskMode();
    void saveThroughLinkKeepsLink();
    void failedSaveKeepsOldFile();
    void newFileHasNoNameUntilCommit();

    // LeftoverTest.cpp
    void saveRemovesOnlyItsListsAbandonedFiles_data();
    void saveRemovesOnlyItsListsAbandonedFiles();
    void leftoversOfOtherUser_data();
    void leftoversOfOtherUser();

    // FileErrorTest.cpp
    void initTestCase();
    void messageTable_data();
    void messageTable();
    void loadErrors_data();
    void loadErrors();
    void saveErrors_data();
    void saveErrors();
    void tooManyOpenFiles_data();
    void tooManyOpenFiles();
    void otherUserDenied_data();
    void otherUserDenied();

private:
    QString FixturePath(const QString& name) const;

    // Files and folders that the error tests name; none of them is changed.
    std::unique_ptr<QTemporaryDir> Fixture;
};
