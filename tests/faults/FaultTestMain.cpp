// The fault tests run without root rights, so that file permissions bind
// them as they bind a learner: started as root, the program becomes the user
// "nobody" before anything else.

#include "tests/faults/FileFaultTest.h"

#include <QApplication>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

void DropRootRights() {
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
        setuid(nobody->pw_uid) != 0)
        return;
    // A changed user makes the process undumpable, which would keep the leak
    // checker of a sanitized build from inspecting its threads.
    prctl(PR_SET_DUMPABLE, 1);
}

} // namespace

int main(int argc, char* argv[]) {
    if (geteuid() == 0)
        DropRootRights();
    QApplication application(argc, argv);
    TFaultTest test(geteuid() != 0);
    return QTest::qExec(&test, argc, argv);
}
