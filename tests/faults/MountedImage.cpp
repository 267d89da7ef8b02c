// SPDX-License-Identifier: MIT
#include "tests/faults/MountedImage.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// Makes FAT32, exFAT and NTFS images and mounts them through FUSE drivers that run as child
// processes. FormatImage fills an image file; TMountedImage then puts a loop device on it, starts
// the driver and waits until the mount point is served, and its destructor unmounts and waits for
// the driver to end. Steps that can fail return a text that is empty on success, and the
// constructor keeps its own in Failed.
constexpr long FuseSuperMagic = 0x65735546;
constexpr int ToolMilliseconds = 20000;
constexpr int MountMilliseconds = 10000;
constexpr int UnmountMilliseconds = 5000;
// FAT32 needs some 33 MiB at least; the images are sparse.
constexpr qint64 Fat32ImageBytes = 64 * 1024 * 1024;
constexpr qint64 OtherImageBytes = 16 * 1024 * 1024;

// The drivers and formatters live in sbin, which a user's PATH may lack.
QString Tool(const QString& name) {
    // The result is empty when the tool is in neither place, which is how WhatMountingMediaLacks
    // finds the missing ones.
    const QString found = QStandardPaths::findExecutable(name);
    return !found.isEmpty() ? found : QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"});
}

const QStringList& RequiredTools() {
    static const QStringList tools = {"losetup", "cp",      "mkfs.vfat",        "mkfs.exfat",
                                      "mkntfs",  "fusefat", "mount.exfat-fuse", "ntfs-3g"};
    return tools;
}

// Runs a tool to its end: an empty string, or what went wrong.
QString Run(const QString& tool, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess process;
    // A tool that is not found gives an empty program name, so the start fails and is reported
    // like any other failure.
    process.start(Tool(tool), arguments);
    if (!process.waitForFinished(ToolMilliseconds) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return tool + " " + arguments.join(' ') + " failed: " + process.errorString() + " " +
               QString::fromLocal8Bit(process.readAllStandardError());
    // Trimmed because losetup ends the device name with a newline, which would otherwise become
    // part of the argument passed on. On failure the output is left untouched.
    if (output != nullptr)
        *output = process.readAllStandardOutput().trimmed();
    return {};
}

// The first item is the program, the rest its arguments. Each driver is kept in the foreground
// (-f, -d or no_detach), so that the child process is the driver itself and can be watched, waited
// for and killed.
QStringList DriverCommand(TMediumKind kind, const QString& device, const QString& mountPoint,
                          TMountedImage::TAccess access) {
    const bool readOnly = access == TMountedImage::ReadOnly;
    switch (kind) {
    case TMediumKind::Fat32:
        return {"fusefat", "-f", "-o", readOnly ? "ro" : "rw+", device, mountPoint};
    case TMediumKind::ExFat:
        return readOnly ? QStringList{"mount.exfat-fuse", "-d", "-o", "ro", device, mountPoint}
                        : QStringList{"mount.exfat-fuse", "-d", device, mountPoint};
    case TMediumKind::Ntfs:
        return {"ntfs-3g", "-o", readOnly ? "no_detach,ro" : "no_detach", device, mountPoint};
    }
    return {};
}

bool IsFuseMount(const QString& folder) {
    struct statfs status {};
    // Before the driver has mounted, the folder still belongs to the file system around it and
    // shows another type. A failed call counts as not mounted.
    return statfs(QFile::encodeName(folder).constData(), &status) == 0 &&
           status.f_type == FuseSuperMagic;
}

} // namespace

// Judged by what the driver prints for -V on either channel: the answer is false if that contains
// "fusefatfs", else true.
bool FatDriverWritesOnlyAtUnmount() {
    QProcess version;
    version.setProcessChannelMode(QProcess::MergedChannels);
    version.start(Tool("fusefat"), {"-V"});
    version.waitForFinished(ToolMilliseconds);
    return !version.readAll().contains("fusefatfs");
}

// Returns the first kind of thing that is lacking, root rights before devices before tools, but
// names all missing tools at once. Empty means that nothing is.
QString WhatMountingMediaLacks() {
    if (geteuid() != 0)
        return "root rights, to mount file systems";
    for (const char* device : {"/dev/fuse", "/dev/loop-control"})
        if (access(device, R_OK | W_OK) != 0)
            return QString(device) + ", which this machine has not";
    QStringList missing;
    for (const QString& tool : RequiredTools())
        if (Tool(tool).isEmpty())
            missing << tool;
    if (!missing.isEmpty())
        return missing.join(", ") +
               " (packages fusefat, exfat-fuse, exfatprogs, dosfstools and ntfs-3g)";
    return {};
}

QString FormatImage(TMediumKind kind, const QString& image) {
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.resize(kind == TMediumKind::Fat32 ? Fat32ImageBytes : OtherImageBytes))
        return "cannot make " + image;
    file.close();
    switch (kind) {
    case TMediumKind::Fat32:
        return Run("mkfs.vfat", {"-F", "32", image});
    case TMediumKind::ExFat:
        return Run("mkfs.exfat", {image});
    case TMediumKind::Ntfs:
        return Run("mkntfs", {"-F", "-Q", image});
    }
    return {};
}

QString CopyImage(const QString& image, const QString& copy) {
    // Runs of zeros become holes in the copy, so a nearly empty 64 MiB image takes little disk
    // space.
    return Run("cp", {"--sparse=always", image, copy});
}

TMountedImage::TMountedImage(TMediumKind kind, const QString& image, const QString& mountPoint,
                             TAccess access)
    : MediumKind(kind), ImageFile(image), MountPoint(mountPoint) {
    // Failed already holds the reason, and the driver has not been started, so the destructor has
    // nothing to unmount.
    if (!AttachLoopDevice())
        return;
    QStringList command = DriverCommand(kind, LoopDevice, mountPoint, access);
    // Takes the program off the list, which leaves just the arguments for the start below.
    const QString driver = Tool(command.takeFirst());
    // The driver ends with the test, however the test ends, and unmounts
    // then; its output (every request, in the foreground) goes to a log.
    Driver.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    Driver.setProcessChannelMode(QProcess::MergedChannels);
    Driver.setStandardOutputFile(image + ".log");
    Driver.start(driver, command);
    const bool served = WaitUntilServed();
    // The device goes once the driver has closed it, even if the test is
    // killed: a loop device is the whole machine's.
    DetachLoopDevice();
    if (!served) {
        QFile log(image + ".log");
        log.open(QIODevice::ReadOnly);
        // Only the last 2000 bytes are shown, as the log of a driver that prints every request can
        // be long.
        Failed = driver + " did not mount " + image + ": " +
                 QString::fromLocal8Bit(log.readAll().right(2000));
    }
}

bool TMountedImage::AttachLoopDevice() {
    QByteArray device;
    // Picks a free device and prints its name, which is needed both for the driver and for
    // detaching.
    Failed = Run("losetup", {"-f", "--show", ImageFile}, &device);
    LoopDevice = QString::fromLocal8Bit(device);
    return Failed.isEmpty();
}

void TMountedImage::DetachLoopDevice() {
    Run("losetup", {"-d", LoopDevice});
}

bool TMountedImage::WaitUntilServed() {
    if (!Driver.waitForStarted(MountMilliseconds))
        return false;
    const QDeadlineTimer deadline(MountMilliseconds);
    // Being started does not mean being mounted, so the mount point itself is asked every 20 ms,
    // for at most 10 seconds.
    while (!IsFuseMount(MountPoint)) {
        if (Driver.state() != QProcess::Running || deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

TMountedImage::~TMountedImage() {
    if (Driver.state() == QProcess::NotRunning)
        return;
    const QByteArray folder = QFile::encodeName(MountPoint);
    umount2(folder.constData(), 0);
    // The driver ends by itself after a clean unmount. If it has not within 5 seconds, for
    // instance because an open file kept the folder busy, it is killed and the mount is detached
    // lazily, so that no dead mount stays behind.
    if (!Driver.waitForFinished(UnmountMilliseconds)) {
        Driver.kill();
        Driver.waitForFinished(UnmountMilliseconds);
        umount2(folder.constData(), MNT_DETACH);
    }
}
