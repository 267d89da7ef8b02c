// SPDX-License-Identifier: MIT
#include "store/FileErrors.h"
#include "store/FilePaths.h"
#include "store/ReplacementFile.h"
#include "store/WordListFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view LineEnd = "\r\n";

// A line break inside a definition, CR LF or a lone CR, is written as a
// single LF: the reader keeps an LF as an ordinary character, so the
// definition stays on its one line and comes back as one entry.
void AppendDefinitionLine(std::string& bytes, std::string_view definition) {
    for (std::size_t i = 0; i < definition.size(); ++i) {
        if (definition[i] != '\r') {
            bytes += definition[i];
            continue;
        }
        bytes += '\n';
        if (i + 1 < definition.size() && definition[i + 1] == '\n')
            ++i;
    }
    bytes += LineEnd;
}

// Per slot a word line and a definition line. An empty slot is two empty
// lines whatever its definition holds, so no definition is read back as a word.
std::string WordListBytes(const TWordTable& table) {
    std::string bytes;
    bytes.reserve(MaxEntries * (MaxWordLength + MaxDefinitionLength + 2 * LineEnd.size()));
    for (int slot = 1; slot <= MaxEntries; ++slot) {
        if (IsSlotEmpty(table, slot)) {
            bytes += LineEnd;
            bytes += LineEnd;
            continue;
        }
        const auto [word, definition] = GetEntry(table, slot);
        bytes += word;
        bytes += LineEnd;
        AppendDefinitionLine(bytes, definition);
    }
    return bytes;
}

struct TSaveTarget {
    std::string Path;
    std::optional<mode_t> ExistingMode;
};

bool MayNotBeWritten(const std::string& path, mode_t mode) {
    // A file without any write bit stays read-only for root as well.
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

// The file a chain of symbolic links ends at, which need not exist yet; a
// path that is no link is its own end. A relative link is taken from its own
// folder.
std::string EndOfLinks(const std::string& fileName) {
    constexpr int MaxLinks = 40;
    std::string path = fileName;
    for (int links = 0; links < MaxLinks; ++links) {
        char content[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), content, sizeof content);
        if (length < 0) {
            if (errno == EINVAL || errno == ENOENT)
                return path;
            RaiseHostError(errno, fileName);
        }
        if (static_cast<std::size_t>(length) == sizeof content)
            RaiseHostError(ENAMETOOLONG, fileName);
        const std::string target(content, static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
    }
    RaiseHostError(ELOOP, fileName);
}

// What the save replaces: nothing yet (a new file), or an existing regular
// file that may be written. A symbolic link is followed, so the link stays
// and the file it points to gets the new content, also when that file does
// not exist yet.
TSaveTarget CheckSaveTarget(const std::string& fileName) {
    struct stat status {};
    if (stat(fileName.c_str(), &status) != 0) {
        // A missing folder is reported when the new file is created in it.
        if (errno == ENOENT)
            return {EndOfLinks(fileName), std::nullopt};
        RaiseHostError(errno, fileName);
    }
    if (!S_ISREG(status.st_mode) || MayNotBeWritten(fileName, status.st_mode))
        RaiseInOutError(AccessDenied);

    TSaveTarget target{fileName, status.st_mode & 07777};
    struct stat linkStatus {};
    if (lstat(fileName.c_str(), &linkStatus) == 0 && S_ISLNK(linkStatus.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> resolved(
            realpath(fileName.c_str(), nullptr), &std::free);
        if (!resolved)
            RaiseHostError(errno, fileName);
        target.Path = resolved.get();
    }
    return target;
}

} // namespace

void SaveWordList(const TWordTable& table, const std::string& fileName) {
    const TSaveTarget target = CheckSaveTarget(fileName);
    TReplacementFile file(target.Path);
    if (target.ExistingMode)
        file.SetMode(*target.ExistingMode);
    file.Write(WordListBytes(table));
    file.Commit();
}
