// SPDX-License-Identifier: MIT
#pragma once
// EInOutError and its messages, and raising it for a failed file step,
// turning the host's error numbers into the codes and messages the user sees.

#include <stdexcept>
#include <string>

// Raised by every failed file step; what() is the user-facing message.
class EInOutError : public std::runtime_error {
public:
    EInOutError(int errorCode, const std::string& message)
        : std::runtime_error(message), ErrorCode(errorCode) {}

    int ErrorCode;
};

// The codes of the message table (InOutErrorMessage).
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int ReadBeyondEndOfFile = 100;
constexpr int DiskFull = 101;
constexpr int InvalidNumericInput = 106;

// The message shown for a file error code ("File not found" for 2, ...).
std::string InOutErrorMessage(int errorCode);

[[noreturn]] void RaiseInOutError(int errorCode);

// errno values with a meaning of their own become codes 2 to 5 (ENOENT is 2
// or 3, depending on whether the folder of fileName exists); every other errno
// is raised as its own code with the message "I/O error <errno>".
[[noreturn]] void RaiseHostError(int hostError, const std::string& fileName);
