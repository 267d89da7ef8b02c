#include "store/ReplacementFile.h"

#include "store/FileErrors.h"

#include <cerrno>
#include <charconv>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int NameAttempts = 100;
// Leaves room for the dot, the suffix and ".tmp" within a file name's 255 bytes.
constexpr std::size_t MaxKeptNameLength = 200;

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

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

} // namespace

TReplacementFile::TReplacementFile(const std::string& targetPath)
    : TargetPath(targetPath), Folder(FolderOf(targetPath)) {
    const std::string baseName = BaseNameOf(targetPath);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        Path = TemporaryName(Folder, baseName);
        // Mode 0666 gives the user's umask its say, as for any new file.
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
    if (const int error = File.Close())
        RaiseHostError(error, TargetPath);
    if (rename(Path.c_str(), TargetPath.c_str()) != 0)
        RaiseHostError(errno, TargetPath);
    // The folder is not synced: until the rename reaches the disk, a crash
    // leaves the old file, which is whole either way.
    Committed = true;
}
