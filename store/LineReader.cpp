// SPDX-License-Identifier: MIT
#include "store/LineReader.h"

#include "store/FileErrors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <unistd.h>

namespace {

// Cuts a file into lines at each CR while holding one buffer of it at a time. ReadLine scans the
// bytes from Position up to Filled and calls Refill when they run out. A line that lies within one
// fill comes back as a view of the buffer; one that crosses fills is gathered in spill.
constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char EndOfData = '\x1A';

const char* Find(const char* begin, const char* end, char wanted) {
    const void* found = std::memchr(begin, wanted, static_cast<std::size_t>(end - begin));
    return found != nullptr ? static_cast<const char*>(found) : end;
}

} // namespace

std::string_view TLineReader::ReadLine(std::string& spill, std::size_t keep) {
    spill.clear();
    bool spilled = false;
    while (Position < Filled || Refill()) {
        const char* begin = Buffer.data() + Position;
        const char* end = Buffer.data() + Filled;
        const char* lineEnd = Find(begin, end, CarriageReturn);
        // With keep 5 and 3 characters spilled, room is 2; at 0 the scan still runs on to the line
        // end but stores nothing.
        const auto room = keep - std::min(keep, spill.size());
        const auto taken = std::min(static_cast<std::size_t>(lineEnd - begin), room);

        if (lineEnd == end) {
            // The line goes on in the next fill, which overwrites the buffer.
            spill.append(begin, taken);
            spilled = true;
            Position = Filled;
            continue;
        }
        Position = static_cast<std::size_t>(lineEnd - Buffer.data()) + 1;
        // A CR in the buffer's last byte takes the longer way below: looking for its LF may refill
        // the buffer and overwrite the line.
        if (!spilled && Position < Filled) {
            // The usual case: the whole line and its line end lie in the buffer.
            if (Buffer[Position] == LineFeed)
                ++Position;
            return {begin, taken};
        }
        spill.append(begin, taken);
        if ((Position < Filled || Refill()) && Buffer[Position] == LineFeed)
            ++Position;
        return spill;
    }
    return spill;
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
    // Nothing after a Ctrl-Z is ever read: the data ends there.
    const char* dataEnd = Find(Buffer.data(), Buffer.data() + Filled, EndOfData);
    if (dataEnd != Buffer.data() + Filled) {
        // Hides the Ctrl-Z and all behind it, while the bytes before it are still read; a Ctrl-Z
        // in front leaves 0 and ends the data at once.
        Filled = static_cast<std::size_t>(dataEnd - Buffer.data());
        DataEnded = true;
    }
    return Filled > 0;
}
