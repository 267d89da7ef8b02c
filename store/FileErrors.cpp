// SPDX-License-Identifier: MIT
#include "store/FileErrors.h"

#include "store/FilePaths.h"

#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace {

// Turns the errno of a failed system call into an EInOutError. RaiseHostError asks MappedCode for
// a code first; one that is found goes through RaiseInOutError, which adds the table's text, and
// without one the errno itself becomes the code.
bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<int> MappedCode(int hostError, const std::string& fileName) {
    switch (hostError) {
    case ENOENT:
        // ENOENT alone does not tell which part is missing: for "/a/b.lst" the folder "/a" is
        // looked up, giving 2 if it exists and 3 if not.
        return IsFolder(FolderOf(fileName)) ? FileNotFound : PathNotFound;
    case ENOTDIR:
        return PathNotFound;
    case EMFILE:
    case ENFILE:
        return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return AccessDenied;
    default:
        // Empty rather than a number, so that the caller can tell an unmapped errno from a code.
        return std::nullopt;
    }
}

} // namespace

std::string InOutErrorMessage(int errorCode) {
    switch (errorCode) {
    case FileNotFound:
        return "File not found";
    case PathNotFound:
        return "Invalid filename";
    case TooManyOpenFiles:
        return "Too many open files";
    case AccessDenied:
        return "File access denied";
    case ReadBeyondEndOfFile:
        return "Read beyond end of file";
    case DiskFull:
        return "Disk full";
    case InvalidNumericInput:
        return "Invalid numeric input";
    default:
        return "I/O error " + std::to_string(errorCode);
    }
}

void RaiseInOutError(int errorCode) {
    throw EInOutError(errorCode, InOutErrorMessage(errorCode));
}

void RaiseHostError(int hostError, const std::string& fileName) {
    if (const auto errorCode = MappedCode(hostError, fileName))
        RaiseInOutError(*errorCode);
    // Not looked up in the table: a host number such as EIO (5) or ENETUNREACH
    // (101) must not come out as "File access denied" or "Disk full".
    throw EInOutError(hostError, "I/O error " + std::to_string(hostError));
}
