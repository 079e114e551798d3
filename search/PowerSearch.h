#pragma once
// PowerSearch: the headwords of the active pair filtered through a regular expression,
// as a filtering mode of the merged cursor.

#include "engine/Language.h"
#include "engine/MergedCursor.h"

#include <string>

namespace ov {

class ModuleSet;

struct SearchOptions {
    bool displayDefinitions = false;
    bool matchCase = false;
    bool wholeWords = false;
    bool ignoreAccents = true;
};

enum class PowerSearchStatus {
    Found,             // the cursor stands on the first match
    NoMatch,           // nothing matched: the cursor is empty
    InvalidExpression, // the pattern does not compile: the cursor is empty, error says why
    ThesaurusPair,     // a thesaurus pair is never searched: the cursor is empty
};

struct PowerSearchResult {
    MergedCursor cursor;
    PowerSearchStatus status = PowerSearchStatus::NoMatch;
    std::string error;
};

// The final pattern for the user's text (word-boundary tokens, accent folding, whole words).
std::string BuildPattern(const char* text, const SearchOptions& options);

PowerSearchResult PowerSearch(const ModuleSet& set, const char* text, LanguageCode language,
                              const SearchOptions& options);

} // namespace ov
