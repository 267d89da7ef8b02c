// SPDX-License-Identifier: MIT
#pragma once
// The word list file: 300 records of a word line and a definition line, every
// line ending in CR LF.

#include "store/WordTable.h"

#include <functional>
#include <string>

// Both raise EInOutError (store/FileErrors.h) when a file step fails.
void SaveWordList(const TWordTable& table, const std::string& fileName);
void LoadWordList(TWordTable& table, const std::string& fileName,
                  const std::function<void(const std::string&)>& OnWordLoaded = {});
