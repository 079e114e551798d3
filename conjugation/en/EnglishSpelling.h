#pragma once
// The spelling markers of English records: what each does to the verb, in the order they
// are tried (the first marker a record holds wins in its group). The conjugator spells
// forms with them; the data generator picks the marker that spells a source's form.

#include "conjugation/MacRoman.h"
#include "conjugation/TextBuffer.h"

#include <span>
#include <string_view>

namespace ov {

// What a marker does to the verb before its ending.
enum class EnglishStem : unsigned char {
    Verb,        // walk + ed
    DoubledLast, // stop + p + ed
    WithoutLast, // carr(y) + ied
};

struct EnglishSpelling {
    unsigned char tag;
    EnglishStem stem;
    TableText<8> ending;

    // The verb spelt by this marker.
    void Spell(std::string_view verb, TextBuffer& out) const {
        switch (stem) {
        case EnglishStem::Verb:
            out.Assign(verb);
            break;
        case EnglishStem::DoubledLast:
            out.Assign(verb);
            if (!verb.empty()) out.Append(verb.back());
            break;
        case EnglishStem::WithoutLast:
            out.Assign(verb.substr(0, verb.empty() ? 0 : verb.size() - 1));
            break;
        }
        out.Append(ending.View());
    }
};

// clang-format off
inline constexpr EnglishSpelling kEnglishPresentMarkers[] = {
    {200, EnglishStem::Verb,        "s"},    // walks
    {201, EnglishStem::WithoutLast, "ies"},  // carries
    {202, EnglishStem::Verb,        "es"},   // watches, goes
    {203, EnglishStem::DoubledLast, "es"},   // quizzes
};
inline constexpr EnglishSpelling kEnglishPreteriteMarkers[] = {
    {204, EnglishStem::Verb,        "ed"},   // walked
    {205, EnglishStem::DoubledLast, "ed"},   // stopped
    {206, EnglishStem::Verb,        "d"},    // loved
    {207, EnglishStem::WithoutLast, "ied"},  // carried
    {208, EnglishStem::WithoutLast, "id"},   // paid
    {209, EnglishStem::Verb,        "ked"},  // panicked
};
inline constexpr EnglishSpelling kEnglishIngMarkers[] = {
    {210, EnglishStem::Verb,        "ing"},  // walking
    {211, EnglishStem::DoubledLast, "ing"},  // stopping
    {212, EnglishStem::WithoutLast, "ing"},  // loving
    {213, EnglishStem::Verb,        "king"}, // panicking
};
// clang-format on

// Tags of the text fields and of the markers that are no spelling.
inline constexpr unsigned char kEnglishIrregularPreterite = 214;
inline constexpr unsigned char kEnglishPastParticiple = 215;
inline constexpr unsigned char kEnglishIrregularIng = 216;
inline constexpr unsigned char kEnglishModalPast = 217;
inline constexpr unsigned char kEnglishBeOrHave = 218;
inline constexpr unsigned char kEnglishModal = 219;

} // namespace ov
