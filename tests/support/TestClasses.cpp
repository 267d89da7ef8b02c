// SPDX-License-Identifier: MIT
#include "tests/support/TestClasses.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Keeps the list of registered test classes and runs those the command line selects. Registration
// fills the list before main() starts; RunTestClasses then checks the selection against it, strips
// the selection from the arguments and hands the rest to QTest for each class.
QByteArrayList RegisteredNames() {
    QByteArrayList names;
    for (const TRegisteredTestClass& test : RegisteredTestClasses())
        names << QByteArray::fromStdString(test.Name);
    return names;
}

} // namespace

std::vector<TRegisteredTestClass>& RegisteredTestClasses() {
    // Built on first call, so registrations from other files' static initializers find it ready
    // whatever their order.
    static std::vector<TRegisteredTestClass> classes;
    return classes;
}

int RunTestClasses(int argc, char* argv[]) {
    const QByteArray option = argc > 1 ? argv[1] : "";
    const bool onlyNamed = option == "-classes";
    const bool allButNamed = option == "-skip-classes";
    const bool selecting = onlyNamed || allButNamed;
    if (selecting && argc < 3) {
        std::fprintf(stderr, "%s: %s needs a list of test classes\n", argv[0], argv[1]);
        return 2;
    }
    // Names are not trimmed: "TA, TB" gives "TA" and " TB", and the second matches nothing.
    const QByteArrayList selection = selecting ? QByteArray(argv[2]).split(',') : QByteArrayList();
    const QByteArrayList registered = RegisteredNames();
    for (const QByteArray& name : selection) {
        if (!registered.contains(name)) {
            std::fprintf(stderr, "%s: no test class %s here, only %s\n", argv[0], name.constData(),
                         registered.join(", ").constData());
            return 2;
        }
    }
    // QTest sees the program's name and what follows the selection.
    std::vector<char*> arguments(argv, argv + argc);
    // Drops the option and its list: {prog, -classes, TA, -v2} becomes {prog, -v2}.
    if (selecting)
        arguments.erase(arguments.begin() + 1, arguments.begin() + 3);
    const int argumentCount = static_cast<int>(arguments.size());

    int failedClasses = 0;
    for (const TRegisteredTestClass& test : RegisteredTestClasses()) {
        const bool named = selection.contains(QByteArray::fromStdString(test.Name));
        if ((onlyNamed && !named) || (allButNamed && named))
            continue;
        const std::unique_ptr<QObject> object(test.Make());
        // qExec returns nonzero on failure; later classes still run.
        if (QTest::qExec(object.get(), argumentCount, arguments.data()) != 0)
            ++failedClasses;
    }
    return failedClasses == 0 ? 0 : 1;
}
