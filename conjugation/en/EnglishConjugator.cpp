#include "conjugation/en/EnglishConjugator.h"

#include "conjugation/MacRoman.h"
#include "conjugation/en/EnglishSpelling.h"

#include <span>

namespace ov {

namespace {

constexpr int kTenseCount = 12;
constexpr int kModalTenseCount = 3;

using Label = TableText<24>;

// clang-format off
// Tense 4 heads "have walked": a present perfect. (It was labelled "Past perfect".)
constexpr Label kTenseLabels[kTenseCount + 1] = {
    "", "Infinitive", "Present", "Preterit", "Present perfect", "Pluperfect",
    "Past progressive", "Present progressive", "Future", "Future perfect",
    "Future progressive", "Conditional", "Past conditional",
};
constexpr Label kModalTenseLabels[kModalTenseCount + 1] = {"", "", "Present", "Past"};

// The lines of a tense and their labels.
struct Lines {
    int count;
    Label labels[5];
};
constexpr Lines kOneLine = {1, {"(All forms)"}};
constexpr Lines kOrdinaryLines[kTenseCount + 1] = {
    {0, {}},
    {1, {""}},                                     // 1 infinitive
    {2, {"I/You/We/They", "He/She/It"}},           // 2 present
    kOneLine,                                      // 3 preterite
    {2, {"I/You/We/They", "He/She/It"}},           // 4 present perfect
    kOneLine,                                      // 5 pluperfect
    {2, {"I/He/She/It", "You/We/They"}},           // 6 past progressive
    {3, {"I", "He/She/It", "You/We/They"}},        // 7 present progressive
    kOneLine, kOneLine, kOneLine, kOneLine, kOneLine, // 8-12
};
constexpr Lines kFivePersons = {5, {"I", "You", "He/She/It", "We", "They"}};
constexpr Lines kHavePreterite = {1, {"I"}};
constexpr Lines kModalLine = {1, {"(all forms)"}};
constexpr Lines kNoLines = {0, {}};

constexpr Label kBePresent[5] = {"am", "are", "is", "are", "are"};
constexpr Label kHavePresent[5] = {"have", "have", "has", "have", "have"};
constexpr Label kBePreterite[5] = {"was", "were", "was", "were", "were"};
constexpr Label kHavePreteriteForm = "had";

// What a tense is built from, and the auxiliary of each line: a tense with one auxiliary
// uses it on every line; a line without one has no form.
enum class Part : unsigned char { None, Verb, Present, Preterite, Participle, Ing };
struct TenseShape {
    Part part;
    Label auxiliaries[3];
};
constexpr TenseShape kTenseShapes[kTenseCount + 1] = {
    {Part::None, {}},
    {Part::Verb, {}},                               // 1 walk
    {Part::Present, {}},                            // 2 walk, walks
    {Part::Preterite, {}},                          // 3 walked
    {Part::Participle, {"have ", "has "}},          // 4 have walked, has walked
    {Part::Participle, {"had "}},                   // 5 had walked
    {Part::Ing, {"was ", "were "}},                 // 6 was walking, were walking
    {Part::Ing, {"am ", "is ", "are "}},            // 7 am, is, are walking
    {Part::Verb, {"will "}},                        // 8 will walk
    {Part::Participle, {"will have "}},             // 9 will have walked
    {Part::Ing, {"will be "}},                      // 10 will be walking
    {Part::Verb, {"would "}},                       // 11 would walk
    {Part::Participle, {"would have "}},            // 12 would have walked
};
// clang-format on

// A zero byte ends a record.
bool HasTag(std::string_view record, unsigned char tag) {
    return record.substr(0, record.find('\0')).find(static_cast<char>(tag)) !=
           std::string_view::npos;
}

// The verb spelt by the first marker of a group that the record holds; false when it
// holds none of them.
bool SpellByFirstMarker(std::span<const EnglishSpelling> markers, std::string_view record,
                        std::string_view verb, TextBuffer& out) {
    out.Clear();
    for (const EnglishSpelling& marker : markers) {
        if (!HasTag(record, marker.tag)) continue;
        marker.Spell(verb, out);
        return true;
    }
    return false;
}

// The label of a line, or empty.
void LineLabel(const Lines& lines, int line, TextBuffer& out) {
    out.Clear();
    if (line >= 1 && line <= lines.count) out.Assign(lines.labels[line - 1].View());
}

// The form of a five-line table, or empty outside it.
void FiveLineForm(const Label (&forms)[5], int line, TextBuffer& out) {
    out.Clear();
    if (line >= 1 && line <= 5) out.Assign(forms[line - 1].View());
}

} // namespace

void EnglishConjugator::DataFileName(TextBuffer& out) const {
    out.Assign("USDATA.OVT");
}

int EnglishConjugator::SetVerb(std::string_view verb) {
    isBeOrHave_ = 0;
    isModal_ = 0;
    const int result = SelectEntry(verb, record_);
    if (result != kConjOk) return result;
    isBeOrHave_ = FindChar(record_.View(), kEnglishBeOrHave) >= 0 ? 1 : 0;
    isModal_ = FindChar(record_.View(), kEnglishModal) >= 0 ? 1 : 0;
    return kConjOk;
}

int EnglishConjugator::TenseCount() const {
    return isModal_ ? kModalTenseCount : kTenseCount;
}

bool EnglishConjugator::HasLabelsIn(LanguageCode language) const {
    return language == kEnglish;
}

void EnglishConjugator::TenseName(LanguageCode labelLanguage, int tense, TextBuffer& out) const {
    out.Clear();
    if (labelLanguage != kEnglish) return;
    if (isModal_) {
        if (tense >= 1 && tense <= kModalTenseCount) out.Assign(kModalTenseLabels[tense].View());
        return;
    }
    if (tense >= 1 && tense <= kTenseCount) out.Assign(kTenseLabels[tense].View());
}

namespace {

const Lines& LinesOf(int tense, bool modal, bool beOrHave, bool be, bool have) {
    if (tense < 1 || tense > kTenseCount) return kNoLines;
    if (modal) return kModalLine;
    if (beOrHave) {
        if (be && (tense == 2 || tense == 3)) return kFivePersons;
        if (have && tense == 2) return kFivePersons;
        if (have && tense == 3) return kHavePreterite;
        // A record marked for be or have that holds another verb shows nothing.
        if (!be && !have) return kNoLines;
    }
    return kOrdinaryLines[tense];
}

} // namespace

int EnglishConjugator::PersonCount(int tense) const {
    return LinesOf(tense, isModal_, isBeOrHave_, IsBe(), IsHave()).count;
}

void EnglishConjugator::PersonLabel(int tense, int person, TextBuffer& out) const {
    LineLabel(LinesOf(tense, isModal_, isBeOrHave_, IsBe(), IsHave()), person, out);
}

int EnglishConjugator::Conjugate(int tense, int person, TextBuffer& out) const {
    out.Clear();
    if (EntryPos() < 0) return kConjNoVerb;
    if (tense < 1 || tense > kTenseCount) return kConjOk;
    const std::string_view record = record_.View();
    if (isModal_) {
        if (tense == 1 || tense == 2) {
            out.Assign(Verb());
        } else if (tense == 3) {
            GetField(record, kEnglishModalPast, out);
            if (out.Empty()) out.Assign(Verb());
        }
        return kConjOk;
    }

    const TenseShape& shape = kTenseShapes[tense];
    std::string_view auxiliary;
    if (!shape.auxiliaries[0].View().empty()) {
        // One auxiliary serves every line; otherwise each line has its own.
        const bool perLine = !shape.auxiliaries[1].View().empty();
        if (perLine && (person < 1 || person > 3)) return kConjOk;
        auxiliary = shape.auxiliaries[perLine ? person - 1 : 0].View();
        if (auxiliary.empty()) return kConjOk;
    }
    RecordText part;
    switch (shape.part) {
    case Part::None:
        break;
    case Part::Verb:
        part.Assign(Verb());
        break;
    case Part::Present:
        PresentForm(record, person, part);
        break;
    case Part::Preterite:
        PreteritForm(record, person, part);
        break;
    case Part::Participle:
        PastParticipleForm(record, person, part);
        break;
    case Part::Ing:
        IngForm(record, person, part);
        break;
    }
    // Without the verb's own part the auxiliary alone would be no form.
    if (part.Empty()) return kConjOk;
    out.Assign(auxiliary);
    out.Append(part.View());
    return kConjOk;
}

void EnglishConjugator::PresentForm(std::string_view record, int person, TextBuffer& out) const {
    out.Clear();
    if (HasTag(record, kEnglishBeOrHave)) {
        if (IsMarkedVerb(record, "be"))
            FiveLineForm(kBePresent, person, out);
        else if (IsMarkedVerb(record, "have"))
            FiveLineForm(kHavePresent, person, out);
        return;
    }
    if (person == 1)
        out.Assign(Verb());
    else if (person == 2)
        SpellByFirstMarker(kEnglishPresentMarkers, record, Verb(), out);
}

void EnglishConjugator::PastParticipleForm(std::string_view record, int person,
                                           TextBuffer& out) const {
    GetField(record, kEnglishPastParticiple, out);
    if (out.Empty()) PreteritForm(record, person, out);
}

void EnglishConjugator::IngForm(std::string_view record, int, TextBuffer& out) const {
    if (!SpellByFirstMarker(kEnglishIngMarkers, record, Verb(), out))
        GetField(record, kEnglishIrregularIng, out);
}

void EnglishConjugator::PreteritForm(std::string_view record, int person, TextBuffer& out) const {
    out.Clear();
    if (IsMarkedVerb(record, "be")) {
        FiveLineForm(kBePreterite, person, out);
        return;
    }
    if (IsMarkedVerb(record, "have")) {
        out.Assign(kHavePreteriteForm.View());
        return;
    }
    if (!SpellByFirstMarker(kEnglishPreteriteMarkers, record, Verb(), out))
        GetField(record, kEnglishIrregularPreterite, out);
}

bool EnglishConjugator::IsBe() const {
    return isBeOrHave_ && Verb() == "be";
}

bool EnglishConjugator::IsHave() const {
    return isBeOrHave_ && Verb() == "have";
}

bool EnglishConjugator::IsMarkedVerb(std::string_view record, std::string_view name) const {
    return HasTag(record, kEnglishBeOrHave) && Verb() == name;
}

} // namespace ov
