/*
 * Builds the French candidates and judges their forms; every record is field 202 holding one model
 * number, made by FrenchRecord. Candidates orders the models: ending hints first, then 6, then the
 * rest of the model table. SameForm and AcceptableForm split both forms at ", " and compare them
 * as sets, with OurForms resolving each replacement ending against the source's forms.
 * OtherSpellings adds the œ spelling of an infinitive. Unreproduced looks a verb up in a fixed
 * list of source errors.
 */
#include "tools/conjugation/fr/FrenchPlugin.h"

#include "conjugation/DataFile.h"
#include "conjugation/fr/FrenchTables.h"

#include <algorithm>
#include <set>

namespace ov::conjgen {

namespace {

struct Hint {
    std::string_view ending;
    int model;
};
// A verb gets the model of every hint whose ending it has, in this table's order: appeler matches
// only eler and tries 12, then 6.
constexpr Hint kHints[] = {{"eler", 12}, {"eter", 12}, {"éer", 13}, {"ier", 15}};

// Verbs whose source gives wrong French; the model conjugates them correctly.
struct Correction {
    std::string_view infinitive;
    int model;
    std::string_view reason;
};
// Unreproduced matches the infinitive's exact text, and the first matching entry wins.
constexpr Correction kCorrections[] = {
    {"confire", 81, "vous confites for vous confisez"},
    {"contredire", 81, "vous contredites beside vous contredisez"},
    {"dédire", 81, "vous dédites beside vous dédisez"},
    {"prédire", 81, "vous prédites beside vous prédisez"},
    {"accroître", 140, "j'accroîs, tu accroîs for j'accrois, tu accrois"},
    {"décroître", 140, "je décroîs, tu décroîs for je décrois, tu décrois"},
    {"croître", 67, "the imperative crois for croîs"},
    {"paître", 66, "no imperative paissons"},
    {"dépecer", 9, "je dépece beside je dépèce"},
    {"redépecer", 9, "je redépece beside je redépèce"},
    {"clamecer", 9, "je clamece beside je clamèce"},
};

// Models whose tables give a second spelling that the source may not list.
constexpr int kModelsWithMoreSpellings[] = {14, 30, 37, 48};

// The size test comes before substr, so a text shorter than its ending gives false and does not
// throw.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A form without ", " gives one part, and an empty form gives {""}, so parts[0] exists for every
// input.
std::vector<std::string> Split(std::string_view form) {
    std::vector<std::string> parts;
    for (std::size_t comma; (comma = form.find(", ")) != std::string_view::npos;) {
        parts.emplace_back(form.substr(0, comma));
        form.remove_prefix(comma + 2);
    }
    parts.emplace_back(form);
    return parts;
}

// Our form as a set of whole forms, each replacement ending read against the source's
// forms (the tail of the main form it replaces is the one that gives a form of the source,
// when one does).
std::set<std::string> OurForms(std::string_view ours, const std::set<std::string>& sourceForms) {
    const std::vector<std::string> parts = Split(ours);
    const std::string& main = parts[0];
    std::set<std::string> forms{main};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& alternative = parts[i];
        if (alternative.empty() || alternative[0] != '-') {
            forms.insert(alternative);
            continue;
        }
        // The tail is cut after successively longer prefixes of the main form. With main paye and
        // alternative -aie, cut 1 gives paie, which is kept if the source lists it and our set
        // does not already hold it.
        const std::string replacement = alternative.substr(1);
        // If no cut gives a source form, the text with its dash goes in, so the sets cannot be
        // equal.
        std::string reading = alternative; // read as no form of the source
        for (std::size_t cut = 0; cut <= main.size(); ++cut) {
            std::string candidate = main.substr(0, cut) + replacement;
            if (sourceForms.count(candidate) && !forms.count(candidate)) {
                reading = std::move(candidate);
                break;
            }
        }
        forms.insert(reading);
    }
    return forms;
}

std::set<std::string> SourceForms(std::string_view source) {
    const std::vector<std::string> parts = Split(source);
    return {parts.begin(), parts.end()};
}

bool Includes(const std::set<std::string>& a, const std::set<std::string>& b) {
    return std::includes(a.begin(), a.end(), b.begin(), b.end());
}

// "-" (no form) matches only itself.
bool BothExist(std::string_view ours, std::string_view source) {
    // An empty form counts as no form, like "-".
    return ours != "-" && source != "-" && !ours.empty() && !source.empty();
}

// A record shorter than two bytes gives 0, and 0 is in none of the model lists.
int ModelOf(const Candidate& candidate) {
    return candidate.record.size() >= 2 ? static_cast<unsigned char>(candidate.record[1]) : 0;
}

} // namespace

std::string FrenchRecord(int model) {
    RecordBuilder record;
    record.Add(202, std::string(1, static_cast<char>(model)));
    return record.Bytes();
}

std::vector<Candidate> FrenchPlugin::Candidates(const Paradigm& verb) const {
    std::vector<int> order;
    for (const Hint& hint : kHints)
        if (EndsWith(verb.infinitive, hint.ending)) order.push_back(hint.model);
    // Model 6 is pushed after the hints; the duplicate check below keeps it and any hinted model
    // from coming twice. jeter gives 12, 6, then the table's other models.
    order.push_back(6);
    for (const ModelRow<1>& row : french::ModelTable())
        if (row.model != 0 && std::find(order.begin(), order.end(), row.model) == order.end())
            order.push_back(row.model);
    std::vector<Candidate> candidates;
    for (int model : order)
        candidates.push_back({FrenchRecord(model), "model " + std::to_string(model)});
    return candidates;
}

bool FrenchPlugin::SameForm(std::string_view ours, std::string_view source) const {
    // Where either side has no form, only identical text matches.
    if (!BothExist(ours, source)) return ours == source;
    const std::set<std::string> sourceForms = SourceForms(source);
    return OurForms(ours, sourceForms) == sourceForms;
}

bool FrenchPlugin::AcceptableForm(const Candidate& candidate, const ParadigmCell& source,
                                  std::string_view ours) const {
    // A missing form on either side is never acceptable here.
    if (!BothExist(ours, source.form)) return false;
    const std::set<std::string> sourceForms = SourceForms(source.form);
    const std::set<std::string> ourForms = OurForms(ours, sourceForms);
    if (Includes(sourceForms, ourForms)) return true;
    const int model = ModelOf(candidate);
    if (std::find(std::begin(kModelsWithMoreSpellings), std::end(kModelsWithMoreSpellings),
                  model) != std::end(kModelsWithMoreSpellings) &&
        Includes(ourForms, sourceForms))
        return true;
    // Tenses 4 and 8 are the future and the conditional, as in the verbiste layout.
    if ((source.tense == 4 || source.tense == 8) && ourForms.size() == 1) {
        // cèderai for céderai: the last é of our form as è.
        std::string reformed = *ourForms.begin();
        // The last é is the one replaced; its UTF-8 byte length sets how much text is replaced.
        // For céderai the source must give cèderai alone, or céderai and cèderai together.
        const std::size_t at = reformed.rfind("é");
        if (at == std::string::npos) return false;
        reformed.replace(at, std::string("é").size(), "è");
        return sourceForms == std::set<std::string>{reformed} ||
               sourceForms == std::set<std::string>{*ourForms.begin(), reformed};
    }
    return false;
}

std::vector<std::string> FrenchPlugin::OtherSpellings(const Paradigm& verb) const {
    // French writes œ in every oeu (cœur, œuvre, manœuvre, vœu).
    std::string spelling = verb.infinitive;
    bool changed = false;
    // Replacing two bytes turns oe into œ and keeps the u, so manoeuvrer becomes manœuvrer. The
    // loop's step sets changed only after a replacement, so a verb without oeu returns empty.
    for (std::size_t at; (at = spelling.find("oeu")) != std::string::npos; changed = true)
        spelling.replace(at, 2, "œ");
    if (!changed) return {};
    return {spelling};
}

// The closest candidate and the differences are not used; only the infinitive decides the result.
std::optional<Candidate> FrenchPlugin::Unreproduced(const Paradigm& verb, const Candidate&,
                                                    const std::vector<CellDifference>&) const {
    for (const Correction& c : kCorrections)
        if (!c.infinitive.empty() && c.infinitive == verb.infinitive)
            return Candidate{FrenchRecord(c.model), "model " + std::to_string(c.model) +
                                                        " (source error: " + std::string(c.reason) +
                                                        ")"};
    return std::nullopt;
}

} // namespace ov::conjgen
