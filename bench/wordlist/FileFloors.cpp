// SPDX-License-Identifier: MIT
#include "bench/wordlist/FileFloors.h"

#include <array>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const char* step, const std::string& fileName) {
    throw std::runtime_error(std::string(step) + " failed on " + fileName + ": " +
                             std::strerror(errno));
}

} // namespace

std::size_t ReadAndFindLineEnds(const std::string& fileName) {
    // Static, so the 128 KiB are not taken from the stack. One read() fills at most 131072 bytes,
    // so the file must be no larger to be scanned whole.
    static std::array<char, 128 * 1024> buffer;
    const int fd = open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Fail("open", fileName);
    const ssize_t count = read(fd, buffer.data(), buffer.size());
    close(fd);
    if (count < 0)
        Fail("read", fileName);

    std::size_t lineEnds = 0;
    const char* position = buffer.data();
    const char* end = buffer.data() + count;
    // Each search starts just after the CR found last: in "a\r\nb\r\n" the CRs at 1 and 4 are
    // counted, the search from 5 finds none, and the result is 2.
    while (position < end) {
        const void* found = std::memchr(position, '\r', static_cast<std::size_t>(end - position));
        if (found == nullptr)
            break;
        ++lineEnds;
        position = static_cast<const char*>(found) + 1;
    }
    return lineEnds;
}

void WriteDurably(const std::string& fileName, std::string_view bytes) {
    // The temporary file lies in the target's own folder because rename() cannot move a file to
    // another file system.
    const std::string temporary = fileName + ".floor.tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        Fail("open", temporary);
    if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        Fail("write", temporary);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    if (fsync(fd) != 0)
        Fail("fsync", temporary);
    if (close(fd) != 0)
        Fail("close", temporary);
    if (rename(temporary.c_str(), fileName.c_str()) != 0)
        Fail("rename", fileName);
}

void WriteDurablyAndSyncFolder(const std::string& fileName, std::string_view bytes) {
    WriteDurably(fileName, bytes);
    const auto slash = fileName.find_last_of('/');
    // The slash is kept: "lists/a.lst" gives "lists/" and "/a.lst" gives "/", while a bare name
    // means the current folder.
    const std::string folder = slash == std::string::npos ? "." : fileName.substr(0, slash + 1);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        Fail("open", folder);
    if (fsync(fd) != 0)
        Fail("fsync", folder);
    close(fd);
}
