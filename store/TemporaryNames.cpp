// SPDX-License-Identifier: MIT
#include "store/TemporaryNames.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <unistd.h>

namespace {

// Leaves room for the dot, the suffix and ".tmp" within a file name's 255 bytes.
constexpr std::size_t MaxKeptNameLength = 200;
constexpr std::string_view Extension = ".tmp";
using TUniqueNumber = unsigned long;
constexpr std::size_t MaxDigits = 2 * sizeof(TUniqueNumber);

std::string NamePrefix(const std::string& baseName) {
    return "." + baseName.substr(0, MaxKeptNameLength) + ".";
}

bool IsLowerHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

} // namespace

std::string TemporaryName(const std::string& folder, const std::string& baseName) {
    static unsigned counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const auto unique = static_cast<TUniqueNumber>(now.tv_nsec) ^
                        (static_cast<TUniqueNumber>(getpid()) << 20) ^ ++counter;
    char digits[MaxDigits];
    const auto end = std::to_chars(digits, digits + sizeof digits, unique, 16);
    return folder + "/" + NamePrefix(baseName) + std::string(digits, end.ptr) +
           std::string(Extension);
}

// The digits are the only part that differs between two names of one list;
// requiring them keeps out the names of lists that merely start alike, such
// as ".words.lst.old.5f3a9c21.tmp" of "words.lst.old".
bool IsTemporaryNameOf(std::string_view entry, const std::string& baseName) {
    const std::string prefix = NamePrefix(baseName);
    if (entry.size() <= prefix.size() + Extension.size() || !entry.starts_with(prefix) ||
        !entry.ends_with(Extension))
        return false;
    const std::string_view digits =
        entry.substr(prefix.size(), entry.size() - prefix.size() - Extension.size());
    return digits.size() <= MaxDigits && std::all_of(digits.begin(), digits.end(), IsLowerHexDigit);
}
