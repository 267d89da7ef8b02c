#pragma once
// Raises EInOutError for a failed file step, turning the host's error numbers
// into the codes and messages the user sees.

#include <string>

// The codes of the message table (InOutErrorMessage).
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int ReadBeyondEndOfFile = 100;
constexpr int DiskFull = 101;
constexpr int InvalidNumericInput = 106;

[[noreturn]] void RaiseInOutError(int errorCode);

// errno values with a meaning of their own become codes 2 to 5 (ENOENT is 2
// or 3, depending on whether the folder of fileName exists); every other errno
// is raised as its own code with the message "I/O error <errno>".
[[noreturn]] void RaiseHostError(int hostError, const std::string& fileName);
