/*
 * Conjugates German verbs from the record of the selected data-file entry. SetVerb selects the
 * entry, takes the file's key as verb_, builds fullVerb_ from it and then cuts verb_ to the base
 * verb after the last split mark. Conjugate dispatches by tense: the simple tenses and the present
 * participle go through GermanForm, which joins a stem chosen from the model row or the record
 * with an ending from the ending table, applies the model's rule codes and adds separable
 * particles. Future and conditional put an auxiliary before the full verb, and the past participle
 * is a stored field. The form methods give empty output while entryPos_ is -1.
 */
#include "conjugation/de/GermanConjugator.h"

#include "conjugation/MacRoman.h"
#include "conjugation/de/GermanTables.h"

namespace ov {

namespace {

// Tags of the record's fields, each 200 or more as record tags must be.
constexpr unsigned char kModelTag = 200;
constexpr unsigned char kPrefixTag = 201;
constexpr unsigned char kTrailingTag = 202;
constexpr unsigned char kPreteriteTag = 205;
constexpr unsigned char kParticipleTag = 206;
constexpr unsigned char kSubjunctiveTag = 207;

// Internal (Mac OS Roman) bytes.
constexpr unsigned char kBullet = 0xA5;  // •
constexpr unsigned char kOrdinal = 0xBC; // º
constexpr unsigned char kSharpS = 0xA7;  // ß
constexpr unsigned char kAUmlaut = 0x8A; // ä
constexpr unsigned char kUUmlaut = 0x9F; // ü

using Label = TableText<32>;

// clang-format off
// Tense 5 heads the forms of the preterite stem (finge, hätte): "Present Subjunctive (II)"
// and "Konjunktiv Perfekt (II)" named another tense. "Indicativ" and "Partzip" were
// misspelt.
constexpr Label kEnglishTenses[] = {
    "Infinitive", "Present", "Preterite", "Present Subjunctive", "Past Subjunctive (II)",
    "Futur (I)", "Konditional Präsens", "Present participle", "Past participle",
    "Perfekt", "Plusquamperfekt", "Futur (II)", "Konjunktiv Präteritum (I)",
    "Konjunktiv Plusquamperfekt (II)", "Konditional Perfekt", "Imperative",
};
constexpr Label kGermanTenses[] = {
    "Infinitiv", "Indikativ Präsens", "Präteritum", "Konjunktiv Präsens",
    "Konjunktiv Präteritum (II)", "Futur (I)", "Konditional Präsens", "Partizip Präsens",
    "Partizip Perfekt", "Perfekt", "Plusquamperfekt", "Futur (II)",
    "Konjunktiv Präteritum (I)", "Konjunktiv Plusquamperfekt (II)", "Konditional Perfekt",
    "Imperativ",
};
// The persons in the order of person numbers 1-7.
constexpr Label kPersons[] = {"ich", "du", "er, sie, es", "wir", "ihr", "Sie", "sie"};
// The auxiliaries by person: werden forms tense 6 (Futur I), and kWuerde below forms tense 7
// (Konditional Präsens).
constexpr Label kWerden[] = {"werde", "wirst", "wird", "werden", "werdet", "werden", "werden"};
constexpr Label kWuerde[] = {"würde", "würdest", "würde", "würden", "würdet", "würden", "würden"};
// clang-format on

constexpr int kLastTense = 16;
constexpr int kPersonCount = 7;

// The marks a key may hold. CompareKeys skips all of them, and SetVerb drops all but the space
// from the full verb.
bool IsMark(unsigned char c) {
    return c == ' ' || c == '+' || c == kBullet || c == kOrdinal;
}

// A mark that ends a separable part: the base verb follows the last one.
bool IsSplitMark(unsigned char c) {
    return c == ' ' || c == kBullet || c == kOrdinal;
}

// Keys may carry a zero byte before their end; only the part before it counts.
std::string_view UpToZero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

bool StartsWith(const TextBuffer& text, char c) {
    return !text.Empty() && text.At(0) == static_cast<unsigned char>(c);
}

// Copies text when it fits; otherwise out stays empty (a field longer than the buffer
// gives no form rather than a cut one).
void AssignWhole(TextBuffer& out, std::string_view text) {
    out.Clear();
    if (text.size() <= out.Capacity()) out.Assign(text);
}

bool EndsInSibilant(unsigned char c) {
    return c == 's' || c == 'z' || c == 'x' || c == kSharpS;
}

} // namespace

void GermanConjugator::DataFileName(TextBuffer& out) const {
    out.Assign("DEDATA.OVT");
}

int GermanConjugator::SetVerb(std::string_view verb) {
    int result = SelectEntry(verb, record_);
    if (result == kConjOk) {
        // The key as the file writes it, marks and all, replaces the typed verb.
        VerbText key;
        // A failed or empty read keeps the typed verb, and the selection's result is returned
        // either way.
        if (ReadString(Image(), entryPos_, &key, kVerbSize) >= 0 && !key.Empty())
            verb_.Assign(key.View());
    }
    // The full verb keeps its spaces: they part the words of "Rad fahren".
    fullVerb_.Clear();
    for (char c : verb_.View()) {
        auto b = static_cast<unsigned char>(c);
        // Plus signs and the two punctuation marks are dropped, but spaces stay: key "an+fangen"
        // gives "anfangen".
        if (b != ' ' && IsMark(b)) continue;
        fullVerb_.Append(c);
    }
    // Runs last, after fullVerb_ has been built from the whole key, because it replaces verb_ with
    // the base verb.
    SplitBaseVerb();
    return result;
}

int GermanConjugator::TenseCount() const {
    return 7;
}

bool GermanConjugator::HasLabelsIn(LanguageCode language) const {
    return language == kEnglish || language == kGerman;
}

void GermanConjugator::TenseName(LanguageCode labelLanguage, int tense, TextBuffer& out) const {
    // Labels cover tenses 1-16; outside that range out is left as it was, not cleared.
    if (tense < 1 || tense > kLastTense) return;
    const Label& label =
        labelLanguage == kEnglish ? kEnglishTenses[tense - 1] : kGermanTenses[tense - 1];
    out.Assign(label.View());
}

int GermanConjugator::PersonCount(int tense) const {
    // The participles, tenses 8 and 9, have one form each.
    return tense == 8 || tense == 9 ? 1 : kPersonCount;
}

void GermanConjugator::PersonLabel(int tense, int person, TextBuffer& out) const {
    out.Clear();
    // Tense 8 gets no person label; tense 9 still gets the label of the person number given.
    if (tense == 8 || person < 1 || person > kPersonCount) return;
    out.Assign(kPersons[person - 1].View());
}

int GermanConjugator::Conjugate(int tense, int person, TextBuffer& out) const {
    out.Clear();
    if (entryPos_ == -1) return kConjNoVerb;
    switch (tense) {
    case 1: {
        // The base verb; a "+" is a mark of the key, not a letter.
        VerbText base;
        StripMarks(Verb(), base);
        AssignWhole(out, base.View());
        return kConjOk;
    }
    case 2:
    case 3:
    case 4:
    case 5:
        // A person outside 1-7 gives an empty form but still kConjOk.
        if (person < 1 || person > kPersonCount) return kConjOk;
        return GermanForm(tense, person, out);
    case 6:
        FutureForm(person, out);
        return kConjOk;
    case 7:
        ConditionalForm(person, out);
        return kConjOk;
    case 8:
        // The present participle is looked up in the ending table as person 1.
        return GermanForm(8, 1, out);
    case 9:
        PastParticiple(person, out);
        return kConjOk;
    // Any tense outside 1-9 gives an empty form with kConjOk.
    default:
        return kConjOk;
    }
}

void GermanConjugator::OtherForms(LanguageCode labelLanguage, TextBuffer& out) const {
    out.Clear();
    OutputText part;
    // Each participle is written as its label, a newline and tab, its form, then a newline.
    for (int tense : {8, 9}) {
        part.Clear();
        TenseName(labelLanguage, tense, part);
        out.Append(part.View());
        out.Append("\n\t");
        Conjugate(tense, 1, part);
        out.Append(part.View());
        out.Append("\n");
    }
}

int GermanConjugator::CompareKeys(std::string_view a, std::string_view b) const {
    // As StripMarks on both sides, then a plain comparison, without copying: the search
    // compares the typed verb with every key of the file.
    a = UpToZero(a);
    b = UpToZero(b);
    std::size_t i = 0;
    std::size_t j = 0;
    bool anyA = false;
    bool anyB = false;
    for (;;) {
        while (i < a.size() && IsMark(static_cast<unsigned char>(a[i])))
            ++i;
        while (j < b.size() && IsMark(static_cast<unsigned char>(b[j])))
            ++j;
        // Stops as soon as either side runs out of letters; a side with letters left then sorts
        // after the other.
        if (i == a.size() || j == b.size()) break;
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        if (ca != cb) return ca < cb ? -1 : 1;
        anyA = anyB = true;
        ++i;
        ++j;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    // Nothing but marks is no verb.
    if (!anyA || !anyB) return 1;
    return 0;
}

void GermanConjugator::FindModel(int model, TextBuffer& present, TextBuffer& preterite,
                                 TextBuffer& subjunctiveI, TextBuffer& subjunctiveII, int& code1,
                                 int& code2, int& code3, int& code4) const {
    present.Clear();
    preterite.Clear();
    subjunctiveI.Clear();
    subjunctiveII.Clear();
    // Outputs are reset first, so an unknown model leaves empty stems and zero codes.
    code1 = code2 = code3 = code4 = 0;
    const german::ModelRow* row = german::FindModelRow(model);
    if (!row) return;
    present.Assign(row->present.View());
    preterite.Assign(row->preterite.View());
    subjunctiveI.Assign(row->subjunctiveI.View());
    subjunctiveII.Assign(row->subjunctiveII.View());
    code1 = row->codes[0];
    code2 = row->codes[1];
    code3 = row->codes[2];
    code4 = row->codes[3];
}

int GermanConjugator::GermanForm(int tense, int person, TextBuffer& out) const {
    out.Clear();
    if (entryPos_ == -1) return kConjNoVerb;
    RecordText field;
    GetField(record_.View(), kModelTag, field);
    // The model number is the first data byte of the model field. A missing field gives 0, which
    // Find rejects, so the form stays empty.
    const int model = field.At(0);
    const EndingRow* row = german::EndingTable().Find(model, tense, person);
    if (!row) return kConjOk;

    VerbText present, preterite, subjunctiveI, subjunctiveII;
    int codes[4] = {};
    FindModel(model, present, preterite, subjunctiveI, subjunctiveII, codes[0], codes[1], codes[2],
              codes[3]);

    // The stem rule of the tense: a whole stem from the record or a "-N" rule.
    RecordText rule(present.View());
    // A preterite stem stored in the record wins over the model's; a text starting with '0' counts
    // as none.
    auto preteriteChoice = [&]() {
        RecordText stored;
        GetField(record_.View(), kPreteriteTag, stored);
        if (!stored.Empty() && !StartsWith(stored, '0'))
            rule.Assign(stored.View());
        else if (!preterite.Empty() && !StartsWith(preterite, '0'))
            rule.Assign(preterite.View());
    };
    // Tense 2 and the participle keep the model's present rule. Tenses 3-5 pick their own rule and
    // fall back to the present one.
    switch (tense) {
    case 3:
        preteriteChoice();
        break;
    case 4:
        if (!subjunctiveI.Empty() && !StartsWith(subjunctiveI, '0'))
            rule.Assign(subjunctiveI.View());
        break;
    case 5: {
        RecordText stored;
        GetField(record_.View(), kSubjunctiveTag, stored);
        // A stored subjunctive starting with '0' or '4' is passed over. A model subjunctive
        // starting with '4' then takes the preterite choice instead of a stem of its own.
        if (!stored.Empty() && !StartsWith(stored, '0') && !StartsWith(stored, '4'))
            rule.Assign(stored.View());
        else if (StartsWith(subjunctiveII, '4'))
            preteriteChoice();
        else if (!subjunctiveII.Empty() && !StartsWith(subjunctiveII, '0'))
            rule.Assign(subjunctiveII.View());
        break;
    }
    default:
        break;
    }

    VerbText stem;
    OutputText ending(row->ending);
    // Whole stems apply the first three codes; a '-' rule applies all four.
    int codeCount = 3;
    if (StartsWith(rule, '-')) {
        StripMarks(Verb(), stem);
        // A '-' rule cuts as many bytes from the verb as follow the '-'. With rule "-en", the cut
        // is 2, so "singen" becomes "sing".
        const std::size_t cut = rule.Size() - 1;
        // A verb shorter than the cut gives no form.
        if (stem.Size() < cut) return kConjOk;
        stem.Truncate(stem.Size() - cut);
        codeCount = 4;
    } else {
        // A whole stem longer than the verb buffer is no stem.
        if (rule.Size() >= kVerbSize) return kConjOk;
        stem.Assign(rule.View());
    }
    bool stemChanged = false;
    // Codes run in order, and stemChanged carries to later codes whether an earlier one altered
    // the stem. Code 4 reads it, so that a stem changed from halt to hält gives er hält with no e.
    for (int i = 0; i < codeCount; ++i) {
        if (codes[i] == 0) continue;
        const VerbText before(stem.View());
        ApplyRuleCode(codes[i], tense, person, stem, ending, stemChanged);
        if (stem.View() != before.View()) stemChanged = true;
    }

    // An ending starting with '0' marks a form that does not exist; it shows as "-".
    if (StartsWith(ending, '0')) {
        out.Assign("-");
        return kConjOk;
    }
    OutputText form(stem.View());
    form.Append(ending.View());
    AddParticles(form, tense, person);
    AssignWhole(out, form.View());
    return kConjOk;
}

void GermanConjugator::ApplyRuleCode(int code, int tense, int person, TextBuffer& stem,
                                     TextBuffer& ending, bool stemChanged) const {
    // Codes 1, 2, 5 and 6 change the vowel only for du and er, sie, es of the present.
    const bool singularPresent = tense == 2 && (person == 2 || person == 3);
    auto lastVowel = [&]() -> std::size_t {
        for (std::size_t i = stem.Size(); i-- > 0;)
            if (IsVowel(stem.At(i))) return i;
        return std::string_view::npos;
    };
    const unsigned char last = stem.Back();
    switch (code) {
    case 1: // seh → sieh
    case 2: // geb → gib
        if (singularPresent) {
            const std::size_t at = lastVowel();
            // Only an e as the last vowel is raised, so geb becomes gib; code 1 then inserts an e
            // after the i, so seh becomes sieh.
            if (at == std::string_view::npos || stem.At(at) != 'e') break;
            stem.Set(at, 'i');
            if (code == 1) stem.Insert(at + 1, "e");
        }
        break;
    case 3: // the preterite: lasest, fandet, schrien
        if (tense != 3 || stem.Empty()) break;
        // ß as well as s and z: aßest, not aßst.
        if ((last == 's' || last == 'z' || last == kSharpS) && person == 2) ending.Assign("est");
        if ((last == 't' || last == 'd') && person == 5) ending.Assign("et");
        if (last == 'e' && (person == 4 || person == 6 || person == 7)) ending.Assign("n");
        break;
    case 4: // the present: reist, arbeitest, arbeitet; hältst, hält
        if (tense != 2 || stem.Empty()) break;
        if (EndsInSibilant(last) && person == 2) {
            // The s of -st merges with the stem's: du reist, du sitzt, du beißt.
            ending.Assign("t");
        } else if (last == 't' || last == 'd') {
            // The stem was changed by an earlier code, as halt becoming hält by code 5: du hältst
            // keeps the plain ending.
            if (stemChanged && (person == 2 || person == 3)) {
                // After a vowel change no e comes in, and a t takes no second t.
                if (person == 3 && last == 't' && ending.View() == "t") ending.Clear();
            } else if (person == 2) {
                ending.Assign("est");
            } else if (person == 3 || person == 5) {
                ending.Assign("et");
            }
        }
        break;
    case 5: // fahr → fähr
        if (singularPresent && !stem.Empty()) {
            const std::size_t at = lastVowel();
            if (at != std::string_view::npos) stem.Set(at, static_cast<char>(Umlaut(stem.At(at))));
        }
        break;
    case 6: // lauf → läuf
        if (singularPresent && !stem.Empty()) {
            // Scans from the end for the last pair of adjacent vowels. Only an au there is
            // umlauted; any other pair ends the scan with the stem unchanged.
            for (std::size_t i = stem.Size(); i-- > 1;) {
                if (!IsVowel(stem.At(i)) || !IsVowel(stem.At(i - 1))) continue;
                if (stem.At(i - 1) == 'a' && stem.At(i) == 'u')
                    stem.Set(i - 1, static_cast<char>(Umlaut('a')));
                break;
            }
        }
        break;
    case 7: // a final ß of the preterite stem before an ending in e
        if (tense == 3 && (person == 2 || person == 4 || person == 6 || person == 7) &&
            last == kSharpS) {
            // The final ß is replaced by ss: stem aß becomes ass for persons 2, 4, 6 and 7.
            stem.Truncate(stem.Size() - 1);
            stem.Append("ss");
        }
        break;
    case 8: // the last ss of the present stem as ß
        if (tense == 2 && (person == 1 || person == 4 || person == 6 || person == 7)) {
            // The first s of the pair is erased and the second becomes ß: muss becomes muß for
            // persons 1, 4, 6 and 7.
            const std::size_t at = stem.View().rfind("ss");
            if (at != std::string_view::npos) {
                stem.Erase(at, 1);
                stem.Set(at, static_cast<char>(kSharpS));
            }
        }
        break;
    default:
        break;
    }
}

// Only a and u have umlauts here; any other letter comes back unchanged, so code 5 leaves such
// stems as they are.
unsigned char GermanConjugator::Umlaut(unsigned char letter) const {
    switch (letter) {
    case 'a':
        return kAUmlaut;
    case 'u':
        return kUUmlaut;
    default:
        return letter;
    }
}

void GermanConjugator::Particle(unsigned char tag, TextBuffer& out) const {
    GetField(record_.View(), tag, out);
    // A field starting with '0' means the verb has no such particle.
    if (StartsWith(out, '0')) out.Clear();
}

void GermanConjugator::AddParticles(TextBuffer& form, int tense, int) const {
    RecordText prefix;
    RecordText trailing;
    Particle(kPrefixTag, prefix);
    Particle(kTrailingTag, trailing);
    // GermanForm calls this only for tenses 2-5 and 8. The other tenses take their words from the
    // full verb or the stored participle.
    if (tense >= 2 && tense <= 5) {
        // fängst an; fahre Rad
        for (const RecordText* particle : {&prefix, &trailing}) {
            if (particle->Empty()) continue;
            form.Append(" ");
            form.Append(particle->View());
        }
    } else if (tense == 8) {
        // anfangend; Rad fahrend: a participle's words stand before it.
        form.Insert(0, prefix.View());
        if (!trailing.Empty()) {
            form.Insert(0, " ");
            form.Insert(0, trailing.View());
        }
    }
}

void GermanConjugator::SplitBaseVerb() {
    const std::string_view verb = Verb();
    // Scans from the end down to index 1, so a mark at the very start never splits. Without a
    // split mark, verb_ keeps its plus signs, which StripMarks removes wherever the base verb is
    // used.
    for (std::size_t i = verb.size(); i-- > 1;) {
        if (!IsSplitMark(static_cast<unsigned char>(verb[i]))) continue;
        VerbText base;
        StripMarks(verb.substr(i + 1), base);
        verb_.Assign(base.View());
        return;
    }
}

void GermanConjugator::FutureForm(int person, TextBuffer& out) const {
    out.Clear();
    if (entryPos_ == -1 || person < 1 || person > kPersonCount) return;
    OutputText form(kWerden[person - 1].View());
    form.Append(" ");
    // The full verb keeps a separable part joined to it: key "an+fangen" gives "werde anfangen".
    form.Append(FullVerb());
    AssignWhole(out, form.View());
}

void GermanConjugator::ConditionalForm(int person, TextBuffer& out) const {
    out.Clear();
    if (entryPos_ == -1 || person < 1 || person > kPersonCount) return;
    OutputText form(kWuerde[person - 1].View());
    form.Append(" ");
    form.Append(FullVerb());
    AssignWhole(out, form.View());
}

void GermanConjugator::PastParticiple(int, TextBuffer& out) const {
    out.Clear();
    if (entryPos_ == -1) return;
    RecordText participle;
    // The participle is stored whole in the record; no stem rule or particle is applied to it.
    GetField(record_.View(), kParticipleTag, participle);
    // A participle of 100 bytes or more is not one the verb buffers could hold.
    if (participle.Size() >= kVerbSize) return;
    AssignWhole(out, participle.View());
}

} // namespace ov
