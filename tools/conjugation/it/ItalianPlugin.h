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
    std::vector<Candidate> Candidates(const Paradigm& verb) const override;
    // Our form says what the source's says when our main form and each of our
    // alternatives are among the source's forms. An alternative "-X" stands for the stem
    // followed by X: a source form ending in X whose beginning starts our main form.
    bool SameForm(std::string_view ours, std::string_view source) const override;
};

} // namespace ov::conjgen
