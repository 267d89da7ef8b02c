// SPDX-License-Identifier: MIT
#pragma once
// Where the fault tests may make their files, found by their main before the
// tests run.

#include <QString>

// The tmpfs the tests mount when they start as root: large enough for the
// killed saves' two full lists, small enough to be filled in an instant.
constexpr long long SmallTmpfsBytes = 1024 * 1024;

struct TFaultTestPlaces {
    // File permissions bind this process.
    bool WithoutRootRights = false;
    // What this process mounts is its own, and ends with it.
    bool OwnMountNamespace = false;
    // A folder on the build tree's disk that this process may write in.
    QString DiskFolder;
    // A tmpfs of SmallTmpfsBytes of the tests' own; empty when they could not
    // mount one.
    QString SmallTmpfs;
};

const TFaultTestPlaces& FaultTestPlaces();
