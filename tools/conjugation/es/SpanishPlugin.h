#pragma once
// The Spanish data: a verb gets the record {200: model} of the first model that reproduces
// every form the source gives, models with fewer stem-change codes first, then in the
// order of the model table. A verb whose source forms lack stem changes (the source made
// them by its regular rule) gets the first model that makes exactly those changes and
// differs from the source only where they apply, the source giving there our form with
// the change undone. Any other verb that no model reproduces is left out.

#include "tools/conjugation/LanguagePlugin.h"

namespace ov::conjgen {

class SpanishPlugin final : public LanguagePlugin {
public:
    LanguageCode Language() const override { return kSpanish; }
    std::vector<Candidate> Candidates(const Paradigm& verb) const override;
    // Our form says what the source's says when it is the same text or one of our
    // alternatives ("ha, hay") is the source's form.
    bool SameForm(std::string_view ours, std::string_view source) const override;
    // The model's stem changes are exactly the ones the cell lacks, and the source's form
    // is ours with one of them undone in the stem.
    bool LacksChange(const Paradigm& verb, const Candidate& candidate, const ParadigmCell& source,
                     std::string_view ours) const override;
};

} // namespace ov::conjgen
