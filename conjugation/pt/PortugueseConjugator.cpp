#include "conjugation/pt/PortugueseConjugator.h"

#include "conjugation/MacRoman.h"
#include "conjugation/pt/PortugueseTables.h"

#include <initializer_list>

namespace ov {

namespace {

constexpr unsigned char kModelTag = 200;
constexpr int kTenseCount = 12;
constexpr int kLastTense = 14;
constexpr int kSubjunctive = 7;
constexpr int kImperative = 11;
constexpr int kGerund = 13;
constexpr int kParticiple = 14;

using Label = TableText<32>;

// clang-format off
constexpr Label kEnglishTenses[kLastTense + 1] = {
    "", "Infinitive", "Present", "Imperfect", "Future", "Preterite", "Pluperfect I",
    "Present Subjunctive", "Imperfect Subjunctive", "Future Subjunctive", "Conditional",
    "Imperative", "P.P. Infinitive", "Gerund", "Past Participle",
};
// Tense 1 was the English word among the Portuguese labels.
constexpr Label kPortugueseTenses[kLastTense + 1] = {
    "", "Infinitivo", "Presente", "Pretérito imperfeito", "Futuro", "Pretérito perfeito",
    "Pret. mais-que-perfeito", "Presente do subjuntivo", "Pret. imp. do subjuntivo",
    "Futuro do subjuntivo", "Futuro do pretérito", "Imperativo", "Infinitivo pessoal",
    "Gerúndio", "Particípio passado",
};
constexpr Label kPersons[6] = {"eu", "tu", "ele", "nós", "vós", "eles"};
constexpr Label kImperativePersons[6] = {"(eu)", "(tu)", "(ele)", "(nós)", "(vós)", "(eles)"};
// clang-format on

// The legend of the Brazilian variants, after the other forms whatever the verb.
constexpr std::string_view kLegend = "\nBr = brasileiro\n";

// Internal (Mac OS Roman) bytes of the accented vowels.
constexpr unsigned char kAAcute = WithAcute('a');
constexpr unsigned char kEAcute = WithAcute('e');
constexpr unsigned char kIAcute = WithAcute('i');
constexpr unsigned char kOAcute = WithAcute('o');
constexpr unsigned char kUAcute = WithAcute('u');

bool InPersons(int person, std::initializer_list<int> persons) {
    for (int p : persons)
        if (p == person) return true;
    return false;
}

// The persons whose stem is stressed: the present and present subjunctive of eu, tu, ele
// and eles, and the imperative of tu, ele and eles (codes 1 and 4).
bool StressedPerson(int tense, int person) {
    return ((tense == 2 || tense == kSubjunctive) && InPersons(person, {1, 2, 3, 6})) ||
           (tense == kImperative && InPersons(person, {2, 3, 6}));
}

// The forms built on the stem of the present's first person: that person, the whole
// present subjunctive and the imperative persons taken from it (ele, nós, eles) (codes 2
// and 5: sinto, sinta, sintamos; durmo, durma, durmamos).
bool FirstPersonStem(int tense, int person) {
    return (tense == 2 && person == 1) || tense == kSubjunctive ||
           (tense == kImperative && InPersons(person, {3, 4, 6}));
}

bool StartsWithAOrO(std::string_view ending) {
    return !ending.empty() && (ending.front() == 'a' || ending.front() == 'o');
}

} // namespace

void PortugueseConjugator::DataFileName(TextBuffer& out) const {
    out.Assign("PODATA.OVT");
}

int PortugueseConjugator::SetVerb(std::string_view verb) {
    return SelectEntry(verb, record_);
}

int PortugueseConjugator::TenseCount() const {
    return kTenseCount;
}

bool PortugueseConjugator::HasLabelsIn(LanguageCode language) const {
    return language == kEnglish || language == kPortuguese;
}

void PortugueseConjugator::TenseName(LanguageCode labelLanguage, int tense, TextBuffer& out) const {
    out.Clear();
    if (tense < 1 || tense > kLastTense) return;
    if (labelLanguage == kEnglish)
        out.Assign(kEnglishTenses[tense].View());
    else if (labelLanguage == kPortuguese)
        out.Assign(kPortugueseTenses[tense].View());
}

int PortugueseConjugator::PersonCount(int tense) const {
    return tense == kGerund || tense == kParticiple ? 1 : 6;
}

void PortugueseConjugator::PersonLabel(int tense, int person, TextBuffer& out) const {
    if (tense == kGerund || tense == kParticiple) {
        out.Clear();
        return;
    }
    if (person < 1 || person > 6) return;
    const Label* labels = tense == kImperative ? kImperativePersons : kPersons;
    out.Assign(labels[person - 1].View());
}

int PortugueseConjugator::Conjugate(int tense, int person, TextBuffer& out) const {
    out.Clear();
    if (EntryPos() < 0) return kConjNoVerb;
    if (tense == 1) {
        out.Assign(Verb());
        return kConjOk;
    }
    if (tense >= 2 && tense <= 12) return ConjugateFromModel(tense, person, out);
    if (tense == kGerund || tense == kParticiple) return ConjugateFromModel(tense, 1, out);
    return kConjOk;
}

void PortugueseConjugator::OtherForms(LanguageCode labelLanguage, TextBuffer& out) const {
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
    out.Append(kLegend);
}

void PortugueseConjugator::FindModel(int model, std::string_view& ending, int& code1, int& code2,
                                     int& code3) const {
    ending = {};
    code1 = code2 = code3 = 0;
    const PortugueseModel* row = FindModelRow(PortugueseModels(), model);
    if (!row) return;
    ending = row->ending.View();
    code1 = row->codes[0];
    code2 = row->codes[1];
    code3 = row->codes[2];
}

int PortugueseConjugator::ConjugateFromModel(int tense, int person, TextBuffer& out) const {
    out.Clear();
    if (EntryPos() < 0) return kConjNoVerb;
    RecordText field;
    GetField(record_.View(), kModelTag, field);
    const int model = field.At(0);
    const EndingRow* row = PortugueseEndings().Find(model, tense, person);
    if (!row) return kConjOk;

    std::string_view modelEnding;
    int codes[3];
    FindModel(model, modelEnding, codes[0], codes[1], codes[2]);
    if (modelEnding.empty() || modelEnding.size() > Verb().size()) return kConjOk;
    if (row->ending == "-") {
        out.Assign("-");
        return kConjOk;
    }
    OutputText stem(Verb().substr(0, Verb().size() - modelEnding.size()));
    for (int code : codes)
        if (code != 0) StemChange(code, tense, person, stem, row->ending);
    out.Assign(stem.View());
    out.Append(row->ending);
    return kConjOk;
}

unsigned char PortugueseConjugator::Accent(unsigned char vowel) const {
    return WithAcute(vowel);
}

void PortugueseConjugator::StemChange(int code, int tense, int person, TextBuffer& stem,
                                      std::string_view ending) const {
    // The last vowel: the first one found from the end of the stem.
    auto lastVowel = [&]() -> std::size_t {
        for (std::size_t i = stem.Size(); i-- > 0;)
            if (IsVowel(stem.At(i))) return i;
        return std::string_view::npos;
    };
    // The last vowel that is this letter, passing over the other vowels.
    auto lastOf = [&](unsigned char letter) -> std::size_t {
        for (std::size_t i = stem.Size(); i-- > 0;)
            if (stem.At(i) == letter && IsVowel(stem.At(i))) return i;
        return std::string_view::npos;
    };
    auto change = [&](std::size_t at, unsigned char to) {
        if (at != std::string_view::npos) stem.Set(at, static_cast<char>(to));
    };

    switch (code) {
    case 1: // an accent on the stressed stem vowel
        if (StressedPerson(tense, person)) {
            std::size_t at = lastVowel();
            if (at != std::string_view::npos) change(at, Accent(stem.At(at)));
        }
        break;
    case 2: // sentir: sinto, sinta
        if (FirstPersonStem(tense, person)) change(lastOf('e'), 'i');
        break;
    case 3: // convergir: convirjo, convirja. The g becomes j before a or o, in any tense.
        if (stem.Size() > 2 && stem.Back() == 'g' && StartsWithAOrO(ending))
            stem.Set(stem.Size() - 1, 'j');
        break;
    case 4: // e → i wherever the stem is stressed
        if (StressedPerson(tense, person)) change(lastOf('e'), 'i');
        break;
    case 5: // dormir: durmo, durma, durmamos
        if (FirstPersonStem(tense, person)) change(lastOf('o'), 'u');
        break;
    case 6: // subir: sobes, sobe, sobem
        if ((tense == 2 && InPersons(person, {2, 3, 6})) || (tense == kImperative && person == 2))
            change(lastOf('u'), 'o');
        break;
    default:
        break; // other codes change nothing
    }
}

} // namespace ov
