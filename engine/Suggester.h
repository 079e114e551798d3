#pragma once
// Words of a language's index that the typed word may be a misspelling of: one letter
// dropped, added or replaced, or two neighbours swapped (accents and case are folded, so
// they count for nothing), the most common first.

#include "engine/Language.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

class ModuleSet;

struct Suggestion {
    std::string word;  // as the index writes it (Windows-1252)
    int frequency = 0; // entries, translations and modules that hold it
};

// Up to max suggestions for the word (Windows-1252) from the index of the active pair's
// modules in the language; none for a text of several words or under two letters. Each
// candidate is one lookup: hundreds for a long word, so call it after a pause in typing,
// never on each keystroke.
std::vector<Suggestion> Suggest(const ModuleSet& set, std::string_view word, LanguageCode language,
                                std::size_t max = 5);

} // namespace ov
