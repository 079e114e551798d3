#pragma once
// Portuguese verbs by model. The data file gives each verb its model (the first byte of
// field 200); the built-in model table gives the model's infinitive ending (only its length
// counts) and up to three stem-change codes, and the ending table what follows the stem in
// each tense and person. The endings are European Portuguese; a Brazilian variant follows
// the main form marked " (Br)", a form colloquial in Brazil is marked " (vulg. in Br.)",
// and the other-forms pane ends with the legend of the abbreviation.
//
// Tenses: 1 infinitive, 2 present, 3 imperfect, 4 future, 5 preterite, 6 pluperfect,
// 7 present subjunctive, 8 imperfect subjunctive, 9 future subjunctive, 10 conditional,
// 11 imperative, 12 personal infinitive, 13 gerund, 14 past participle.

#include "conjugation/Conjugator.h"

#include <string_view>

namespace ov {

class PortugueseConjugator : public Conjugator {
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

    // The first row of the model table with this number: its infinitive ending and codes.
    // Without one, the ending is empty and the codes 0.
    virtual void FindModel(int model, std::string_view& ending, int& code1, int& code2,
                           int& code3) const;
    // Stem plus the ending row of the verb's model; "-" for a form that does not exist.
    // 0, or kConjNoVerb without an entry; out stays empty when the record names no model
    // with a row for this tense and person, or the verb is shorter than the model's ending.
    virtual int ConjugateFromModel(int tense, int person, TextBuffer& out) const;
    // a, e, i, o, u → á, é, í, ó, ú (internal set); any other byte unchanged.
    virtual unsigned char Accent(unsigned char vowel) const;
    // Applies one stem-change code for this tense and person, given the row's ending.
    virtual void StemChange(int code, int tense, int person, TextBuffer& stem,
                            std::string_view ending) const;

private:
    RecordText record_;
};

} // namespace ov
