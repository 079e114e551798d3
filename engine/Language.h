#pragma once
// Language codes as stored in module files and settings.

#include <cstdint>
#include <string_view>

namespace ov {

using LanguageCode = std::uint16_t;

enum : LanguageCode {
    kNeutral = 0,
    kEnglish = 1,
    kFrench = 2,
    kSpanish = 3,
    kGerman = 4,
    kItalian = 5,
    kPortuguese = 6,
    kNorwegian = 7,
    kLatin = 8,
};

constexpr LanguageCode kLastLanguage = kLatin;

// English name; "Neutral" for 0 and for any unknown code.
const char* LanguageName(LanguageCode code);

// Code of the first language (1-8) whose lower-case name equals the text or whose
// two-letter prefix starts it, ignoring ASCII case; 0 when none does.
LanguageCode LanguageFromName(std::string_view text);

// Puts the lower code first.
void OrderPair(LanguageCode& a, LanguageCode& b);

} // namespace ov
