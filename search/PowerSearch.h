#pragma once
// PowerSearch: the headwords of the active pair filtered through a regular expression,
// as a filtering mode of the merged cursor.

#include "engine/Language.h"
#include "engine/MergedCursor.h"

#include <chrono>
#include <string>

namespace ov {

class ModuleSet;
class PowerSearchFilter;

struct SearchOptions {
    bool displayDefinitions = false;
    bool matchCase = false;
    bool wholeWords = false;
    bool ignoreAccents = true;
};

enum class PowerSearchStatus {
    Found,             // the cursor stands on the first match
    NoMatch,           // nothing matched: the cursor is empty
    InvalidExpression, // the pattern does not compile (or is empty): the cursor is empty, error
                       // says why
    ThesaurusPair,     // a thesaurus pair is never searched: the cursor is empty
    Stopped,           // the expression was too costly to test and the search gave up: the
                       // cursor is empty, error says why
};

struct PowerSearchResult {
    MergedCursor cursor;
    PowerSearchStatus status = PowerSearchStatus::NoMatch;
    std::string error;
};

// How long one search step (the first match, or one later step of the cursor across
// entries that do not match) may take before it gives up, so that an expression that
// backtracks badly cannot freeze the caller on a large module. A step that gives up
// leaves the cursor at its end (forward) or on the first match (backward).
struct PowerSearchLimits {
    std::chrono::milliseconds stepTime{4000};
};

// The final pattern for the user's text (word-boundary tokens, accent folding, whole words).
std::string BuildPattern(const char* text, const SearchOptions& options);

PowerSearchResult PowerSearch(const ModuleSet& set, const char* text, LanguageCode language,
                              const SearchOptions& options,
                              const PowerSearchLimits& limits = PowerSearchLimits{});

// The PowerSearch state of a cursor (match span, whether a later step gave up), or null for
// a cursor that is not a PowerSearch.
const PowerSearchFilter* PowerSearchOf(const MergedCursor& cursor);

} // namespace ov
