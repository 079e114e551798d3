#pragma once
// The conjugation data generator: every verb of a source is conjugated through our own
// conjugator with each record the language's plug-in proposes, and the first record whose
// forms all equal the source's is written. Nothing is guessed: a verb that no record
// reproduces is left out (unless the plug-in has a documented rule for it) and reported
// with the cells that differ.

#include "tools/conjugation/LanguagePlugin.h"
#include "tools/conjugation/Paradigm.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace ov {
class DataFileWriter;
}

namespace ov::conjgen {

struct VerbNote {
    std::string infinitive;
    std::string label;  // the record written, or the closest candidate
    std::string reason; // why the verb is listed
    std::vector<CellDifference> differences;
};

struct GeneratorReport {
    std::string language;
    std::size_t sourceVerbs = 0;
    std::size_t written = 0;
    std::size_t otherSpellings = 0; // further keys written with a verb's record
    // Verbs reproduced per candidate, in order of first use.
    std::vector<std::pair<std::string, std::size_t>> perCandidate;
    std::vector<VerbNote> byRule; // written under the plug-in's rule
    // Written where the source lacks changes the verb needs (LanguagePlugin::LacksChange).
    std::vector<VerbNote> lackingChange;
    std::vector<VerbNote> unreproduced; // left out
};

GeneratorReport Generate(const LanguagePlugin& plugin, const std::vector<Paradigm>& verbs,
                         DataFileWriter& out);

// The report as text: the counts, the verbs per candidate, the verbs written by rule or
// with changes the source lacks, and the verbs left out, each with its differing cells.
void WriteReport(const GeneratorReport& report, std::ostream& out);

} // namespace ov::conjgen
