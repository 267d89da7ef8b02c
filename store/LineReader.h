#pragma once
// Reads the lines of a word list file through a fixed buffer, so that a line
// of any length costs no more memory than the part of it that is kept.
//
// A line ends at a CR; an LF directly after that CR belongs to the line end,
// any other LF is an ordinary character. The data ends at the end of the file
// or at the first Ctrl-Z, and every read after that gives an empty line.

#include <array>
#include <cstddef>
#include <string>

constexpr std::size_t LineReaderBufferSize = 64 * 1024;

class TLineReader {
public:
    TLineReader(int fd, const std::string& fileName) : Fd(fd), FileName(fileName) {}

    // Appends the first `keep` characters of the next line to the empty string
    // `line`, then moves past the rest of that line and its line end. A failed
    // read raises EInOutError, leaving in `line` what was read so far.
    void ReadLine(std::string& line, std::size_t keep);

private:
    bool Refill();

    int Fd;
    const std::string& FileName;
    std::array<char, LineReaderBufferSize> Buffer;
    std::size_t Position = 0;
    std::size_t Filled = 0;
    bool DataEnded = false;
};
