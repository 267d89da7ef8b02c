#include "store/LineReader.h"

#include "store/FileErrors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char EndOfData = '\x1A';

const char* Find(const char* begin, const char* end, char wanted) {
    const void* found = std::memchr(begin, wanted, static_cast<std::size_t>(end - begin));
    return found != nullptr ? static_cast<const char*>(found) : end;
}

} // namespace

void TLineReader::ReadLine(std::string& line, std::size_t keep) {
    while (Position < Filled || Refill()) {
        const char* begin = Buffer.data() + Position;
        const char* end = Buffer.data() + Filled;
        const char* lineEnd = Find(begin, end, CarriageReturn);
        const char* dataEnd = Find(begin, lineEnd, EndOfData);

        const auto room = keep - std::min(keep, line.size());
        line.append(begin, std::min(static_cast<std::size_t>(dataEnd - begin), room));

        if (dataEnd != lineEnd) {
            // Nothing after a Ctrl-Z is ever read.
            DataEnded = true;
            Position = Filled;
            return;
        }
        if (lineEnd == end) {
            Position = Filled;
            continue;
        }
        Position = static_cast<std::size_t>(lineEnd - Buffer.data()) + 1;
        if ((Position < Filled || Refill()) && Buffer[Position] == LineFeed)
            ++Position;
        return;
    }
}

bool TLineReader::Refill() {
    if (DataEnded)
        return false;
    ssize_t count;
    do {
        count = ::read(Fd, Buffer.data(), Buffer.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0)
        RaiseHostError(errno, FileName);
    if (count == 0) {
        DataEnded = true;
        return false;
    }
    Position = 0;
    Filled = static_cast<std::size_t>(count);
    return true;
}
