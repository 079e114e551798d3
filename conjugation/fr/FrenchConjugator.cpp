#include "conjugation/fr/FrenchConjugator.h"

#include "conjugation/MacRoman.h"
#include "conjugation/fr/FrenchTables.h"

namespace ov {

namespace {

constexpr unsigned char kModelTag = 202;

// Internal (Mac OS Roman) letters the variant rules write or look for.
constexpr char kCCedilla = '\x8D';    // ç
constexpr char kEAcute = '\x8E';      // é
constexpr char kEGrave = '\x8F';      // è
constexpr char kACircumflex = '\x89'; // â

using Label = TableText<24>;

// clang-format off
constexpr Label kEnglishTenses[] = {
    "Infinitive", "Present", "Imperfect", "Future", "Preterite",
    "Present Subjunctive", "Imperfect Subjunctive", "Conditional", "Imperative",
    "Present participle", "Past participle",
};
constexpr Label kFrenchTenses[] = {
    "Infinitif", "Présent", "Imparfait", "Futur", "Passé simple",
    "Subjonctif présent", "Subjonctif imparfait", "Conditionnel", "Impératif",
    "Participe présent", "Participe passé",
};
constexpr Label kPersons[] = {"je", "tu", "il/elle", "nous", "vous", "ils/elles"};
constexpr Label kImperativePersons[] = {"2nd pers sing", "1st pers Plur", "2nd pers Plur"};
// clang-format on

constexpr int kLastTense = 11;

// Persons whose ending is mute: je, tu, il, ils.
bool MuteEnding(int person) {
    return person == 1 || person == 2 || person == 3 || person == 6;
}

// Present and present subjunctive with a mute ending, and the imperative's tu.
bool MuteForm(int tense, int person) {
    return ((tense == 2 || tense == 6) && MuteEnding(person)) || (tense == 9 && person == 2);
}

// A stem ending in c before an ending in a, â or o: the c is written ç.
bool BeforeAOrO(const TextBuffer& stem, std::string_view ending) {
    const char next = ending.empty() ? '\0' : ending[0];
    return stem.Back() == 'c' && (next == 'a' || next == 'o' || next == kACircumflex);
}

// The future and the conditional: their ending "er..." is mute in every person.
bool FutureOrConditional(int tense) {
    return tense == 4 || tense == 8;
}

} // namespace

void FrenchConjugator::DataFileName(TextBuffer& out) const {
    out.Assign("FRDATA.OVT");
}

int FrenchConjugator::SetVerb(std::string_view verb) {
    return SelectEntry(verb, record_);
}

int FrenchConjugator::TenseCount() const {
    return 9;
}

bool FrenchConjugator::HasLabelsIn(LanguageCode language) const {
    return language == kEnglish || language == kFrench;
}

void FrenchConjugator::TenseName(LanguageCode labelLanguage, int tense, TextBuffer& out) const {
    if (tense < 1 || tense > kLastTense) return;
    const Label& label =
        labelLanguage == kEnglish ? kEnglishTenses[tense - 1] : kFrenchTenses[tense - 1];
    out.Assign(label.View());
}

int FrenchConjugator::PersonCount(int tense) const {
    if (tense == 9) return 3;
    if (tense == 10 || tense == 11) return 1;
    return 6;
}

void FrenchConjugator::PersonLabel(int tense, int person, TextBuffer& out) const {
    if (tense >= 1 && tense <= 8 && person >= 1 && person <= 6)
        out.Assign(kPersons[person - 1].View());
    else if (tense == 9 && person >= 1 && person <= 3)
        out.Assign(kImperativePersons[person - 1].View());
    else if ((tense == 10 || tense == 11) && person == 1)
        out.Clear();
}

int FrenchConjugator::Conjugate(int tense, int person, TextBuffer& out) const {
    out.Clear();
    if (entryPos_ == -1) return kConjNoVerb;
    if (tense == 1) {
        out.Assign(Verb());
        return kConjOk;
    }
    if (tense >= 2 && tense <= 8) return ConjugateFromModel(tense, person, out);
    if (tense == 9) {
        // The imperative shows tu, nous and vous.
        constexpr int kTablePerson[] = {2, 4, 5};
        if (person < 1 || person > 3) return kConjOk;
        return ConjugateFromModel(9, kTablePerson[person - 1], out);
    }
    if (tense == 10 || tense == 11) return ConjugateFromModel(tense, 1, out);
    return kConjOk;
}

void FrenchConjugator::OtherForms(LanguageCode labelLanguage, TextBuffer& out) const {
    out.Clear();
    OutputText part;
    for (int tense : {10, 11}) {
        part.Clear();
        TenseName(labelLanguage, tense, part);
        out.Append(part.View());
        out.Append("\n\t");
        Conjugate(tense, 1, part);
        out.Append(part.View());
        out.Append("\n");
    }
}

void FrenchConjugator::FindModel(int model, TextBuffer& ending, int& variant) const {
    ending.Clear();
    variant = 0;
    if (const ModelRow<1>* row = FindModelRow<1>(french::ModelTable(), model)) {
        ending.Assign(row->ending.View());
        variant = row->codes[0];
    }
}

int FrenchConjugator::ConjugateFromModel(int tense, int person, TextBuffer& out) const {
    out.Clear();
    if (entryPos_ == -1) return kConjNoVerb;
    RecordText field;
    GetField(record_.View(), kModelTag, field);
    const int model = field.At(0);
    const EndingRow* row = french::EndingTable().Find(model, tense, person);
    if (!row) return kConjOk;

    VerbText modelEnding;
    int variant = 0;
    FindModel(model, modelEnding, variant);
    VerbText stem;
    if (!modelEnding.Empty()) stem.Assign(Verb());
    if (stem.Size() < modelEnding.Size()) return kConjOk;
    stem.Truncate(stem.Size() - modelEnding.Size());
    ApplyVariant(variant, tense, person, row->ending, stem);

    const std::string_view ending = row->ending;
    if (!ending.empty() && ending[0] == '0') {
        out.Assign("-");
        return kConjOk;
    }
    out.Assign(stem.View());
    out.Append(ending);
    return kConjOk;
}

void FrenchConjugator::ApplyVariant(int variant, int tense, int person, std::string_view ending,
                                    TextBuffer& stem) const {
    if (stem.Empty()) return;
    const std::size_t last = stem.Size() - 1;
    // The last e (or é) of the stem, scanning from its end.
    auto lastOf = [&](char letter) -> std::size_t {
        for (std::size_t i = stem.Size(); i-- > 0;)
            if (stem.At(i) == static_cast<unsigned char>(letter)) return i;
        return std::string_view::npos;
    };
    switch (variant) {
    case 1: // placer: c before a, â or o becomes ç (plaçons, plaçâmes, plaçât)
        if (BeforeAOrO(stem, ending)) stem.Set(last, kCCedilla);
        break;
    case 2: // peser: pèse, pèserons; dépecer: dépèce, dépeçons
    case 5: // modeler: modèle, modèlerons
        if (MuteForm(tense, person) || FutureOrConditional(tense)) {
            if (std::size_t at = lastOf('e'); at != std::string_view::npos) stem.Set(at, kEGrave);
        }
        if (variant == 2 && BeforeAOrO(stem, ending)) stem.Set(last, kCCedilla);
        break;
    case 3: // céder: cède; the future keeps é (the table gives the è spelling beside it)
        if (MuteForm(tense, person)) {
            if (std::size_t at = lastOf(kEAcute); at != std::string_view::npos)
                stem.Set(at, kEGrave);
        }
        break;
    case 4: // jeter: jette, jetterons
        if (MuteForm(tense, person) || FutureOrConditional(tense)) {
            for (std::size_t i = stem.Size(); i-- > 0;) {
                if (IsVowel(stem.At(i))) continue;
                const char consonant = static_cast<char>(stem.At(i));
                stem.Insert(i + 1, std::string_view(&consonant, 1));
                break;
            }
        }
        break;
    case 6: // broyer: broie, broierons
        if ((MuteForm(tense, person) || FutureOrConditional(tense)) && stem.At(last) == 'y')
            stem.Set(last, 'i');
        break;
    default:
        break;
    }
}

} // namespace ov
