#pragma once
// The French data: a verb's record is field 202 holding its model number. The generator
// tries the models in a fixed order (below) and compares forms as our tables write them.

#include "tools/conjugation/LanguagePlugin.h"

namespace ov::conjgen {

class FrenchPlugin : public LanguagePlugin {
public:
    LanguageCode Language() const override { return kFrench; }
    // Every model once. A verb ending in -eler or -eter tries 12 first, one in -éer 13,
    // one in -ier 15 (they share their forms with 9 and 6 there); then 6, then every
    // other model in the table's order.
    std::vector<Candidate> Candidates(const Paradigm& verb) const override;
    // Alternatives compare as sets; a replacement ending ("-aie") is read as taking the
    // place of a tail of the main form.
    bool SameForm(std::string_view ours, std::string_view source) const override;
    // Other spellings: our forms all among the source's (it lists more spellings); the
    // source's forms all among ours for the models whose tables add a spelling (14
    // abrégerai/abrègerai, 30 faillir, 37 ouïr, 48 vouloir); in the future and the
    // conditional, our é where the source writes è (the spelling of 1990: cèderai).
    bool AcceptableForm(const Candidate& candidate, const ParadigmCell& source,
                        std::string_view ours) const override;
    // The source writes oe for œ (manoeuvrer): the ligature spelling too (manœuvrer).
    std::vector<std::string> OtherSpellings(const Paradigm& verb) const override;
    // Verbs whose source forms are wrong French are written with the model that
    // conjugates them correctly (a short list, each with its reason).
    std::optional<Candidate>
    Unreproduced(const Paradigm& verb, const Candidate& closest,
                 const std::vector<CellDifference>& differences) const override;
};

// The record of a model.
std::string FrenchRecord(int model);

} // namespace ov::conjgen
