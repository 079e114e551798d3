#pragma once
// The Italian source: Debian verbiste's verb list and templates, mended by our list of
// corrections (SourceCorrections.tsv), read into paradigms in our tense and person numbers.

#include "tools/conjugation/Paradigm.h"
#include "tools/conjugation/VerbisteReader.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace ov::conjgen {

// The infinitive and the past participle's feminine and plural forms are not taken; the
// templates' five imperative persons are our persons 2-6 (person 1 has no form).
inline constexpr VerbisteTense kItalianVerbisteLayout[] = {
    {"indicative", "present", 2, {1, 2, 3, 4, 5, 6}},
    {"indicative", "imperfect", 3, {1, 2, 3, 4, 5, 6}},
    {"indicative", "future", 4, {1, 2, 3, 4, 5, 6}},
    {"indicative", "simple-past", 5, {1, 2, 3, 4, 5, 6}},
    {"subjunctive", "present", 6, {1, 2, 3, 4, 5, 6}},
    {"subjunctive", "imperfect", 7, {1, 2, 3, 4, 5, 6}},
    {"conditional", "present", 8, {1, 2, 3, 4, 5, 6}},
    {"imperative", "imperative-present", 9, {2, 3, 4, 5, 6, 0}},
    {"participle", "past-participle", 10, {1, 0, 0, 0, 0, 0}},
    {"participle", "present-participle", 11, {1, 0, 0, 0, 0, 0}},
    {"gerund", "present-gerund", 12, {1, 0, 0, 0, 0, 0}},
};

// One line of the corrections file (its header describes the kinds).
struct SourceCorrection {
    enum class Kind { Ending, Form, Template, Drop, Rename };
    Kind kind = Kind::Ending;
    std::string key; // the template (Ending) or the verb
    int tense = 0;   // Ending, Form
    int person = 0;  // Ending, Form
    // Ending, Form: the alternatives ("-": no form); Template: the template replaced and
    // the new one; Drop: the entry's template; Rename: the new name.
    std::vector<std::string> values;
    std::size_t line = 0;
};

// nullopt on a malformed line, with its number and the reason in error.
std::optional<std::vector<SourceCorrection>> ReadSourceCorrections(std::istream& in,
                                                                   std::string* error);

struct ItalianSourceResult {
    std::vector<Paradigm> verbs;
    std::vector<std::string> problems; // verbs left out and why
    std::size_t entries = 0;           // verb entries of the list
    std::size_t corrected = 0;         // corrections that changed something
    std::vector<std::string> unused;   // corrections that matched nothing
};

// nullopt when a file is not the XML expected, with the reason.
std::optional<ItalianSourceResult> ReadItalianVerbiste(std::istream& verbs, std::istream& templates,
                                                       const std::vector<SourceCorrection>& fixes,
                                                       std::string* error);

// orvanda-italian-source VERBS.xml TEMPLATES.xml CORRECTIONS.tsv OUT.tsv
int RunItalianSource(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace ov::conjgen
