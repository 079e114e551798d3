/*
 * Chooses Portuguese model records for a verb and compares our cells with a Brazilian source. A
 * record is the kModelTag byte followed by one byte of model number. Candidates filters the model
 * table by ending length and by rules for the two defective models, then orders the models left by
 * how many stem-change codes they use. Comparison goes through BrazilianReading, which turns a
 * cell into one set of possible texts per form, preferring "(Br)" forms and dropping colloquial
 * ones, and through Matches, which checks those sets against the source's alternatives.
 * Unreproduced offers model kSentir in full for the verbs in kFullVerbs.
 */
#include "tools/conjugation/pt/PortuguesePlugin.h"

#include "conjugation/MacRoman.h"
#include "conjugation/pt/PortugueseTables.h"

#include <algorithm>

namespace ov::conjgen {

namespace {

constexpr unsigned char kModelTag = 200;
constexpr std::string_view kBrazilian = " (Br)";
constexpr std::string_view kColloquial = " (vulg. in Br.)";

// The defective model with the colloquial first person, and the one without it.
constexpr int kDefectiveWithColloquial = 35;
constexpr int kDefectiveWithout = 71;
constexpr int kSentir = 72;

// Conjugated in full in Portugal, defective in the source.
constexpr std::string_view kFullVerbs[] = {"despir", "competir", "repelir", "impelir"};

bool IsFullVerb(std::string_view infinitive) {
    return std::find(std::begin(kFullVerbs), std::end(kFullVerbs), infinitive) !=
           std::end(kFullVerbs);
}

// Whether an -ir verb's first person is its stem plus o, unchanged (abolo, explodo), as
// model 35 writes it: not after g or qu (unjo, extorco), nor with an e as the stem's last
// vowel (which becomes i: compito).
bool PlainFirstPerson(std::string_view verb) {
    // Takes the last two bytes as the -ir ending, then scans the stem backwards to its last vowel:
    // a, i, o or u gives true, e gives false, and a stem with no vowel gives true. Thus "abolir"
    // (stem "abol") is true, while "competir" reaches an e and "ungir" ends with g, both false.
    if (verb.size() < 2) return false;
    const std::string_view stem = verb.substr(0, verb.size() - 2);
    if (stem.ends_with("g") || stem.ends_with("qu")) return false;
    for (std::size_t i = stem.size(); i-- > 0;) {
        const char c = stem[i];
        if (c == 'a' || c == 'i' || c == 'o' || c == 'u') return true;
        if (c == 'e') return false;
    }
    return true;
}

// Splits on each ", " into owned strings; an empty text gives one empty string.
std::vector<std::string> Alternatives(std::string_view text) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find(", ", start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 2;
    }
    return parts;
}

// The texts a replacement ending gives after main: main with any tail replaced, UTF-8
// characters kept whole.
std::vector<std::string> Replacements(const std::string& main, std::string_view ending) {
    // Gives one text per character boundary of main, skipping UTF-8 continuation bytes, each being
    // main's head up to that boundary plus ending. For example, main "aceitado" with ending "o"
    // gives "o", "ao", … "aceito", … "aceitadoo".
    std::vector<std::string> texts;
    for (std::size_t i = 0; i <= main.size(); ++i) {
        if (i < main.size() && (static_cast<unsigned char>(main[i]) & 0xC0) == 0x80) continue;
        texts.push_back(main.substr(0, i) + std::string(ending));
    }
    return texts;
}

// Each of ours matches one of the source's forms; with all, each of the source's is matched.
bool Matches(std::string_view ours, std::string_view source, bool all) {
    // Each of our forms must match at least one source alternative, and one form may mark several
    // alternatives as used. With all, every source alternative must also be matched, which makes
    // it a set comparison; without all, ours need only fall inside the source's list.
    const std::vector<std::vector<std::string>> reading = BrazilianReading(ours);
    const std::vector<std::string> theirs = Alternatives(source);
    std::vector<bool> used(theirs.size(), false);
    for (const std::vector<std::string>& texts : reading) {
        bool found = false;
        for (std::size_t i = 0; i < theirs.size(); ++i) {
            if (std::find(texts.begin(), texts.end(), theirs[i]) != texts.end()) {
                used[i] = true;
                found = true;
            }
        }
        if (!found) return false;
    }
    return !all || std::all_of(used.begin(), used.end(), [](bool u) { return u; });
}

} // namespace

// The model number is stored as a single char after the tag.
std::string PortugueseRecord(int model) {
    std::string record;
    record += static_cast<char>(kModelTag);
    record += static_cast<char>(model);
    return record;
}

std::vector<std::vector<std::string>> BrazilianReading(std::string_view ours) {
    std::vector<std::vector<std::string>> standard;
    std::vector<std::vector<std::string>> brazilian;
    std::string main;
    // The first non-"(Br)" form becomes main, the base whose tail a later "-X" form replaces; a
    // "(Br)" form never becomes main but can use it.
    for (const std::string& part : Alternatives(ours)) {
        std::string_view text = part;
        if (text.ends_with(kColloquial)) continue;
        const bool isBrazilian = text.ends_with(kBrazilian);
        if (isBrazilian) text.remove_suffix(kBrazilian.size());
        std::vector<std::string> texts;
        if (text.starts_with("-") && text.size() > 1 && !main.empty())
            texts = Replacements(main, text.substr(1));
        else
            texts = {std::string(text)};
        if (main.empty() && !isBrazilian) main = std::string(text);
        (isBrazilian ? brazilian : standard).push_back(std::move(texts));
    }
    // Brazilian variants, when present, replace the standard forms entirely; a cell whose every
    // form is colloquial reads as "-".
    if (!brazilian.empty()) return brazilian;
    if (standard.empty()) return {{"-"}};
    return standard;
}

// Walks the table up to its zero terminator, taking each model number only from its first row and
// skipping models whose ending is longer than the internal-encoded infinitive.
std::vector<Candidate> PortuguesePlugin::Candidates(const Paradigm& verb) const {
    const std::string infinitive = Utf8ToInternal(verb.infinitive);
    std::vector<const PortugueseModel*> models;
    for (const PortugueseModel& model : PortugueseModels()) {
        if (model.model == 0) break;
        const bool seen = std::any_of(models.begin(), models.end(), [&](const PortugueseModel* m) {
            return m->model == model.model;
        });
        if (seen || model.ending.View().size() > infinitive.size()) continue;
        // Model 35 also needs PlainFirstPerson, and both defective models are withheld from
        // kFullVerbs, which Unreproduced serves instead.
        if (model.model == kDefectiveWithColloquial && !PlainFirstPerson(infinitive)) continue;
        if ((model.model == kDefectiveWithColloquial || model.model == kDefectiveWithout) &&
            IsFullVerb(verb.infinitive))
            continue;
        models.push_back(&model);
    }
    auto codes = [](const PortugueseModel* m) {
        return std::count_if(std::begin(m->codes), std::end(m->codes),
                             [](std::uint8_t c) { return c != 0; });
    };
    // stable_sort keeps table order among models with equal counts of nonzero codes.
    std::stable_sort(
        models.begin(), models.end(),
        [&](const PortugueseModel* a, const PortugueseModel* b) { return codes(a) < codes(b); });
    std::vector<Candidate> candidates;
    for (const PortugueseModel* model : models)
        candidates.push_back(
            {PortugueseRecord(model->model), "model " + std::to_string(model->model)});
    return candidates;
}

bool PortuguesePlugin::SameForm(std::string_view ours, std::string_view source) const {
    return ours == source || Matches(ours, source, true);
}

bool PortuguesePlugin::AcceptableForm(const Candidate& candidate, const ParadigmCell& source,
                                      std::string_view ours) const {
    (void)candidate;
    // An empty cell of ours is never acceptable here, even though Matches alone would read it as
    // one empty form.
    return !ours.empty() && Matches(ours, source.form, false);
}

std::optional<Candidate>
PortuguesePlugin::Unreproduced(const Paradigm& verb, const Candidate& closest,
                               const std::vector<CellDifference>& differences) const {
    (void)closest;
    (void)differences;
    // Only verbs in kFullVerbs get this candidate, whatever the closest candidate or the
    // differences are.
    if (!IsFullVerb(verb.infinitive)) return std::nullopt;
    return Candidate{PortugueseRecord(kSentir),
                     "model 72 (in full, as in Portugal; the source makes it defective)"};
}

} // namespace ov::conjgen
