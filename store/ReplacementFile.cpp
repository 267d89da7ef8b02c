// SPDX-License-Identifier: MIT
#include "store/ReplacementFile.h"

#include "store/FileErrors.h"
#include "store/FilePaths.h"
#include "store/LeftoverFiles.h"
#include "store/TemporaryNames.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int NameAttempts = 100;
constexpr useconds_t LockRetryMicroseconds = 10000;

// Takes the file's lock, which tells every other save (each removes its
// list's leftovers first) that the file belongs to a live save. False when
// another program holds it already. Where the file system has no locks, no
// save can take one, so none removes the file: the save goes on without it.
bool Lock(int fd) {
    return flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

// Gives a file without a name its first name through the file's entry in
// /proc: a link made from the descriptor alone (AT_EMPTY_PATH) needs a
// privilege a learner lacks on kernels before 6.10, so it is only tried where
// /proc is missing. ENOENT when neither can be made.
int LinkUnnamed(int fd, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    if (linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    return errno;
}

bool FolderExists(const std::string& folder) {
    struct stat status {};
    return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Where the folder exists, a name that cannot be created in it (ENOENT from
// exFAT for "a?b.lst", EINVAL from NTFS with Windows' names) is refused for
// what it is.
[[noreturn]] void RaiseCreateError(int error, const std::string& folder,
                                   const std::string& targetPath) {
    if ((error == ENOENT || error == EINVAL) && FolderExists(folder))
        RaiseInOutError(PathNotFound);
    RaiseHostError(error, targetPath);
}

// A medium without Unix modes (FAT through FUSE: ENOSYS) cannot keep one; the
// list's words matter more than its mode.
bool CannotKeepModes(int error) {
    return error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

// Makes the rename durable: until the folder reaches the medium, the device
// may still hold the old entries, the old list and the temporary name beside
// it. A folder that cannot be opened (one that may be written but not read)
// or synced (EINVAL, EROFS from some drivers) fails no save: the list is
// replaced already.
void SyncFolder(const std::string& folder, const std::string& targetPath) {
    const TFileHandle handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle.IsOpen())
        return;
    if (fsync(handle.Fd()) != 0 && errno != EINVAL && errno != EROFS)
        RaiseHostError(errno, targetPath);
}

} // namespace

TReplacementFile::TReplacementFile(const std::string& targetPath)
    : TargetPath(targetPath), Folder(FolderOf(targetPath)), BaseName(BaseNameOf(targetPath)) {
    RemoveLeftoverFiles(Folder, BaseName);
    if (!OpenUnnamed())
        OpenNamed();
}

// False where the file system or the system cannot make a file without a
// name; any other failure (a missing folder, no permission, a full disk) is
// raised as it is.
bool TReplacementFile::OpenUnnamed() {
    // Mode 0666 gives the user's umask its say, as for any new file.
    // Readable, so that its bytes can be copied into a named file where it
    // cannot be linked.
    File = TFileHandle(open(Folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
    // No other program can open a file without a name, so the lock is free.
    if (File.IsOpen()) {
        Lock(File.Fd());
        return true;
    }
    if (errno == EOPNOTSUPP || errno == EISDIR)
        return false;
    RaiseHostError(errno, TargetPath);
}

void TReplacementFile::OpenNamed() {
    int error = EEXIST;
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        Path = TemporaryName(Folder, BaseName);
        File = TFileHandle(open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!File.IsOpen()) {
            error = errno;
            if (error != EEXIST)
                break;
            continue;
        }
        // Until its lock is taken, another save may take the new file for a
        // leftover and remove it; then the file is its, and another name is
        // tried.
        if (Lock(File.Fd()) && NameHoldsOpenFile(AT_FDCWD, Path.c_str(), File.Fd()))
            return;
        File = TFileHandle();
    }
    Path.clear();
    RaiseCreateError(error, Folder, TargetPath);
}

void TReplacementFile::GiveName() {
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::string path = TemporaryName(Folder, BaseName);
        const int error = LinkUnnamed(File.Fd(), path);
        if (error == 0) {
            Path = path;
            return;
        }
        if (error == ENOENT && FolderExists(Folder)) {
            CopyIntoNamedFile();
            return;
        }
        if (error != EEXIST)
            RaiseCreateError(error, Folder, TargetPath);
    }
    RaiseHostError(EEXIST, TargetPath);
}

// Where the unnamed file cannot be linked (no /proc, and a kernel that
// refuses the link from the descriptor), its bytes go into a named one, as
// on a file system without unnamed files.
void TReplacementFile::CopyIntoNamedFile() {
    const TFileHandle unnamed = std::move(File);
    OpenNamed();
    if (Mode)
        SetMode(*Mode);
    char buffer[16 * 1024];
    for (off_t offset = 0;;) {
        const ssize_t count = pread(unnamed.Fd(), buffer, sizeof buffer, offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            RaiseHostError(errno, TargetPath);
        if (count == 0)
            break;
        Write(std::string_view(buffer, static_cast<std::size_t>(count)));
        offset += count;
    }
    if (fsync(File.Fd()) != 0)
        RaiseHostError(errno, TargetPath);
}

// A medium whose rename replaces no file (FAT through Debian 13's fusefat:
// EEXIST) gets the new list in two renames: the old list is set aside under a
// hidden name, locked, then the new file takes the list's name and the old one
// goes. A save that fails between them puts the old list back; one killed
// there leaves it set aside, and the next save of the list gives it its name
// back before anything else (LeftoverFiles.h).
void TReplacementFile::RenameOverSetAside() {
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const TFileHandle old = OpenForLock(AT_FDCWD, TargetPath.c_str());
        if (!old.IsOpen()) {
            // The list has gone meanwhile: nothing is in the way any more.
            if (errno == ENOENT && rename(Path.c_str(), TargetPath.c_str()) == 0)
                return;
            if (errno == EEXIST)
                continue;
            RaiseHostError(errno, TargetPath);
        }
        // Another save setting the same list aside holds its lock for a
        // moment: this one tries again a little later, a bounded number of
        // times, so that a lock held for long fails the save, not the window.
        if (!Lock(old.Fd())) {
            usleep(LockRetryMicroseconds);
            continue;
        }
        struct stat status {};
        if (fstat(old.Fd(), &status) != 0 || !S_ISREG(status.st_mode))
            RaiseHostError(EEXIST, TargetPath);
        if (!NameHoldsOpenFile(AT_FDCWD, TargetPath.c_str(), old.Fd()))
            continue;
        const std::string aside = SetAsideName(Folder, BaseName);
        if (rename(TargetPath.c_str(), aside.c_str()) != 0) {
            if (errno == EEXIST)
                continue;
            RaiseHostError(errno, TargetPath);
        }
        if (rename(Path.c_str(), TargetPath.c_str()) != 0) {
            const int error = errno;
            rename(aside.c_str(), TargetPath.c_str());
            if (error == EEXIST)
                continue;
            RaiseHostError(error, TargetPath);
        }
        // Removed while its lock is held, so the name is still this file's.
        unlink(aside.c_str());
        return;
    }
    RaiseHostError(EEXIST, TargetPath);
}

TReplacementFile::~TReplacementFile() {
    if (Committed || Path.empty())
        return;
    // Removed while its lock is still held, so the name is still this file's.
    unlink(Path.c_str());
}

void TReplacementFile::SetMode(mode_t mode) {
    Mode = mode;
    struct stat status {};
    if (fstat(File.Fd(), &status) == 0 && (status.st_mode & 07777) == mode)
        return;
    if (fchmod(File.Fd(), mode) != 0 && !CannotKeepModes(errno))
        RaiseHostError(errno, TargetPath);
}

void TReplacementFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(File.Fd(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            RaiseHostError(errno, TargetPath);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void TReplacementFile::Commit() {
    if (fsync(File.Fd()) != 0)
        RaiseHostError(errno, TargetPath);
    if (Path.empty())
        GiveName();
    if (rename(Path.c_str(), TargetPath.c_str()) != 0) {
        if (errno != EEXIST)
            RaiseHostError(errno, TargetPath);
        RenameOverSetAside();
    }
    Committed = true;
    SyncFolder(Folder, TargetPath);
    // Closed only now, so that the lock lasts as long as the temporary name.
    // The file is on disk already; a close that fails still fails the save.
    if (const int error = File.Close())
        RaiseHostError(error, TargetPath);
}
