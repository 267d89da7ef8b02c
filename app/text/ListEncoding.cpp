// SPDX-License-Identifier: MIT
#include "app/text/ListEncoding.h"

#include "app/text/LocaleCodePage.h"
#include "store/WordTable.h"

#include <cstdlib>
#include <optional>

namespace {

std::optional<int> ChosenRunCodePage;

enum class TUtf8Reading { Ascii, Utf8, CutShort, NotUtf8 };

// The length of the sequence a lead byte starts, or 0 for a byte that starts
// none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The range the second byte of a sequence must lie in: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsSecondByteOf(unsigned char lead, unsigned char second) {
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    return second >= low && second <= high;
}

TUtf8Reading ReadAsUtf8(std::string_view bytes) {
    bool aboveAscii = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = SequenceLength(lead);
        if (length == 0)
            return TUtf8Reading::NotUtf8;
        aboveAscii = aboveAscii || length > 1;
        for (int k = 1; k < length; ++k) {
            if (i + k == bytes.size())
                return TUtf8Reading::CutShort;
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            const bool continues = k == 1 ? IsSecondByteOf(lead, next) : (next & 0xC0) == 0x80;
            if (!continues)
                return TUtf8Reading::NotUtf8;
        }
        i += static_cast<std::size_t>(length);
    }
    return aboveAscii ? TUtf8Reading::Utf8 : TUtf8Reading::Ascii;
}

// Whether a field can be UTF-8, and whether it shows that it is.
struct TFieldVerdict {
    bool CanBeUtf8;
    bool ShowsUtf8;
};

template <int Capacity> TFieldVerdict JudgeField(const TShortString<Capacity>& field) {
    switch (ReadAsUtf8(field.View())) {
    case TUtf8Reading::Ascii:
        return {true, false};
    case TUtf8Reading::Utf8:
        return {true, true};
    case TUtf8Reading::CutShort:
        // Only the reader's cut at the capacity may end a field mid-sequence;
        // such a sequence starts with a byte above 0x7F.
        return {field.Length == Capacity, true};
    case TUtf8Reading::NotUtf8:
        break;
    }
    return {false, false};
}

} // namespace

int RunCodePage() {
    if (!ChosenRunCodePage)
        ChosenRunCodePage = CodePageOfLocale(CharacterTypeLocale(std::getenv));
    return *ChosenRunCodePage;
}

void SetRunCodePage(int codePage) {
    ChosenRunCodePage = codePage;
}

const TTextCodec& RunTextCodec() {
    return TTextCodec::OfCodePage(RunCodePage());
}

bool HoldsUtf8Text(const TWordTable& table) {
    bool showsUtf8 = false;
    for (const TWordEntry& entry : table.Slots)
        for (const TFieldVerdict verdict : {JudgeField(entry.Word), JudgeField(entry.Definition)}) {
            if (!verdict.CanBeUtf8)
                return false;
            showsUtf8 = showsUtf8 || verdict.ShowsUtf8;
        }
    return showsUtf8;
}

const TTextCodec& TextCodecOfLoadedList(const TWordTable& table) {
    return HoldsUtf8Text(table) ? TTextCodec::OfCodePage(Utf8CodePage) : RunTextCodec();
}
