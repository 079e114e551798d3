/*
 * Maps language codes to English names through one table indexed by code, and maps user text back
 * to a code by matching a lower-case name or a two-letter prefix.
 */
#include "engine/Language.h"

#include "engine/Text.h"

#include <string>
#include <utility>

namespace ov {

namespace {

struct LanguageRow {
    const char* name;
    const char* lowerName;
    const char* prefix;
};

constexpr LanguageRow kLanguages[] = {
    {"Neutral", "", ""},
    {"English", "english", "en"},
    {"French", "french", "fr"},
    {"Spanish", "spanish", "es"},
    {"German", "german", "de"},
    {"Italian", "italian", "it"},
    {"Portuguese", "portuguese", "po"},
    {"Norwegian", "norwegian", "no"},
    {"Latin", "latin", "la"},
};

} // namespace

const char* LanguageName(LanguageCode code) {
    return code <= kLastLanguage ? kLanguages[code].name : kLanguages[0].name;
}

// Only ASCII letters are lowered. Row 0 is skipped, so Neutral never matches by name, and the
// first row in code order that matches wins: "French" lowers to "french", equals row 2's name and
// gives 2.
LanguageCode LanguageFromName(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    for (LanguageCode code = 1; code <= kLastLanguage; ++code) {
        const LanguageRow& row = kLanguages[code];
        if (lower == row.lowerName || FindFolded(row.prefix, lower.c_str()) == 0) return code;
    }
    return kNeutral;
}

void OrderPair(LanguageCode& a, LanguageCode& b) {
    if (a > b) std::swap(a, b);
}

} // namespace ov
