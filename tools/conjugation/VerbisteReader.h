#pragma once
// Reads the verb list and the conjugation templates of a verbiste language (French and
// Italian have the same shape) into paradigms in our tense and person numbers.
//
// The verb list gives each infinitive a template "radical:ending"; a template gives, per
// tense element, one <p> per person holding the endings (<i>) that follow the verb's stem
// (the infinitive without the template's ending). A <p> without <i> is a form that does
// not exist, written "-"; several <i> are alternatives, joined with ", ".

#include "tools/conjugation/Paradigm.h"

#include <array>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ov::conjgen {

// Where one tense element of the templates goes.
struct VerbisteTense {
    std::string_view group; // "indicative"
    std::string_view tense; // "present"
    int ourTense;
    // Our person for the first, second ... <p> of the element; 0: not taken.
    std::array<int, 6> persons;
};

struct VerbisteResult {
    std::vector<Paradigm> verbs;
    // Verbs left out, with the reason (an unknown template, an infinitive that does not
    // end in its template's ending).
    std::vector<std::string> problems;
};

// A verb listed more than once gets, cell by cell, the alternatives of each listing in
// order, without repeats. nullopt when a file is not the XML expected, with the reason.
std::optional<VerbisteResult> ReadVerbiste(std::istream& verbs, std::istream& templates,
                                           std::span<const VerbisteTense> layout,
                                           std::string* error);

} // namespace ov::conjgen
