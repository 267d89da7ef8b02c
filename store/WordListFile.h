#pragma once
// The word list file: 300 records of a word line and a definition line, every
// line ending in CR LF.

#include "store/WordTable.h"

#include <functional>
#include <stdexcept>
#include <string>

// Raised by every failed file step; what() is the user-facing message.
class EInOutError : public std::runtime_error {
public:
    EInOutError(int errorCode, const std::string& message)
        : std::runtime_error(message), ErrorCode(errorCode) {}

    int ErrorCode;
};

// The message shown for a file error code ("File not found" for 2, ...).
std::string InOutErrorMessage(int errorCode);

void SaveWordList(const TWordTable& table, const std::string& fileName);
void LoadWordList(TWordTable& table, const std::string& fileName,
                  const std::function<void(const std::string&)>& OnWordLoaded = {});
