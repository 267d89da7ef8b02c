/*
 * Neither list operation touches the table: saving raises EInOutError with code 5 at once, and
 * loading does so with code 2.
 */
#include "store/WordListFile.h"

// Placeholder until the reader and writer land.
std::string InOutErrorMessage(int errorCode) { return "I/O error " + std::to_string(errorCode); }
void SaveWordList(const TWordTable&, const std::string&) { throw EInOutError(5, "File access denied"); }
void LoadWordList(TWordTable&, const std::string&, const std::function<void(const std::string&)>&) {
    throw EInOutError(2, "File not found");
}
