/*
 * Builds the Italian candidate records for a verb and decides when our cells match the source's.
 * Candidates loads each model in turn into a SpelledOutConjugator through a one-entry data image
 * and conjugates every source cell. It keeps a model when each differing cell can be overridden
 * with the source's first form, ranks those override records, and then appends every plain model
 * record. SameForm and AmongTheSources both split cells on ", " through Alternatives: the first
 * compares them as sorted lists, the second as inclusion. SpelledOutConjugator rebuilds "-X"
 * alternatives from the model's changed stem, so every comparison sees whole words.
 */
#include "tools/conjugation/it/ItalianPlugin.h"

#include "conjugation/DataFile.h"
#include "conjugation/MacRoman.h"
#include "conjugation/it/ItalianConjugator.h"
#include "conjugation/it/ItalianTables.h"

#include <algorithm>
#include <tuple>

namespace ov::conjgen {

namespace {

// Splits a cell on each ", " into views into form, e.g. "credetti, credei" gives {"credetti",
// "credei"}; a text without a separator gives one part, and an empty text gives one empty part.
std::vector<std::string_view> Alternatives(std::string_view form) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t comma = form.find(", ");
        parts.push_back(form.substr(0, comma));
        if (comma == std::string_view::npos) return parts;
        form.remove_prefix(comma + 2);
    }
}

// Only the six persons of kPreterite and person 1 of kPastParticiple can take a field of their own
// in the record; any other differing cell rules the model out in Candidates.
bool OverridableCell(const ParadigmCell& cell) {
    return (cell.tense == ItalianConjugator::kPreterite && cell.person >= 1 && cell.person <= 6) ||
           (cell.tense == ItalianConjugator::kPastParticiple && cell.person == 1);
}

// Maps a cell to its record field: the participle tag, or kFirstPreteriteTag plus person minus 1,
// so preterite person 3 gets kFirstPreteriteTag + 2; it is meaningful only for cells that
// OverridableCell accepts.
unsigned char OverrideTag(const ParadigmCell& cell) {
    return cell.tense == ItalianConjugator::kPastParticiple
               ? ItalianConjugator::kParticipleTag
               : static_cast<unsigned char>(ItalianConjugator::kFirstPreteriteTag + cell.person -
                                            1);
}

// Each of our forms is one of the source's.
bool AmongTheSources(std::string_view ours, std::string_view source) {
    // Equal texts pass at once; otherwise an empty cell of ours never counts, and each of our
    // alternatives must appear, in any order, in the source's list, which may hold more.
    if (ours == source) return true;
    if (ours.empty()) return false;
    const std::vector<std::string_view> theirs = Alternatives(source);
    for (std::string_view form : Alternatives(ours))
        if (std::find(theirs.begin(), theirs.end(), form) == theirs.end()) return false;
    return true;
}

// Writes out the alternatives "-X" of a form: the stem, as ConjugateFromModel cuts and
// changes it for this tense and person, followed by X.
class SpelledOutConjugator : public ItalianConjugator {
public:
    // Conjugates as the base class does; only when some alternative begins with "-" does it
    // recompute the stem. The stem is the verb minus the model's infinitive ending, put through
    // each of the model's three stem-change codes for this tense and person; participles and later
    // tenses are looked up as person 1.
    int Conjugate(int tense, int person, TextBuffer& out) const override {
        const int result = ItalianConjugator::Conjugate(tense, person, out);
        const std::string form(out.View());
        if (form.find(", -") == std::string::npos) return result;
        if (tense >= kPastParticiple) person = 1;
        RecordText field;
        // The model number is the first byte of the kModelTag field in the verb's loaded record.
        GetField(Record(), kModelTag, field);
        const int model = field.At(0);
        std::string_view ending;
        int codes[3];
        FindModel(model, ending, codes[0], codes[1], codes[2]);
        const EndingRow* row = italian::Endings().Find(model, tense, person);
        // Without an ending row, or when the verb is shorter than the model ending, the base form
        // is returned untouched.
        if (!row || Verb().size() < ending.size()) return result;
        VerbText stem(Verb().substr(0, Verb().size() - ending.size()));
        for (int code : codes)
            StemChange(code, tense, person, stem, row->ending);
        // out is rebuilt from the saved copy in form: "-ei" becomes the stem plus "ei", while a
        // bare "-" and forms without a leading dash are copied as they are.
        out.Clear();
        for (std::string_view alternative : Alternatives(form)) {
            if (!out.Empty()) out.Append(", ");
            if (alternative.starts_with('-') && alternative.size() > 1) {
                out.Append(stem.View());
                alternative.remove_prefix(1);
            }
            out.Append(alternative);
        }
        return result;
    }
};

} // namespace

// Every conjugator the generator asks for spells its alternatives out, so later checks see the
// same texts that Candidates ranked on.
std::unique_ptr<Conjugator> ItalianPlugin::NewConjugator() const {
    return std::make_unique<SpelledOutConjugator>();
}

// Compares the alternatives as sorted lists, so order does not matter but repeats do; an empty
// ours matches only an empty source, and only through the equality test.
bool ItalianPlugin::SameForm(std::string_view ours, std::string_view source) const {
    if (ours == source) return true;
    std::vector<std::string_view> mine = Alternatives(ours), theirs = Alternatives(source);
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    return !ours.empty() && mine == theirs;
}

bool ItalianPlugin::AcceptableForm(const Candidate&, const ParadigmCell& source,
                                   std::string_view ours) const {
    return AmongTheSources(ours, source.form);
}

// Walks the model table up to its zero terminator, building for each model a one-verb data image
// that holds only the model field, then loading it and conjugating every source cell. A failed
// SetVerb ends the whole call with no candidates at all.
std::vector<Candidate> ItalianPlugin::Candidates(const Paradigm& verb) const {
    const std::string key = Utf8ToInternal(verb.infinitive);
    SpelledOutConjugator conjugator;
    OutputText form;

    // Sort key for the models that fit: smaller is better on each field except suffix.
    struct Ranked {
        std::size_t overrides;
        std::size_t fewer;  // cells where we show fewer forms than the source
        std::size_t suffix; // the model ending's length when the verb ends with it
        std::size_t order;
        Candidate candidate;
    };
    std::vector<Ranked> fitting;
    std::vector<Candidate> others;

    const std::span<const ModelRow<3>> models = italian::Models();
    for (std::size_t order = 0; order < models.size() && models[order].model != 0; ++order) {
        const int model = models[order].model;
        RecordBuilder plain;
        plain.Add(ItalianConjugator::kModelTag, std::string(1, static_cast<char>(model)));
        const std::string label = "model " + std::to_string(model);

        DataFileWriter writer;
        writer.Add(key, plain.Bytes());
        const std::string bytes = writer.Bytes();
        conjugator.LoadImage({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
        if (conjugator.SetVerb(key) != kConjOk) return {};

        // The cells the model does not reproduce; they may all be overridable.
        RecordBuilder record = plain;
        std::string fields;
        bool overridable = true;
        std::size_t overrides = 0, fewer = 0;
        for (const ParadigmCell& cell : verb.cells) {
            conjugator.Conjugate(cell.tense, cell.person, form);
            const std::string ours = InternalToUtf8(form.View());
            // A cell that is equal up to order needs nothing; a cell where ours is a subset of the
            // source's alternatives only counts toward fewer.
            if (SameForm(ours, cell.form)) continue;
            if (AmongTheSources(ours, cell.form)) {
                ++fewer;
                continue;
            }
            std::size_t unmapped = 0;
            // An override stores only the source's first alternative in the internal encoding. A
            // character that does not map, a "-" cell, a cell that cannot be overridden, or a
            // field that record.Add refuses makes the model unusable with overrides.
            const std::string whole = Utf8ToInternal(Alternatives(cell.form)[0], &unmapped);
            if (!OverridableCell(cell) || cell.form == "-" || unmapped > 0 ||
                !record.Add(OverrideTag(cell), whole)) {
                overridable = false;
                break;
            }
            ++overrides;
            // The label names the override tags after the model, e.g. "model 5 + 201, 208".
            fields += (fields.empty() ? " + " : ", ") + std::to_string(OverrideTag(cell));
        }
        conjugator.FreeData();

        // Every model that ran is also kept bare, whether or not it fit.
        others.push_back({plain.Bytes(), label});
        if (!overridable) continue;
        const std::string_view ending = models[order].ending.View();
        // A model whose ending the key ends with scores that ending's length; any other model
        // scores 0.
        const std::size_t suffix = key.ends_with(ending) ? ending.size() : 0;
        fitting.push_back({overrides, fewer, suffix, order, {record.Bytes(), label + fields}});
    }

    // a.suffix and b.suffix are swapped in the tuples so that a longer suffix sorts first, and
    // order breaks the remaining ties. For example, two models with no overrides, no fewer cells
    // and suffixes 3 and 2 put the one with 3 first.
    std::stable_sort(fitting.begin(), fitting.end(), [](const Ranked& a, const Ranked& b) {
        return std::tie(a.overrides, a.fewer, b.suffix, a.order) <
               std::tie(b.overrides, b.fewer, a.suffix, b.order);
    });
    std::vector<Candidate> candidates;
    for (Ranked& r : fitting)
        candidates.push_back(std::move(r.candidate));
    // The plain models come after, for the report's closest model of a verb that none
    // reproduces.
    for (Candidate& c : others)
        candidates.push_back(std::move(c));
    return candidates;
}

} // namespace ov::conjgen
