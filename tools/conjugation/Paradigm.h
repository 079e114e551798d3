#pragma once
// The neutral paradigm file that every source extractor writes and the generator reads:
// UTF-8 text, one form per line,
//   infinitive <TAB> tense <TAB> person <TAB> form [<TAB> lacks CHANGE...]
// in the tense and person numbers of our own conjugator of the language, so that a line
// can be compared with Conjugate(tense, person). A form that does not exist is "-";
// alternatives are joined with ", ". Lines of one verb may stand anywhere; verbs keep the
// order of their first line. Empty lines and lines starting with "#" are skipped.
// The optional fifth field names the changes (the language plug-in's names, e.g. "e>ie")
// that the source is known not to have made in the form: it made it by a regular rule that
// the verb does not follow.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace ov::conjgen {

struct ParadigmCell {
    int tense = 0;
    int person = 0;
    std::string form;                    // UTF-8
    std::vector<std::string> lacks = {}; // changes the source did not make in the form
};

struct Paradigm {
    std::string infinitive; // UTF-8
    std::vector<ParadigmCell> cells;
};

// nullopt on a malformed line, with its number and the reason in error. A cell given
// twice for a verb is an error too.
std::optional<std::vector<Paradigm>> ReadParadigms(std::istream& in, std::string* error);

void WriteParadigm(std::ostream& out, const Paradigm& paradigm);

} // namespace ov::conjgen
