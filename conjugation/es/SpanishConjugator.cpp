#include "conjugation/es/SpanishConjugator.h"

#include "conjugation/MacRoman.h"
#include "conjugation/es/SpanishTables.h"

namespace ov {

namespace {

constexpr unsigned char kRecordTag = 200;
constexpr int kTenseCount = 11;
constexpr int kLastTense = 13;
constexpr int kParticiple = 12;
constexpr int kGerund = 13;
constexpr int kImperative = 11;

using Label = TableText<40>;

// clang-format off
constexpr Label kEnglishTenses[kLastTense + 1] = {
    "", "Infinitive", "Present", "Imperfect", "Future", "Preterite", "Present Subjunctive",
    "Imperfect Subjunctive", "Imperfect Subjunctive2", "Future Subjunctive", "Conditional",
    "Imperative", "Past Participle", "Gerund",
};
// Tense 5 heads hablé: the simple preterite, not the compound "pretérito perfecto".
constexpr Label kSpanishTenses[kLastTense + 1] = {
    "", "Infinitivo", "Presente", "Imperfecto de indicativo", "Futuro",
    "Pretérito perfecto simple", "Presente de subjuntivo", "Imperfecto de subjuntivo",
    "Imperfecto de subjuntivo II", "Futuro de subjuntivo", "Presente de condicional",
    "Imperativo", "Participio", "Gerundio",
};
constexpr Label kPersons[6] = {
    "yo", "tú", "él, ella, Vd", "nosotros", "vosotros", "ellos, ellas, Vdes",
};
constexpr Label kImperativePersons[6] = {
    "(yo)", "(tú)", "(él, ella, Vd)", "(nosotros)", "(vosotros)", "(ellos, ellas, Vdes)",
};
// clang-format on

// Internal (Mac OS Roman) bytes of the letters the rules write.
constexpr unsigned char kAAcute = WithAcute('a');
constexpr unsigned char kEAcute = WithAcute('e');
constexpr unsigned char kIAcute = WithAcute('i');
constexpr unsigned char kOAcute = WithAcute('o');
constexpr unsigned char kUAcute = WithAcute('u');
constexpr unsigned char kUDiaeresis = 0x9F;

bool StartsWithAny(std::string_view ending, std::initializer_list<unsigned char> letters) {
    if (ending.empty()) return false;
    auto first = static_cast<unsigned char>(ending.front());
    for (unsigned char c : letters)
        if (first == c) return true;
    return false;
}

bool InPersons(int person, std::initializer_list<int> persons) {
    for (int p : persons)
        if (p == person) return true;
    return false;
}

// The persons whose stem vowel is stressed in the present, the present subjunctive and
// the imperative.
bool StressedPerson(int tense, int person) {
    return (tense == 2 || tense == 6 || tense == kImperative) && InPersons(person, {1, 2, 3, 6});
}

// Where -ir verbs raise e to i (pedir) in every person that code 7 covers.
bool RaisedForCode7(int tense, int person) {
    return (tense == 2 && InPersons(person, {1, 2, 3, 6})) ||
           (tense == 5 && InPersons(person, {3, 6})) || (tense >= 6 && tense <= 9) ||
           tense == kGerund || (tense == kImperative && InPersons(person, {2, 3, 4, 6}));
}

// Where sentir and dormir raise their vowel (codes 35 and 36): the unstressed persons.
bool RaisedForCodes35And36(int tense, int person) {
    return (tense == 5 && InPersons(person, {3, 6})) || (tense == 6 && InPersons(person, {4, 5})) ||
           (tense >= 7 && tense <= 9) || tense == kGerund || (tense == kImperative && person == 4);
}

bool IsPlainVowel(unsigned char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool IsSpanishVowel(unsigned char c) {
    return IsPlainVowel(c) || c == kAAcute || c == kEAcute || c == kIAcute || c == kOAcute ||
           c == kUAcute || c == kUDiaeresis;
}

bool IsStrongVowel(unsigned char c) {
    return c == 'a' || c == 'e' || c == 'o';
}

bool HasWrittenAccent(std::string_view text) {
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (b == kAAcute || b == kEAcute || b == kIAcute || b == kOAcute || b == kUAcute)
            return true;
    }
    return false;
}

int Syllables(std::string_view word) {
    int n = 0;
    for (std::size_t i = 0; i < word.size();) {
        if (!IsSpanishVowel(static_cast<unsigned char>(word[i]))) {
            ++i;
            continue;
        }
        ++n;
        std::size_t j = i + 1;
        // Two strong vowels side by side are two syllables (le-o); any other pair is one.
        while (j < word.size() && IsSpanishVowel(static_cast<unsigned char>(word[j])) &&
               !(IsStrongVowel(static_cast<unsigned char>(word[j - 1])) &&
                 IsStrongVowel(static_cast<unsigned char>(word[j]))))
            ++j;
        i = j;
    }
    return n;
}

// Where the written accent of a one-syllable word goes when a prefix makes it the
// stressed last syllable: on its strong vowel, else on its last vowel (vio → -vió,
// vi → -ví). npos when the word keeps no accent: it has one already, more than one
// syllable, or ends in a consonant other than n or s (sal → sobresal).
std::size_t CompoundAccentAt(std::string_view ending) {
    if (ending.empty() || HasWrittenAccent(ending) || Syllables(ending) != 1)
        return std::string_view::npos;
    auto last = static_cast<unsigned char>(ending.back());
    if (!IsPlainVowel(last) && last != 'n' && last != 's') return std::string_view::npos;
    std::size_t at = std::string_view::npos;
    for (std::size_t i = 0; i < ending.size(); ++i) {
        auto c = static_cast<unsigned char>(ending[i]);
        if (IsStrongVowel(c)) return i;
        if (c == 'i' || c == 'u') at = i;
    }
    return at;
}

} // namespace

void SpanishConjugator::DataFileName(TextBuffer& out) const {
    out.Assign("ESDATA.OVT");
}

int SpanishConjugator::SetVerb(std::string_view verb) {
    return SelectEntry(verb, record_);
}

int SpanishConjugator::TenseCount() const {
    return kTenseCount;
}

bool SpanishConjugator::HasLabelsIn(LanguageCode language) const {
    return language == kEnglish || language == kSpanish;
}

void SpanishConjugator::TenseName(LanguageCode labelLanguage, int tense, TextBuffer& out) const {
    out.Clear();
    if (tense < 1 || tense > kLastTense) return;
    if (labelLanguage == kEnglish)
        out.Assign(kEnglishTenses[tense].View());
    else if (labelLanguage == kSpanish)
        out.Assign(kSpanishTenses[tense].View());
}

int SpanishConjugator::PersonCount(int tense) const {
    return tense == kParticiple || tense == kGerund ? 1 : 6;
}

void SpanishConjugator::PersonLabel(int tense, int person, TextBuffer& out) const {
    if (tense == kParticiple || tense == kGerund) {
        out.Clear();
        return;
    }
    if (person < 1 || person > 6) return;
    const Label* labels = tense == kImperative ? kImperativePersons : kPersons;
    out.Assign(labels[person - 1].View());
}

int SpanishConjugator::Conjugate(int tense, int person, TextBuffer& out) const {
    out.Clear();
    if (EntryPos() < 0) return kConjNoVerb;
    if (tense == 1) {
        out.Assign(Verb());
        return kConjOk;
    }
    if (tense >= 2 && tense <= kImperative) return ConjugateFromModel(tense, person, out);
    if (tense == kParticiple || tense == kGerund) return ConjugateFromModel(tense, 1, out);
    return kConjOk;
}

void SpanishConjugator::OtherForms(LanguageCode labelLanguage, TextBuffer& out) const {
    out.Clear();
    OutputText part;
    for (int tense : {kParticiple, kGerund}) {
        TenseName(labelLanguage, tense, part);
        out.Append(part.View());
        out.Append("\n\t");
        Conjugate(tense, 1, part);
        out.Append(part.View());
        out.Append('\n');
    }
}

void SpanishConjugator::FindModel(int model, std::string_view& ending, int& code1, int& code2,
                                  int& code3) const {
    ending = {};
    code1 = code2 = code3 = 0;
    const SpanishModel* row = FindModelRow(SpanishModels(), model);
    if (!row) return;
    ending = row->ending.View();
    code1 = row->codes[0];
    code2 = row->codes[1];
    code3 = row->codes[2];
}

int SpanishConjugator::ConjugateFromModel(int tense, int person, TextBuffer& out) const {
    out.Clear();
    if (EntryPos() < 0) return kConjNoVerb;
    VerbText field;
    GetField(record_.View(), kRecordTag, field);
    const int model = field.At(0);
    const EndingRow* row = SpanishEndings().Find(model, tense, person);
    if (!row) return kConjOk;

    std::string_view modelEnding;
    int codes[3];
    FindModel(model, modelEnding, codes[0], codes[1], codes[2]);
    if (modelEnding.empty() || modelEnding.size() > Verb().size()) return kConjOk;
    OutputText stem(Verb().substr(0, Verb().size() - modelEnding.size()));
    for (int code : codes)
        if (code != 0) StemChange(code, tense, person, stem, row->ending);

    if (row->ending.empty()) {
        out.Assign("-");
        return kConjOk;
    }
    out.Assign(stem.View());
    out.Append(row->ending);
    // A whole-verb model's ending is a word of its own; after a prefix a one-syllable form
    // is stressed on its last syllable and takes the accent: contén, prevés, previó.
    if (!stem.Empty() && SpanishModelIsWholeVerb(model)) {
        std::size_t at = CompoundAccentAt(row->ending);
        if (at != std::string_view::npos) {
            std::size_t i = stem.Size() + at;
            out.Set(i, static_cast<char>(Accent(out.At(i))));
        }
    }
    return kConjOk;
}

unsigned char SpanishConjugator::Accent(unsigned char vowel) const {
    return WithAcute(vowel);
}

void SpanishConjugator::StemChange(int code, int tense, int person, TextBuffer& stem,
                                   std::string_view ending) const {
    // The last vowel: the first one found from the end of the stem.
    auto lastVowel = [&]() -> int {
        for (std::size_t i = stem.Size(); i-- > 0;)
            if (IsVowel(stem.At(i))) return static_cast<int>(i);
        return -1;
    };
    // Replaces the last vowel by with when it is from.
    auto changeLastVowel = [&](unsigned char from, std::string_view with) {
        int at = lastVowel();
        if (at < 0 || stem.At(static_cast<std::size_t>(at)) != from) return;
        stem.Erase(static_cast<std::size_t>(at), 1);
        stem.Insert(static_cast<std::size_t>(at), with);
    };
    // Replaces the stem's last letter by with when it is last.
    auto changeLastLetter = [&](unsigned char last, std::string_view with) {
        if (stem.Empty() || stem.Back() != last) return;
        stem.Truncate(stem.Size() - 1);
        stem.Append(with);
    };
    static constexpr char kUe[] = {static_cast<char>(kUDiaeresis), 'e'};

    switch (code) {
    case 1:
    case 5:
        if (StressedPerson(tense, person)) changeLastVowel('e', "ie");
        break;
    case 2:
        if (StressedPerson(tense, person)) changeLastVowel('i', "ie");
        break;
    case 3:
        if (StressedPerson(tense, person)) changeLastVowel('o', "ue");
        break;
    case 4:
        if (StressedPerson(tense, person)) changeLastVowel('u', "ue");
        break;
    case 31:
        if (StressedPerson(tense, person)) changeLastVowel('o', {kUe, 2});
        break;
    case 33:
        if (StressedPerson(tense, person)) changeLastVowel('e', "ye");
        break;
    case 34:
        if (StressedPerson(tense, person)) changeLastVowel('o', "hue");
        break;
    case 7:
        if (RaisedForCode7(tense, person)) changeLastVowel('e', "i");
        break;
    case 35:
        if (RaisedForCodes35And36(tense, person)) changeLastVowel('e', "i");
        break;
    case 36:
        if (RaisedForCodes35And36(tense, person)) changeLastVowel('o', "u");
        break;
    case 9:
        if (StartsWithAny(ending, {'o', 'a', kAAcute, kOAcute})) changeLastLetter('c', "zc");
        break;
    case 25:
        if (StartsWithAny(ending, {'e', kEAcute})) changeLastLetter('c', "qu");
        break;
    case 27:
        // Before é too: averigüé, not averigué.
        if (stem.Size() > 2 && stem.At(stem.Size() - 2) == 'g' && stem.Back() == 'u' &&
            StartsWithAny(ending, {'e', kEAcute}))
            stem.Set(stem.Size() - 1, static_cast<char>(kUDiaeresis));
        break;
    case 28:
        if (StartsWithAny(ending, {'e', kEAcute})) changeLastLetter('z', "c");
        break;
    case 29:
        if (StartsWithAny(ending, {'a', 'o', kAAcute, kOAcute})) changeLastLetter('c', "z");
        break;
    case 30:
        if (StartsWithAny(ending, {'a', 'o', kAAcute, kOAcute})) changeLastLetter('g', "j");
        break;
    case 32:
        // The stressed persons only: envío, envíe, envía (tú), but enviemos, enviad.
        if (StressedPerson(tense, person)) {
            int at = lastVowel();
            if (at >= 0)
                stem.Set(static_cast<std::size_t>(at),
                         static_cast<char>(Accent(stem.At(static_cast<std::size_t>(at)))));
        }
        break;
    default:
        break; // 6, 8, 10 to 24 and 26 (21 of model 8 among them) change nothing
    }
}

} // namespace ov
