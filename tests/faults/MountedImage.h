// SPDX-License-Identifier: MIT
#pragma once
// Small images of the file systems Windows media carry (FAT32, exFAT, NTFS),
// each behind a loop device as a USB stick is a block device, mounted through
// the FUSE driver a Linux desktop uses for it, run in the foreground so that
// the test knows its process. What the driver has not flushed stays in the
// device's cache: the image file shows what has reached the medium.
//
// Needs root rights, /dev/fuse, loop devices and the drivers' packages; the
// mounts belong in a mount namespace of the test's own.

#include <QProcess>
#include <QString>
#include <QStringList>

enum class TMediumKind { Fat32, ExFat, Ntfs };

// What this machine or process lacks for mounting such images, or an empty
// string when it has everything.
QString WhatMountingMediaLacks();

// Formats a new image file of the kind; an empty string, or what failed.
QString FormatImage(TMediumKind kind, const QString& image);

// Whether this machine's FAT driver is the one that keeps every write in its
// cache until it is unmounted (Debian 12's fusefat 0.1); Debian 13's
// (fusefatfs, on FatFS) writes through.
bool FatDriverWritesOnlyAtUnmount();

// Copies an image as it is on its medium now, holes included.
QString CopyImage(const QString& image, const QString& copy);

class TMountedImage {
public:
    enum TAccess { ReadWrite, ReadOnly };

    // Mounts the image on mountPoint, an empty folder, and waits until the
    // driver serves it.
    TMountedImage(TMediumKind kind, const QString& image, const QString& mountPoint,
                  TAccess access);
    // Unmounts and waits for the driver to end; one that does not end is killed.
    ~TMountedImage();
    TMountedImage(const TMountedImage&) = delete;
    TMountedImage& operator=(const TMountedImage&) = delete;

    // Empty once mounted, else what failed.
    const QString& Failure() const { return Failed; }
    const QString& Folder() const { return MountPoint; }
    const QString& Image() const { return ImageFile; }
    TMediumKind Kind() const { return MediumKind; }

private:
    bool AttachLoopDevice();
    void DetachLoopDevice();
    bool WaitUntilServed();

    TMediumKind MediumKind;
    QString ImageFile;
    QString MountPoint;
    QString LoopDevice;
    QProcess Driver;
    QString Failed;
};
