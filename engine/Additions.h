#pragma once
// User additions: entries added one at a time or from a text file into the per-pair
// additions module, a user module of the ordinary format that merges into every lookup.
// Deleting the line a merged cursor shows is MergedCursor::DeleteCurrentEntry.

#include "engine/Language.h"
#include "engine/Status.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ov {

class EntryCursor;
class LanguageModule;
class ModuleSet;

// "English-French-additions.ovd"; "French-additions.ovd" for a definitions pair.
std::string AdditionsFileName(LanguageCode a, LanguageCode b);

// The pair's additions module: the registered module of that name, an existing file of
// that name (registered now), or a new empty module created in folder. An existing file
// that is not a usable additions module is left as it is and refused.
Result<LanguageModule*> OpenAdditionsModule(ModuleSet& set, LanguageCode a, LanguageCode b,
                                            const std::string& folder);

enum class AddOutcome {
    Added,   // the module changed and was saved
    Present, // the entry was there already; nothing was written
};

// Adds one source line ("cat [n.] = chat [n.m.]", the module's first language on the
// left) and saves the module. Links always go both ways. On failure nothing changed.
Result<AddOutcome> AddEntryLine(LanguageModule& module, std::string_view line);
// True when the entry is in the module afterwards.
bool AddEntry(LanguageModule& module, std::string_view line);

struct AdditionsReport {
    std::size_t lines = 0;      // lines read, up to the one that stopped the import
    std::size_t added = 0;      // lines that changed the module
    std::size_t present = 0;    // lines whose entry was there already
    std::size_t skipped = 0;    // blank lines, lines without "=" or with an empty side
    std::size_t failedLine = 0; // 1-based line that stopped the import; 0 when none
    std::string fileName;       // the additions file
    bool saved = true;          // false when the module could not be written: nothing was added
};

// Each line holds a left-language text, "=" and a right-language text; the sides are
// exchanged when the left language has the higher code. The lines are added one after
// another as AddEntry would add them, stopping at the first that fails, and the module
// is saved once. firstWord (when given and empty) receives the left side of the first
// line added, without its note. report (optional) receives the counts, also on failure.
Status AddEntriesFromText(std::string_view text, ModuleSet& set, const std::string& folder,
                          LanguageCode left, LanguageCode right, std::string* firstWord,
                          AdditionsReport* report = nullptr);
// The same for a Windows-1252 text file.
Status AddEntriesFromFile(const std::string& path, ModuleSet& set, const std::string& folder,
                          LanguageCode left, LanguageCode right, std::string* firstWord,
                          AdditionsReport* report = nullptr);

// "chat [n.m.] = cat [n.]" becomes "cat [n.] = chat [n.m.]". A one-way separator loses its
// arrow: added links always go both ways.
std::string SwapEntrySides(std::string_view line);

// Deletes the line a cursor stands on (the entry with its translations, or one
// translation) from the cursor's module when that is a user module, and saves it.
Status DeleteCursorLine(const EntryCursor& cursor);

} // namespace ov
