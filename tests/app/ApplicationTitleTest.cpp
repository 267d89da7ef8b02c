// SPDX-License-Identifier: MIT
// The application's title, made from the program file's name.
#include "app/ApplicationTitle.h"
#include "tests/support/TestClasses.h"

#include <QTest>

// Checks how a title is made from a program path: the folder goes first, then everything from the
// first dot on, and of what is left the first character stays while the rest is lowered. Each row
// isolates one of these steps or its edge case.
class TApplicationTitleTest : public QObject {
    Q_OBJECT

private slots:
    void fromProgramFileName_data() {
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("title");
        QTest::addRow("plain name") << "/usr/bin/lexicram"
                                    << "lexicram";
        QTest::addRow("capitals after the first are lowered") << "/opt/LEXICRAM"
                                                              << "Lexicram";
        QTest::addRow("first character kept as stored") << "/opt/lexiCRAM"
                                                        << "lexicram";
        // LexiCram.Tool.bin is cut to LexiCram and then lowered to Lexicram; cutting at the last
        // dot would leave Lexicram.tool.
        QTest::addRow("from the first dot on is dropped") << "/opt/LexiCram.Tool.bin"
                                                          << "Lexicram";
        // Cutting at the dot before removing the folder would leave /opt/v1, and so the title V1
        // or v1.
        QTest::addRow("dots in the folder do not count") << "/opt/v1.2/Drill"
                                                         << "Drill";
        QTest::addRow("no folder") << "Words.exe"
                                   << "Words";
        // The first dot is at position 0, so the title is empty and callers can get an empty text.
        QTest::addRow("leading dot leaves nothing") << "/home/u/.hidden"
                                                    << "";
    }
    void fromProgramFileName() {
        QFETCH(QString, programFile);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(programFile), title);
    }
};

LEXICRAM_TEST_CLASS(TApplicationTitleTest);
#include "ApplicationTitleTest.moc"
