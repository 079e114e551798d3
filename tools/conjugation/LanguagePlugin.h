#pragma once
// What the data generator needs to know of one language: the records it may write for a
// verb, how two forms are compared, and what happens to a verb no record reproduces.
// Each language has its plug-in in tools/conjugation/<lang>/, registered in Plugins.cpp.

#include "conjugation/ConjugatorFactory.h"
#include "conjugation/MacRoman.h"
#include "engine/Language.h"
#include "tools/conjugation/Paradigm.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov::conjgen {

// A record the generator may write for a verb.
struct Candidate {
    std::string record; // the fields, in the conjugator's internal set
    std::string label;  // how the report names it: "model 6"
};

// A cell where our form and the source's differ (UTF-8).
struct CellDifference {
    int tense = 0;
    int person = 0;
    std::string ours;
    std::string source;
};

class LanguagePlugin {
public:
    virtual ~LanguagePlugin() = default;

    virtual LanguageCode Language() const = 0;

    // The conjugator that tries the candidates: the language's own.
    virtual std::unique_ptr<Conjugator> NewConjugator() const {
        return CreateConjugator(Language());
    }

    // The verb's key in the data file, in the conjugator's internal set; unmapped counts
    // the characters the files cannot hold. By default the infinitive, converted.
    virtual std::string Key(const Paradigm& verb, std::size_t* unmapped) const {
        return Utf8ToInternal(verb.infinitive, unmapped);
    }

    // The records to try, most preferred first. The first whose forms all equal the
    // source's is written.
    virtual std::vector<Candidate> Candidates(const Paradigm& verb) const = 0;

    // Whether our form (as Conjugate gives it, UTF-8) says what the source's form says.
    // By default the texts must be equal.
    virtual bool SameForm(std::string_view ours, std::string_view source) const {
        return ours == source;
    }

    // Other spellings of the infinitive that users type (French œ for the source's oe):
    // each is written with the verb's record, unless a verb of the source has it already.
    virtual std::vector<std::string> OtherSpellings(const Paradigm& verb) const {
        (void)verb;
        return {};
    }

    // For a cell that SameForm rejects: whether our form still gives what the source
    // gives, as another choice among spellings the language accepts (fewer alternatives
    // than the source, or a spelling variant the candidate's model is known to add). A
    // verb that no candidate reproduces and no rule of Unreproduced takes is written with
    // the first candidate whose every cell is the same or acceptable, as a rule; the
    // report lists those cells. By default never.
    virtual bool AcceptableForm(const Candidate& candidate, const ParadigmCell& source,
                                std::string_view ours) const {
        (void)candidate;
        (void)source;
        (void)ours;
        return false;
    }

    // For a cell whose source form lacks changes the verb needs (ParadigmCell::lacks):
    // whether our form differs from it by exactly those changes of the candidate, the
    // source's form being what the candidate gives without them. A verb that no candidate
    // reproduces is written with the first candidate whose every cell is the same or so
    // explained; the report lists those cells. By default never.
    virtual bool LacksChange(const Paradigm& verb, const Candidate& candidate,
                             const ParadigmCell& source, std::string_view ours) const {
        (void)verb;
        (void)candidate;
        (void)source;
        (void)ours;
        return false;
    }

    // For a verb that no candidate reproduces, a record the language writes anyway under
    // a documented rule (its label says which), or nullopt: the verb is left out.
    // closest is the candidate with the fewest differing cells.
    virtual std::optional<Candidate>
    Unreproduced(const Paradigm& verb, const Candidate& closest,
                 const std::vector<CellDifference>& differences) const {
        (void)verb;
        (void)closest;
        (void)differences;
        return std::nullopt;
    }
};

} // namespace ov::conjgen
