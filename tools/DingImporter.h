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

// One side of an entry, in Windows-1252, its markup taken apart.
struct DingText {
    std::string text;       // the word or phrase: "Hand", "to sell", "Mann für die Baubühne"
    std::string qualifiers; // labels and remarks taken off it: "(anat.)", "(to sb.; in a country)"
    std::string forms;      // irregular forms of an English verb: "sold, sold"
    Grammar grammar;        // from braces: "{f}", "{vt}"; English braces are rare ("{adj}")
    bool hasGrammar = false;
};

struct DingEntry {
    DingText german;
    // The English alternatives ("cat; feline"), each its own record so that a one-word
    // translation is found first under its word.
    std::vector<DingText> english;
};

class DingImporter {
public:
    // Empty when the entry is malformed (no translation part, nothing left on a side) or
    // a side has no Windows-1252 form; the reason is counted.
    std::optional<DingEntry> Parse(std::string_view text);

    // Remembers the grammar the entry gives its texts: a text that one entry leaves
    // without grammar borrows what the others agree on ("arbeiten" beside "arbeiten {vi}").
    // Learn every entry before writing any.
    void Learn(const DingEntry& entry);

    // English is the module's first language. A plain entry gives "english [n.] = german
    // [f.]". Qualifiers stay beside the translation they qualify, so that the headwords are
    // the words: "hand [n.] =>= Hand (anat.) [f.]" and "(anat.) hand [n.] =<= Hand [f.]";
    // irregular forms give "sell [v.] =>= {FORMS:} sold, sold". A one-word English verb
    // loses its "to".
    void Write(const DingEntry& entry, SourceWriter& writer);

    ImportCounts counts;

private:
    // The grammar of the entry's texts: the sources', else what the other entries agree
    // on; a German text without grammar takes the part of speech its translations agree on.
    Grammar GermanGrammar(const DingEntry& entry, std::vector<Grammar>& english) const;
    // Lends German texts without grammar the part of speech their translations agree on,
    // where every entry of that text agrees; runs once, before the first line is written.
    void Settle();

    CleanStats clean_;
    GrammarIndex grammar_;
    std::vector<DingEntry> untyped_; // entries whose German text has no grammar
    bool settled_ = false;
};

} // namespace ov
