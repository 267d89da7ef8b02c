// SPDX-License-Identifier: MIT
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
#include <string_view>

// Larger than the largest file the program writes (70,200 bytes), so that such
// a file is read in one call. The fuzzer also builds the reader with a tiny
// buffer, so that short inputs cross refills everywhere.
#ifndef LEXICRAM_LINE_READER_BUFFER_SIZE
#define LEXICRAM_LINE_READER_BUFFER_SIZE (128 * 1024)
#endif
constexpr std::size_t LineReaderBufferSize = LEXICRAM_LINE_READER_BUFFER_SIZE;

class TLineReader {
public:
    TLineReader(int fd, const std::string& fileName) : Fd(fd), FileName(fileName) {}

    // The first `keep` characters of the next line; then moves past the rest
    // of that line and its line end. The text lies in the reader's buffer, or
    // in `spill` when the line crosses a refill, and stays valid until the
    // next call. A failed read raises EInOutError, leaving in `spill` what was
    // read of the line so far.
    std::string_view ReadLine(std::string& spill, std::size_t keep);

private:
    bool Refill();

    int Fd;
    const std::string& FileName;
    std::array<char, LineReaderBufferSize> Buffer;
    std::size_t Position = 0;
    std::size_t Filled = 0;
    bool DataEnded = false;
};
