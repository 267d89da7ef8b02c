// SPDX-License-Identifier: MIT
#include "store/LeftoverFiles.h"

#include "store/FileHandle.h"
#include "store/TemporaryNames.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

struct TFolderCloser {
    void operator()(DIR* folder) const { closedir(folder); }
};

enum class TLeftover { NewFile, SetAsideList };

// A list set aside by a save killed before its new file took the list's
// name is the list: it takes its name back. Where the list exists again,
// the set-aside copy is an old one and goes. A copy that cannot take the
// name back stays: it may be the only one.
void PutBackOrRemove(int folder, const char* name, const std::string& baseName) {
    struct stat list {};
    if (fstatat(folder, baseName.c_str(), &list, AT_SYMLINK_NOFOLLOW) == 0 ||
        (errno == ENOENT && renameat(folder, name, folder, baseName.c_str()) != 0 &&
         errno == EEXIST))
        unlinkat(folder, name, 0);
}

void RemoveIfAbandoned(int folder, const char* name, const std::string& baseName, TLeftover kind) {
    struct stat named {};
    if (fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
        return;
    const TFileHandle file = OpenForLock(folder, name);
    if (!file.IsOpen() || flock(file.Fd(), LOCK_EX | LOCK_NB) != 0)
        return;
    // Between the open and the lock, the save that owned the file may have
    // renamed it over its list and another save may have linked a new file
    // under the same name. Only a name that still holds the locked file goes:
    // while the lock is held here, no save can rename it away or reuse it.
    if (!NameHoldsOpenFile(folder, name, file.Fd()))
        return;
    if (kind == TLeftover::SetAsideList)
        PutBackOrRemove(folder, name, baseName);
    else
        unlinkat(folder, name, 0);
}

} // namespace

// The file is opened for its lock only, never read or written. A list may
// carry write bits without read bits, and its new file has the same.
TFileHandle OpenForLock(int folder, const char* name) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    TFileHandle file(openat(folder, name, O_RDONLY | flags));
    if (!file.IsOpen() && errno == EACCES)
        file = TFileHandle(openat(folder, name, O_WRONLY | flags));
    return file;
}

void RemoveLeftoverFiles(const std::string& folder, const std::string& baseName) {
    const std::unique_ptr<DIR, TFolderCloser> entries(opendir(folder.c_str()));
    // A folder that cannot be read is met again, with its own error, when the
    // save creates its new file there.
    if (!entries)
        return;
    while (const dirent* entry = readdir(entries.get())) {
        if (IsTemporaryNameOf(entry->d_name, baseName))
            RemoveIfAbandoned(dirfd(entries.get()), entry->d_name, baseName, TLeftover::NewFile);
        else if (IsSetAsideNameOf(entry->d_name, baseName))
            RemoveIfAbandoned(dirfd(entries.get()), entry->d_name, baseName,
                              TLeftover::SetAsideList);
    }
}
