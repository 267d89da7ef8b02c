// SPDX-License-Identifier: MIT
#include "store/FileErrors.h"
#include "store/FileHandle.h"
#include "store/LineReader.h"
#include "store/WordListFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Only a regular file is a word list. A folder, a FIFO or a device is refused
// before it could block or never end; O_NONBLOCK keeps the open itself from
// waiting on a FIFO put in place between the check and the open.
TFileHandle OpenForReading(const std::string& fileName) {
    struct stat status {};
    if (stat(fileName.c_str(), &status) != 0)
        RaiseHostError(errno, fileName);
    if (!S_ISREG(status.st_mode))
        RaiseInOutError(AccessDenied);

    TFileHandle file(open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen())
        RaiseHostError(errno, fileName);
    if (fstat(file.Fd(), &status) != 0)
        RaiseHostError(errno, fileName);
    if (!S_ISREG(status.st_mode))
        RaiseInOutError(AccessDenied);
    return file;
}

} // namespace

void LoadWordList(TWordTable& table, const std::string& fileName,
                  const std::function<void(const std::string&)>& OnWordLoaded) {
    TFileHandle file = OpenForReading(fileName);
    ClearTable(table);

    // One step per slot: a blank line where a word belongs leaves the slot
    // empty and the next entry lands one slot further on.
    TLineReader reader(file.Fd(), fileName);
    std::string wordSpill;
    std::string definitionSpill;
    for (int slot = 1; slot <= MaxEntries; ++slot) {
        const std::string_view word = reader.ReadLine(wordSpill, MaxWordLength);
        if (word.empty())
            continue;
        StoreWord(table, slot, word);
        if (OnWordLoaded)
            OnWordLoaded(GetEntry(table, slot).first);

        std::string_view definition;
        try {
            definition = reader.ReadLine(definitionSpill, MaxDefinitionLength);
        } catch (const EInOutError&) {
            StoreDefinition(table, slot, definitionSpill);
            throw;
        }
        StoreDefinition(table, slot, definition);
    }

    if (const int error = file.Close())
        RaiseHostError(error, fileName);
}
