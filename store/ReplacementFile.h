// SPDX-License-Identifier: MIT
#pragma once
// A new file written beside the one it is to replace and renamed over it only
// once it is complete and on disk, so that a save that fails half-way leaves
// the old file exactly as it was.
//
// The new file has no name while it is written and flushed: a process killed
// then leaves nothing behind. It gets a hidden temporary name just before the
// rename. Where the file system cannot make a file without a name, the file
// has its temporary name from the start; either way, unless Commit()
// succeeds, it is removed again.
//
// Only a kill between the naming and the rename leaves the file behind (and,
// on a medium whose rename replaces no file, the old list set aside). The
// file is locked while it has its temporary name, and each new save first
// removes the files its list's killed saves left (LeftoverFiles.h).

#include "store/FileHandle.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

class TReplacementFile {
public:
    // Removes the leftovers of killed saves of targetPath, then creates the
    // new file in its folder, with the permission bits a newly created file
    // gets.
    explicit TReplacementFile(const std::string& targetPath);
    ~TReplacementFile();
    TReplacementFile(const TReplacementFile&) = delete;
    TReplacementFile& operator=(const TReplacementFile&) = delete;

    // Gives the new file this mode where it has another; a medium that keeps
    // no modes leaves the file as it is.
    void SetMode(mode_t mode);
    void Write(std::string_view bytes);
    // Flushes the file to disk, names it, renames it over the target, syncs
    // the folder, so that the medium holds the new list and no temporary
    // name, and closes the file.
    void Commit();

private:
    bool OpenUnnamed();
    void OpenNamed();
    void GiveName();
    void CopyIntoNamedFile();
    void RenameOverSetAside();

    std::string TargetPath;
    std::string Folder;
    std::string BaseName;
    // The temporary name, once the file has one.
    std::string Path;
    TFileHandle File;
    // The mode asked for, given again to a file that replaces the first.
    std::optional<mode_t> Mode;
    bool Committed = false;
};
