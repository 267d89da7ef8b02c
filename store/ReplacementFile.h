#pragma once
// A new file written beside the one it is to replace and renamed over it only
// once it is complete and on disk, so that a save that fails half-way leaves
// the old file exactly as it was. Unless Commit() succeeds, the new file is
// removed again.

#include "store/FileHandle.h"

#include <string>
#include <string_view>
#include <sys/types.h>

class TReplacementFile {
public:
    // Creates the new file in the folder of targetPath, with the permission
    // bits a newly created file gets.
    explicit TReplacementFile(const std::string& targetPath);
    ~TReplacementFile();
    TReplacementFile(const TReplacementFile&) = delete;
    TReplacementFile& operator=(const TReplacementFile&) = delete;

    void SetMode(mode_t mode);
    void Write(std::string_view bytes);
    // Flushes the file to disk, closes it and renames it over the target.
    void Commit();

private:
    std::string TargetPath;
    std::string Folder;
    std::string Path;
    TFileHandle File;
    bool Committed = false;
};
