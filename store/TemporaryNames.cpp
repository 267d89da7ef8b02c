// SPDX-License-Identifier: MIT
#include "store/TemporaryNames.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <unistd.h>

namespace {

// Leaves room for the two dots, the digits and ".tmp" within a file name's
// 255 bytes.
constexpr std::size_t MaxKeptNameLength = 200;
constexpr std::string_view NewFileExtension = ".tmp";
constexpr std::string_view SetAsideExtension = ".old";
using TUniqueNumber = unsigned long;
constexpr std::size_t MaxDigits = 2 * sizeof(TUniqueNumber);
constexpr std::size_t MaxFileNameLength = 255;
static_assert(NewFileExtension.size() == SetAsideExtension.size());
static_assert(1 + MaxKeptNameLength + 1 + MaxDigits + NewFileExtension.size() <= MaxFileNameLength);

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The list's name cut to MaxKeptNameLength bytes, and back to the start of a
// character where the cut falls inside one of UTF-8's: media that check their
// names refuse a broken character. A name in a single-byte code page may lose
// up to three more bytes.
std::string_view KeptName(std::string_view baseName) {
    if (baseName.size() <= MaxKeptNameLength)
        return baseName;
    std::size_t length = MaxKeptNameLength;
    for (int back = 0; back < 3 && length > 0 && IsUtf8Continuation(baseName[length]); ++back)
        --length;
    return baseName.substr(0, length);
}

std::string NamePrefix(const std::string& baseName) {
    return "." + std::string(KeptName(baseName)) + ".";
}

bool IsLowerHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

std::string UniqueName(const std::string& folder, const std::string& baseName,
                       std::string_view extension) {
    static unsigned counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const auto unique = static_cast<TUniqueNumber>(now.tv_nsec) ^
                        (static_cast<TUniqueNumber>(getpid()) << 20) ^ ++counter;
    char digits[MaxDigits];
    const auto end = std::to_chars(digits, digits + sizeof digits, unique, 16);
    return folder + "/" + NamePrefix(baseName) + std::string(digits, end.ptr) +
           std::string(extension);
}

// The digits are the only part that differs between two names of one list;
// requiring them keeps out the names of lists that merely start alike, such
// as ".words.lst.old.5f3a9c21.tmp" of "words.lst.old".
bool IsUniqueNameOf(std::string_view entry, const std::string& baseName,
                    std::string_view extension) {
    const std::string prefix = NamePrefix(baseName);
    if (entry.size() <= prefix.size() + extension.size() || !entry.starts_with(prefix) ||
        !entry.ends_with(extension))
        return false;
    const std::string_view digits =
        entry.substr(prefix.size(), entry.size() - prefix.size() - extension.size());
    return digits.size() <= MaxDigits && std::all_of(digits.begin(), digits.end(), IsLowerHexDigit);
}

} // namespace

std::string TemporaryName(const std::string& folder, const std::string& baseName) {
    return UniqueName(folder, baseName, NewFileExtension);
}

std::string SetAsideName(const std::string& folder, const std::string& baseName) {
    return UniqueName(folder, baseName, SetAsideExtension);
}

bool IsTemporaryNameOf(std::string_view entry, const std::string& baseName) {
    return IsUniqueNameOf(entry, baseName, NewFileExtension);
}

bool IsSetAsideNameOf(std::string_view entry, const std::string& baseName) {
    return IsUniqueNameOf(entry, baseName, SetAsideExtension);
}
