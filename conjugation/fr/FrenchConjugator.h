#pragma once
// French (language 2): each verb's record names its model (field 202); a form is the
// infinitive without the model's ending, changed by the model's variant rule, plus the
// ending of the model, tense and person.

#include "conjugation/Conjugator.h"

namespace ov {

class FrenchConjugator : public Conjugator {
public:
    void DataFileName(TextBuffer& out) const override;
    int SetVerb(std::string_view verb) override;
    int TenseCount() const override;
    bool HasLabelsIn(LanguageCode language) const override;
    void TenseName(LanguageCode labelLanguage, int tense, TextBuffer& out) const override;
    int PersonCount(int tense) const override;
    void PersonLabel(int tense, int person, TextBuffer& out) const override;
    int Conjugate(int tense, int person, TextBuffer& out) const override;
    void OtherForms(LanguageCode labelLanguage, TextBuffer& out) const override;

    // Added after the shared operations: the form of a tense and person in the table's
    // numbering (the imperative's tu, nous, vous are persons 2, 4, 5).
    virtual int ConjugateFromModel(int tense, int person, TextBuffer& out) const;

    // The model's infinitive ending and variant code; empty and 0 for an unknown model.
    void FindModel(int model, TextBuffer& ending, int& variant) const;

    std::string_view Record() const { return record_.View(); }

private:
    void ApplyVariant(int variant, int tense, int person, std::string_view ending,
                      TextBuffer& stem) const;

    RecordText record_;
};

} // namespace ov
