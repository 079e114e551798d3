#pragma once
// The Portuguese paradigm file: the verbs and paradigms of Debian's gconjugue-common data
// (Brazilian Portuguese), and the verbs our Portuguese dictionaries mark as verbs, in our
// tense and person numbers.
//
// The source file is UTF-8 text. "paradigma:STEM:ENDING[:PARTICIPLE]" starts a paradigm:
// the verb STEM+ENDING, with lines "XX:f1:f2:..." of endings that follow the stem (FN
// infinitive, gerund and participle; PI, II, FI, EI, MI, PS, IS, FS, TI and IP six persons;
// IA the five persons of the imperative; IN the negative imperative, not taken). A line
// the paradigm leaves out is the one of the paradigm before it (dar takes estar's
// imperfect). The verbs listed after a paradigm follow it, each as its infinitive minus
// the paradigm's ending plus the paradigm's endings; "verb:participle" adds a second
// participle. An empty ending is a form that does not exist. After the line "000000000:"
// the verbs are listed without a paradigm ("not yet distributed, most of them regular").
//
// Those verbs, and the dictionaries' verbs that the source does not list, are placed by
// their ending alone (PlaceByEnding): the paradigm of the source that the ending decides,
// a compound of a verb of the source (contrafazer, desprecaver, reexpedir) conjugated as
// that verb, or the regular paradigm of its group. A dictionary verb whose ending belongs
// to a family the ending does not decide (an -ir verb whose stem ends in e, o or u: ferir,
// dormir, subir beside cumprir) is left out and listed; the source's own verbs are taken as
// the source gives them, regular.

#include "tools/conjugation/Paradigm.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov::conjgen {

// A dictionary module as `orvanda export` writes it, with the "# languages: A Name, B
// Name" line of `orvanda info` in front.
struct DictionaryExport {
    std::string name;
    std::string text;
};

// The infinitives a dictionary export marks as verbs on its Portuguese side: "[v.]" after
// the word in a bilingual module, a text starting "verbo." in a thesaurus. Reflexives
// lose their "-se"; phrases, numbers and capitals are not infinitives.
std::vector<std::string> PortugueseDictionaryVerbs(const DictionaryExport& module);

// Where a verb placed by its ending was put.
struct Placement {
    std::string verb;
    std::string like; // the verb of the source whose paradigm it takes
    std::string rule; // the ending or compound that decided
};

struct PortugueseSourceResult {
    std::vector<Paradigm> verbs;
    std::size_t paradigms = 0;
    std::size_t listedUnderParadigm = 0;          // verbs the source conjugates with a paradigm
    std::vector<Placement> sourceByEnding;        // the source's verbs without a paradigm
    std::vector<Placement> dictionaryByEnding;    // dictionary verbs the source lacks
    std::vector<std::string> dictionaryUndecided; // left out, with the family
    std::vector<std::string> corrections;         // source forms corrected
    std::vector<std::string> problems;            // lines or verbs left out, with the reason
    std::size_t dictionaryVerbs = 0;              // distinct verbs of the dictionaries
};

// Reads the source; dictionaryVerbs are infinitives (UTF-8) to add when the source lacks
// them. nullopt when the text is not the source's format, with the reason in error.
std::optional<PortugueseSourceResult>
ReadPortugueseSource(std::istream& source, const std::vector<std::string>& dictionaryVerbs,
                     std::string* error);

// The report of the extraction: counts, corrections, the verbs placed by their ending
// (the source's, then the dictionaries') and the dictionary verbs left out.
void WritePortugueseSourceReport(const PortugueseSourceResult& result, std::ostream& out);

// orvanda-conjgen gconjugue --lang pt SOURCE OUT.tsv REPORT.txt [EXPORT.txt...]: files
// holds SOURCE, OUT.tsv, REPORT.txt and the dictionary exports. 0, or 1 with a message.
int PortugueseSourceCommand(const std::vector<std::string>& files, std::ostream& out,
                            std::ostream& err);

} // namespace ov::conjgen
