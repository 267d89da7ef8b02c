// SPDX-License-Identifier: MIT
#include "ReadingModel.h"

namespace {

// Lines end at a CR, which takes an LF directly after it along; the data ends
// at the first Ctrl-Z. Past the end every line is empty.
class TModelLines {
public:
    explicit TModelLines(std::string_view bytes) : Data(bytes.substr(0, bytes.find('\x1A'))) {}

    std::string_view Next() {
        if (Position >= Data.size())
            return {};
        auto end = Data.find('\r', Position);
        if (end == std::string_view::npos)
            end = Data.size();
        const std::string_view line = Data.substr(Position, end - Position);
        Position = end + 1;
        if (Position < Data.size() && Data[Position] == '\n')
            ++Position;
        return line;
    }

private:
    std::string_view Data;
    std::size_t Position = 0;
};

} // namespace

TModelLoad ModelLoad(std::string_view fileBytes) {
    TModelLoad load;
    TModelLines lines(fileBytes);
    for (auto& slot : load.Slots) {
        const std::string_view word = lines.Next();
        if (word.empty())
            continue;
        slot.Word = word.substr(0, MaxWordLength);
        load.ReportedWords.push_back(slot.Word);
        slot.Definition = lines.Next().substr(0, MaxDefinitionLength);
    }
    return load;
}
