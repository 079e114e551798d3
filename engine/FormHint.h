#pragma once
// The hint shown above the results when the search text is no headword: the verbs it is a
// form of, or words of the index it may be a misspelling of.

#include "engine/FormIndex.h"

#include <string>
#include <string_view>
#include <vector>

namespace ov {

class MergedCursor;

// One verb a word is a form of, and the names of those forms ("preterite", or several
// joined by ", ").
struct VerbOfForm {
    std::string verb;
    std::string forms;
};

// The verbs of the word's readings, each once, in the index's order; the form names in the
// label language.
std::vector<VerbOfForm> VerbsOfForm(const FormIndex& index, std::string_view word,
                                    LanguageCode labels);

// What the lookup found for the text, seen from the headwords it stands on.
struct HeadwordMatch {
    bool exact = false;  // an entry's text is the typed text, ignoring case and accents
    bool prefix = false; // a word of the index begins with the typed text
};

// Looks at a few entries from where Find left the cursor (the cursor is not moved).
HeadwordMatch MatchHeadwords(const MergedCursor& found, std::string_view text);

} // namespace ov
