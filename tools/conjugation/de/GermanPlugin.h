#pragma once
// The German data: a verb's record is its model (field 200) with what the source's forms
// say the model cannot know: the separable prefix (201) or trailing word (202) of its key,
// the preterite and subjunctive II stems (205, 207) where the model needs them, and the
// past participle (206). The generator tries every model with the fewest fields first.

#include "tools/conjugation/LanguagePlugin.h"

namespace ov::conjgen {

class GermanPlugin : public LanguagePlugin {
public:
    LanguageCode Language() const override { return kGerman; }
    // The paradigm file writes the marks as • and º; the files hold them as A5 and BC.
    std::string Key(const Paradigm& verb, std::size_t* unmapped) const override;
    // Every model without stems, then with the preterite stem, with the subjunctive II
    // stem, with both; models in a fixed order of preference (regular ones first).
    std::vector<Candidate> Candidates(const Paradigm& verb) const override;
    // The second person singular of the preterite: du fandst for the source's fandest,
    // du lasest for its last (both are written).
    bool AcceptableForm(const Candidate& candidate, const ParadigmCell& source,
                        std::string_view ours) const override;
    // Verbs whose source forms are wrong German, written with the record that conjugates
    // them correctly (a short list, each with its reason).
    std::optional<Candidate>
    Unreproduced(const Paradigm& verb, const Candidate& closest,
                 const std::vector<CellDifference>& differences) const override;
};

// The models in the order the generator tries them.
std::span<const int> GermanModelPreference();

} // namespace ov::conjgen
