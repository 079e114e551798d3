#pragma once
// The Spanish data: a verb gets the record {200: model} of the first model that reproduces
// every form the source gives, models with fewer stem-change codes first, then in the
// order of the model table. A verb that no model reproduces is left out.

#include "tools/conjugation/LanguagePlugin.h"

namespace ov::conjgen {

class SpanishPlugin final : public LanguagePlugin {
public:
    LanguageCode Language() const override { return kSpanish; }
    std::vector<Candidate> Candidates(const Paradigm& verb) const override;
    // Our form says what the source's says when it is the same text or one of our
    // alternatives ("ha, hay") is the source's form.
    bool SameForm(std::string_view ours, std::string_view source) const override;
};

} // namespace ov::conjgen
