// SPDX-License-Identifier: MIT
// The fault tests have a main of their own: the mount and the privilege drop
// must come before the application and the tests.
//
// They run without root rights, so that file permissions bind them as they
// bind a learner: started as root, the program becomes the user
// "nobody" before anything else. Before that, as root, it mounts a small
// tmpfs of its own, in a mount namespace of its own that ends with it.
//
// The removable media's class mounts images through FUSE and reads them back
// as it goes, which needs root rights throughout: run alone, it keeps them, in
// the same mount namespace. Where the machine lacks what it needs, that run
// ends with CTest's skip code, or fails under CI, whose machines have it all.

#include "tests/faults/FaultTestPlaces.h"
#include "tests/faults/MountedImage.h"
#include "tests/support/TestClasses.h"

#include <QApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TFaultTestPlaces places;
constexpr int SkippedExitCode = 77;
constexpr const char* ClassKeepingRootRights = "TRemovableMediaTest";

bool RunsAlone(int argc, char* argv[], const char* testClass) {
    return argc >= 3 && std::strcmp(argv[1], "-classes") == 0 &&
           std::strcmp(argv[2], testClass) == 0;
}

// A folder every user may write in, like /tmp, on the build tree's disk.
QString MakeScratchFolder() {
    const QByteArray folder = LEXICRAM_FAULT_SCRATCH;
    mkdir(folder.constData(), 0777);
    chmod(folder.constData(), 01777);
    return QString::fromLocal8Bit(folder);
}

// Whether no mount this process sees passes its mounts on to a peer in
// another namespace (its optional fields hold no "shared:").
bool NoSharedMountInSight() {
    std::ifstream mountInfo("/proc/self/mountinfo");
    std::string line;
    bool any = false;
    while (std::getline(mountInfo, line)) {
        any = true;
        std::istringstream fields(line);
        std::string field;
        for (int index = 0; fields >> field && field != "-"; ++index)
            if (index >= 6 && field.rfind("shared:", 0) == 0)
                return false;
    }
    return any;
}

// A mount namespace of the process's own, whose mounts reach no other.
// Inside a chroot "/" is no mount point and cannot be made private; the mount
// that holds it is out of sight there, so the namespace is taken as private
// only where every mount in sight is: a chroot in a private namespace, as a
// clean build machine runs it.
bool EnterPrivateMountNamespace() {
    if (unshare(CLONE_NEWNS) != 0)
        return false;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
        return true;
    return errno == EINVAL && NoSharedMountInSight();
}

// The tmpfs's folder, or an empty string when it could not be mounted.
QString MountSmallTmpfs(const QString& scratch) {
    const QByteArray mountPoint = QFile::encodeName(scratch + "/tmpfs");
    mkdir(mountPoint.constData(), 0755);
    if (!EnterPrivateMountNamespace())
        return {};
    places.OwnMountNamespace = true;
    const QByteArray options = "size=" + QByteArray::number(SmallTmpfsBytes) + ",mode=1777";
    if (mount("lexicram-faults", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
              options.constData()) != 0)
        return {};
    return QFile::decodeName(mountPoint);
}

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

const TFaultTestPlaces& FaultTestPlaces() {
    return places;
}

int main(int argc, char* argv[]) {
    const bool keepRootRights = RunsAlone(argc, argv, ClassKeepingRootRights);
    if (keepRootRights) {
        const QString lacking = WhatMountingMediaLacks();
        if (!lacking.isEmpty()) {
            std::fprintf(stderr, "%s needs %s\n", ClassKeepingRootRights, qPrintable(lacking));
            return std::getenv("CI") != nullptr ? EXIT_FAILURE : SkippedExitCode;
        }
    }
    places.DiskFolder = MakeScratchFolder();
    if (geteuid() == 0) {
        places.SmallTmpfs = MountSmallTmpfs(places.DiskFolder);
        if (!keepRootRights)
            DropRootRights();
    }
    places.WithoutRootRights = geteuid() != 0;
    QApplication application(argc, argv);
    return RunTestClasses(argc, argv);
}
