// SPDX-License-Identifier: MIT
#include "app/text/LocaleCodePage.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// Works out a code page from the environment in two independent steps. CharacterTypeLocale picks
// the locale name, and CodePageOfLocale has Parse cut that name into lower-case parts, which it
// compares with lower-case literals. Languages whose page depends on territory or script are
// settled first, then the table is searched, and whatever is left gets the Western page. The
// codeset in the name is dropped and never affects the result.
struct TLocaleName {
    std::string Language;
    std::string Territory;
    std::string Modifier;
};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 0x7F can have.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

TLocaleName Parse(std::string_view locale) {
    TLocaleName name;
    // The modifier comes off first because it follows the codeset: cutting at the dot first would
    // lose it. "sr_RS.UTF-8@latin" gives "latin", then "sr_RS", then "sr" and "rs".
    if (const auto at = locale.find('@'); at != std::string_view::npos) {
        name.Modifier = Lowered(locale.substr(at + 1));
        locale = locale.substr(0, at);
    }
    if (const auto dot = locale.find('.'); dot != std::string_view::npos)
        locale = locale.substr(0, dot);
    const auto underscore = locale.find('_');
    // Without an underscore the count is npos, so the whole remainder is the language and the
    // territory stays empty.
    name.Language = Lowered(locale.substr(0, underscore));
    if (underscore != std::string_view::npos)
        name.Territory = Lowered(locale.substr(underscore + 1));
    return name;
}

struct TPageLanguages {
    int Page;
    std::vector<std::string_view> Languages;
};

// Languages whose page does not depend on the territory or the script.
const std::vector<TPageLanguages> PagesOfLanguages = {
    {1250, {"pl", "cs", "sk", "hu", "sl", "hr", "ro", "sq", "bs", "tk"}},
    {1251, {"ru", "uk", "be", "bg", "mk", "kk", "ky", "tt", "ba", "tg", "mn", "sah"}},
    {1253, {"el"}},
    {1254, {"tr", "az"}},
    {1255, {"he", "iw"}},
    {1256, {"ar", "fa", "ur", "ug"}},
    {1257, {"et", "lv", "lt"}},
    {1258, {"vi"}},
    {874, {"th"}},
    {932, {"ja"}},
    {949, {"ko"}},
    // Windows has no ANSI page for these; their systems use UTF-8.
    {Utf8CodePage,
     {"hi", "bn", "gu", "pa", "ta", "te", "kn", "ml", "mr", "or", "as", "ne", "si", "sa",
      "hy", "ka", "km", "lo", "my", "bo", "am", "ti", "dv", "ps", "mt", "mi", "chr"}},
};

} // namespace

int CodePageOfLocale(std::string_view locale) {
    const TLocaleName name = Parse(locale);
    if (name.Language == "sr")
        return name.Modifier == "latin" ? 1250 : 1251;
    if (name.Language == "uz")
        return name.Modifier == "cyrillic" ? 1251 : 1254;
    if (name.Language == "zh")
        return name.Territory == "tw" || name.Territory == "hk" || name.Territory == "mo" ? 950
                                                                                          : 936;
    for (const auto& [page, languages] : PagesOfLanguages)
        if (std::find(languages.begin(), languages.end(), name.Language) != languages.end())
            return page;
    // "C" arrives here as "c", and an empty name as an empty language; neither is in the table.
    return WesternCodePage;
}

std::string CharacterTypeLocale(const TEnvironment& environment) {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = environment(variable); value && *value)
            return value;
    return {};
}
