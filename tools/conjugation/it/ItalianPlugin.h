#pragma once
// The Italian plug-in of the data generator. A verb's candidates are the models, each
// alone or with the passato remoto persons (fields 201-206) and the past participle
// (field 208) taken from the source where only those cells keep the model from giving
// the source's forms (or some of them). Preferred first: fewer such fields, then fewer
// cells where the model shows fewer forms than the source, then a model whose infinitive
// ending the verb ends with (the longer the better), then the model table's order; after
// them every model alone, for the report's closest model. The source gives no auxiliary,
// so no record has field 207.

#include "tools/conjugation/LanguagePlugin.h"

namespace ov::conjgen {

class ItalianPlugin : public LanguagePlugin {
public:
    LanguageCode Language() const override { return kItalian; }
    // The Italian conjugator, its alternatives written out: "credetti, -ei" (the stem
    // followed by "ei") becomes "credetti, credei", so that they compare with the source's.
    std::unique_ptr<Conjugator> NewConjugator() const override;
    std::vector<Candidate> Candidates(const Paradigm& verb) const override;
    // The same forms, alternatives in any order.
    bool SameForm(std::string_view ours, std::string_view source) const override;
    // Fewer forms than the source: each of ours, the main one and its alternatives, is
    // among the source's, which lists a variant our tables do not show (vederò beside
    // vedrò). The verb is written and the report lists these cells.
    bool AcceptableForm(const Candidate& candidate, const ParadigmCell& source,
                        std::string_view ours) const override;
};

} // namespace ov::conjgen
