#pragma once
// The English lexical database (index.* and data.* files) as an English definitions
// module: every word of a synset gets the synset's gloss, numbered in the database's
// sense order when the word has several senses of that part of speech.

#include "tools/ImportCounts.h"
#include "tools/SourceWriter.h"
#include "tools/TextCleaner.h"

#include <string>
#include <string_view>

namespace ov {

class WordNetImporter {
public:
    // One part of speech: 'n', 'v', 'a' or 'r', with the texts of its index and data
    // files. Writes "word [n.] =>= 1 gloss" lines.
    void Import(char pos, std::string_view index, std::string_view data, SourceWriter& writer);

    ImportCounts counts;

private:
    CleanStats clean_;
};

} // namespace ov
