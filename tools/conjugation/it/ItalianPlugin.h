#pragma once
// The Italian plug-in of the data generator. A verb's candidates are the models, each
// alone or with the passato remoto persons (fields 201-206) and the past participle
// (field 208) taken from the source where only those cells keep the model from
// reproducing the verb. Preferred first: fewer such fields, then a model whose infinitive
// ending the verb ends with (the longer the better), then the model table's order. The
// source gives no auxiliary, so no record has field 207.

#include "tools/conjugation/LanguagePlugin.h"

namespace ov::conjgen {

class ItalianPlugin : public LanguagePlugin {
public:
    LanguageCode Language() const override { return kItalian; }
    // The Italian conjugator, its alternatives written out: "credetti, -ei" (the stem
    // followed by "ei") becomes "credetti, credei", so that they compare with the source's.
    std::unique_ptr<Conjugator> NewConjugator() const override;
    std::vector<Candidate> Candidates(const Paradigm& verb) const override;
    // Our form says what the source's says when each of our forms, the main one and its
    // alternatives, is among the source's: a rarer variant of the source that our tables
    // do not show is no difference.
    bool SameForm(std::string_view ours, std::string_view source) const override;
};

} // namespace ov::conjgen
