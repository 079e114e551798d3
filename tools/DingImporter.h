#pragma once
// The German-English dictd database: one German text (with its grammar in braces, such as
// {f} or {vt}, domains in brackets and abbreviations between slashes) and one English
// text of ";"-separated alternatives per entry.

#include "tools/Grammar.h"
#include "tools/ImportCounts.h"
#include "tools/SourceWriter.h"
#include "tools/TextCleaner.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

struct DingEntry {
    std::string german; // Windows-1252, the grammar taken out, remarks in parentheses
    Grammar grammar;
    // Windows-1252: the English alternatives ("cat; feline"), each its own record so that
    // a one-word translation is found first under its word.
    std::vector<std::string> english;
};

class DingImporter {
public:
    // Empty when the entry is malformed (no translation part, nothing left on a side) or
    // a side has no Windows-1252 form; the reason is counted.
    std::optional<DingEntry> Parse(std::string_view text);

    // "english [n.] = german [f.]" for each alternative: English is the module's first
    // language.
    void Write(const DingEntry& entry, SourceWriter& writer);

    ImportCounts counts;

private:
    CleanStats clean_;
};

} // namespace ov
