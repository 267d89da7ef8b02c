// SPDX-License-Identifier: MIT
#pragma once
// What reading and writing a word list file cannot go below on this machine.

#include <string>
#include <string_view>

// One read() of the whole file into a buffer, then a scan for the line ends.
// Returns the number of CRs found, so the scan cannot be optimised away.
std::size_t ReadAndFindLineEnds(const std::string& fileName);

// Writes the bytes in place of the file: a temporary file beside it, one
// write(), fsync(), close, rename over the target. Not the save's floor: it
// shows what the folder's fsync costs.
void WriteDurably(const std::string& fileName, std::string_view bytes);

// The same, then an fsync() of the folder, which makes the rename itself
// durable, as a save does: the save's floor.
void WriteDurablyAndSyncFolder(const std::string& fileName, std::string_view bytes);
