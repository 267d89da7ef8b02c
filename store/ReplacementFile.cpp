#include "store/ReplacementFile.h"

#include "store/FileErrors.h"
#include "store/FilePaths.h"

#include <cerrno>
#include <charconv>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int NameAttempts = 100;
// Leaves room for the dot, the suffix and ".tmp" within a file name's 255 bytes.
constexpr std::size_t MaxKeptNameLength = 200;

// A hidden name beside the target, such as ".words.lst.5f3a9c21.tmp".
std::string TemporaryName(const std::string& folder, const std::string& baseName) {
    static unsigned counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const auto unique = static_cast<unsigned long>(now.tv_nsec) ^
                        (static_cast<unsigned long>(getpid()) << 20) ^ ++counter;
    char suffix[2 * sizeof unique + 1];
    const auto digits = std::to_chars(suffix, suffix + sizeof suffix, unique, 16);
    return folder + "/." + baseName.substr(0, MaxKeptNameLength) + "." +
           std::string(suffix, digits.ptr) + ".tmp";
}

// Gives a file without a name its first name through the file's entry in
// /proc: a link made from the descriptor alone (AT_EMPTY_PATH) needs a
// privilege a learner lacks, so it is only tried where /proc is missing.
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

} // namespace

TReplacementFile::TReplacementFile(const std::string& targetPath)
    : TargetPath(targetPath), Folder(FolderOf(targetPath)), BaseName(BaseNameOf(targetPath)) {
    if (!OpenUnnamed())
        OpenNamed();
}

// False where the file system or the system cannot make a file without a
// name; any other failure (a missing folder, no permission, a full disk) is
// raised as it is.
bool TReplacementFile::OpenUnnamed() {
    // Mode 0666 gives the user's umask its say, as for any new file.
    File = TFileHandle(open(Folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (File.IsOpen())
        return true;
    if (errno == EOPNOTSUPP || errno == EISDIR)
        return false;
    RaiseHostError(errno, TargetPath);
}

void TReplacementFile::OpenNamed() {
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        Path = TemporaryName(Folder, BaseName);
        File = TFileHandle(open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (File.IsOpen())
            return;
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    Path.clear();
    RaiseHostError(error, TargetPath);
}

void TReplacementFile::GiveName() {
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::string path = TemporaryName(Folder, BaseName);
        const int error = LinkUnnamed(File.Fd(), path);
        if (error == 0) {
            Path = path;
            return;
        }
        if (error != EEXIST)
            RaiseHostError(error, TargetPath);
    }
    RaiseHostError(EEXIST, TargetPath);
}

TReplacementFile::~TReplacementFile() {
    if (Committed || Path.empty())
        return;
    File = TFileHandle();
    unlink(Path.c_str());
}

void TReplacementFile::SetMode(mode_t mode) {
    if (fchmod(File.Fd(), mode) != 0)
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
    if (const int error = File.Close())
        RaiseHostError(error, TargetPath);
    if (rename(Path.c_str(), TargetPath.c_str()) != 0)
        RaiseHostError(errno, TargetPath);
    // The folder is not synced: until the rename reaches the disk, a crash
    // leaves the old file, which is whole either way.
    Committed = true;
}
