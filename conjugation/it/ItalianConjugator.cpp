/*
 * Conjugates Italian verbs from the selected verb's record and the built-in model tables. SetVerb
 * selects the record. Conjugate returns the verb itself for tense 1 and hands tenses 2 to 12 to
 * ConjugateFromModel. That method prefers whole words stored in the record; otherwise it cuts the
 * model's infinitive ending off the verb, lets StemChange adjust the stem once for each of the
 * model's three codes, and appends the ending-table row. A negative entryPos_ means no verb is
 * selected.
 */
#include "conjugation/it/ItalianConjugator.h"

#include "conjugation/MacRoman.h"
#include "conjugation/it/ItalianTables.h"

namespace ov {

namespace {

// The cells of codes 1 and 2: the persons whose stem carries the stress.
bool StressedStemCell(int tense, int person) {
    // Present (2) and present subjunctive (6) stress the stem in io, tu, lui/lei and loro. The
    // imperative (9) has no io, so it keeps only 2, 3 and 6.
    if (tense == 2 || tense == 6) return person == 1 || person == 2 || person == 3 || person == 6;
    if (tense == 9) return person == 2 || person == 3 || person == 6;
    return false;
}

// The cells where code 3 keeps the ending's own i from following the stem's final i.
bool DoubledICell(int tense, int person) {
    // Example with code 3 and stem "studi": present tu gives "stud" + "i" = "studi", and noi gives
    // "stud" + "iamo" = "studiamo".
    if (tense == 2) return person == 2 || person == 4;
    if (tense == 6) return true;
    if (tense == 9) return person == 3 || person == 4 || person == 6;
    return false;
}

} // namespace

void ItalianConjugator::DataFileName(TextBuffer& out) const {
    out.Assign("ITDATA.OVT");
}

int ItalianConjugator::SetVerb(std::string_view verb) {
    return SelectEntry(verb, record_);
}

int ItalianConjugator::TenseCount() const {
    return 9;
}

bool ItalianConjugator::HasLabelsIn(LanguageCode language) const {
    return language == kEnglish || language == kItalian;
}

void ItalianConjugator::TenseName(LanguageCode labelLanguage, int tense, TextBuffer& out) const {
    out.Clear();
    if (labelLanguage == kEnglish)
        out.Assign(italian::EnglishTenseLabel(tense));
    else if (labelLanguage == kItalian)
        out.Assign(italian::ItalianTenseLabel(tense));
}

int ItalianConjugator::PersonCount(int tense) const {
    // Tenses 10 to 12 have a single form; every other tense has six persons.
    return tense >= kPastParticiple && tense <= kGerund ? 1 : 6;
}

void ItalianConjugator::PersonLabel(int tense, int person, TextBuffer& out) const {
    out.Clear();
    if (tense >= kPastParticiple && tense <= kGerund) return;
    out.Assign(italian::PersonPronoun(person, tense == kImperative));
}

int ItalianConjugator::Conjugate(int tense, int person, TextBuffer& out) const {
    out.Clear();
    if (entryPos_ < 0) return kConjNoVerb;
    if (tense == 1) {
        out.Assign(Verb());
        return kConjOk;
    }
    if (tense >= 2 && tense <= kImperative) return ConjugateFromModel(tense, person, out);
    // The participles and the gerund always read person 1, whatever person the caller passes.
    if (tense >= kPastParticiple && tense <= kGerund) return ConjugateFromModel(tense, 1, out);
    // A tense outside 1 to 12 still reports success, with empty output.
    return kConjOk;
}

void ItalianConjugator::OtherForms(LanguageCode labelLanguage, TextBuffer& out) const {
    out.Clear();
    OutputText text;
    for (int tense = kPastParticiple; tense <= kGerund; ++tense) {
        TenseName(labelLanguage, tense, text);
        out.Append(text.View());
        out.Append("\n\t");
        Conjugate(tense, 1, text);
        out.Append(text.View());
        out.Append('\n');
    }
    RecordText auxiliary;
    GetField(record_.View(), kAuxiliaryTag, auxiliary);
    // A record without an auxiliary field gets no auxiliary line.
    if (auxiliary.Empty()) return;
    AuxLabel(labelLanguage, text);
    out.Append(text.View());
    out.Append(auxiliary.View());
    out.Append('\n');
}

void ItalianConjugator::AuxLabel(LanguageCode labelLanguage, TextBuffer& out) const {
    out.Clear();
    if (labelLanguage == kEnglish || labelLanguage == kItalian) out.Assign("aux: ");
}

void ItalianConjugator::FindModel(int model, std::string_view& ending, int& code1, int& code2,
                                  int& code3) const {
    ending = {};
    code1 = code2 = code3 = 0;
    const ModelRow<3>* row = FindModelRow(italian::Models(), model);
    if (!row) return;
    ending = row->ending.View();
    code1 = row->codes[0];
    code2 = row->codes[1];
    code3 = row->codes[2];
}

int ItalianConjugator::ConjugateFromModel(int tense, int person, TextBuffer& out) const {
    out.Clear();
    if (entryPos_ < 0) return kConjNoVerb;
    const std::string_view record = record_.View();
    RecordText field;
    GetField(record, kModelTag, field);
    const int model = field.At(0);

    // The record's whole words come before the model.
    auto hasTag = [&](unsigned char tag) { return FindChar(record, tag) >= 0; };
    // Record overrides are checked first. Field 208 replaces the past participle, and fields 201
    // to 206 replace the passato remoto of persons 1 to 6, each only where the field is present.
    if (tense == kPastParticiple && hasTag(kParticipleTag)) {
        GetField(record, kParticipleTag, out);
        return kConjOk;
    }
    if (tense == kPreterite && person >= 1 && person <= 6) {
        const auto tag = static_cast<unsigned char>(kFirstPreteriteTag + person - 1);
        if (hasTag(tag)) {
            GetField(record, tag, out);
            return kConjOk;
        }
    }

    const EndingRow* row = italian::Endings().Find(model, tense, person);
    // A missing row, an unknown model or a verb shorter than the model ending each leave the
    // output empty but still return kConjOk.
    if (!row) return kConjOk;
    std::string_view modelEnding;
    int codes[3];
    FindModel(model, modelEnding, codes[0], codes[1], codes[2]);
    if (modelEnding.empty()) return kConjOk;
    const std::string_view verb = Verb();
    if (verb.size() < modelEnding.size()) return kConjOk;
    // Example: "parlare" less the ending "are" gives the stem "parl", and present person 1 gives
    // "parl" + "o" = "parlo".
    VerbText stem(verb.substr(0, verb.size() - modelEnding.size()));
    // The three codes are applied in table order. Code 0, and any code without a case, leaves the
    // stem as it is.
    for (int code : codes)
        StemChange(code, tense, person, stem, row->ending);
    // An empty ending marks a form that does not exist, so "-" is shown instead of the bare stem.
    if (row->ending.empty()) {
        out.Assign("-");
        return kConjOk;
    }
    out.Assign(stem.View());
    out.Append(row->ending);
    return kConjOk;
}

unsigned char ItalianConjugator::Accent(unsigned char vowel) const {
    return WithAcute(vowel);
}

void ItalianConjugator::StemChange(int code, int tense, int person, TextBuffer& stem,
                                   std::string_view ending) const {
    switch (code) {
    case 1:
    case 2: {
        if (!StressedStemCell(tense, person)) return;
        std::size_t i = stem.Size();
        // This finds the stem's last vowel. With code 1, uscire's stem "u" becomes "e", giving
        // "esco". With code 2, sedere's stem "sed" gets an i before its e, giving "sied" + "o" =
        // "siedo".
        while (i > 0 && !IsVowel(stem.At(i - 1)))
            --i;
        if (i == 0) return;
        const unsigned char vowel = stem.At(i - 1);
        if (code == 1 && vowel == 'u') stem.Set(i - 1, 'e');
        if (code == 2 && vowel == 'e') stem.Insert(i - 1, "i");
        return;
    }
    case 3: {
        // Only a final i: arriv- keeps its i. After c or g the i only marks the soft
        // sound, which an ending in e gives by itself (mangerò; studierò keeps it).
        if (stem.Back() != 'i') return;
        const unsigned char before = stem.Size() >= 2 ? stem.At(stem.Size() - 2) : 0;
        const bool soft = before == 'c' || before == 'g';
        // Example: mangiare has the stem "mangi". Before the future ending "erò" the soft g drops
        // the i, giving "mangerò".
        if (DoubledICell(tense, person) || (soft && !ending.empty() && ending[0] == 'e'))
            stem.Truncate(stem.Size() - 1);
        return;
    }
    default:
        return;
    }
}

} // namespace ov
