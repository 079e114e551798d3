#pragma once
// Thesaurus data files ("word|count" followed by count lines "(pos)|synonym|synonym...")
// as thesaurus source lines: one synonym group per headword and part of speech, linked
// from the headword.

#include "engine/Language.h"
#include "tools/ImportCounts.h"
#include "tools/SourceWriter.h"
#include "tools/TextCleaner.h"

#include <string>
#include <string_view>

namespace ov {

class MythesImporter {
public:
    explicit MythesImporter(LanguageCode language) : language_(language) {}

    // The whole data file; its first line names the encoding (UTF-8 or ISO8859-1).
    // False when the encoding is one we do not read.
    bool Import(std::string_view data, SourceWriter& writer);

    // The group label for a part-of-speech field of the file, such as "(adj)" or
    // "(Adjectif Nom)": full words in the thesaurus's language ("adjective",
    // "adjectif, nom"), never a ".", which would end the label early. Words of the field
    // that are no part of speech describe the sense ("(v. Avvilire)"); they go to sense.
    std::string GroupLabel(std::string_view field, std::string* sense = nullptr);

    ImportCounts counts;

private:
    LanguageCode language_;
    CleanStats clean_;
};

} // namespace ov
