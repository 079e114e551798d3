#pragma once
// The hint that orvanda lookup prints before the entries: the verbs the word is a form of
// when no entry is the word, words it may be a misspelling of when none begins with it.

#include "engine/Language.h"

#include <iosfwd>
#include <string>

namespace ov {
class FormIndexSet;
class MergedCursor;
class ModuleSet;
} // namespace ov

namespace ov::cli {

// The conjugators folder beside a dictionaries folder.
std::string ConjugatorsBeside(const std::string& dictionaries);

// Prints the hint for word (Windows-1252), found being its lookup: "H<TAB>verb<TAB>forms"
// and "S<TAB>word" lines with tsv, else "word → verb, forms" and "Did you mean: ...?".
void PrintWordHint(const ModuleSet& set, FormIndexSet& forms, const MergedCursor& found,
                   const std::string& word, LanguageCode language, bool tsv, std::ostream& out);

} // namespace ov::cli
