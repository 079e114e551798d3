#pragma once
// Italian verbs by model: the record names the model (field 200) and may give the
// passato remoto person by person (fields 201-206) and the past participle (field 208)
// as whole words; field 207 is the auxiliary shown in the other forms.

#include "conjugation/Conjugator.h"

#include <string_view>

namespace ov {

class ItalianConjugator : public Conjugator {
public:
    // Record fields.
    static constexpr unsigned char kModelTag = 200;
    static constexpr unsigned char kFirstPreteriteTag = 201; // person 1; 206 is person 6
    static constexpr unsigned char kAuxiliaryTag = 207;
    static constexpr unsigned char kParticipleTag = 208;

    static constexpr int kPreterite = 5;
    static constexpr int kImperative = 9;
    static constexpr int kPastParticiple = 10;
    static constexpr int kGerund = 12;

    void DataFileName(TextBuffer& out) const override;
    int SetVerb(std::string_view verb) override;
    int TenseCount() const override;
    bool HasLabelsIn(LanguageCode language) const override;
    void TenseName(LanguageCode labelLanguage, int tense, TextBuffer& out) const override;
    int PersonCount(int tense) const override;
    void PersonLabel(int tense, int person, TextBuffer& out) const override;
    int Conjugate(int tense, int person, TextBuffer& out) const override;
    void OtherForms(LanguageCode labelLanguage, TextBuffer& out) const override;

    // The Italian operations, after the shared ones.
    // "aux: " in English and Italian, empty otherwise.
    virtual void AuxLabel(LanguageCode labelLanguage, TextBuffer& out) const;
    // The model's infinitive ending and codes; an empty ending and codes 0 when the table
    // has no such model.
    virtual void FindModel(int model, std::string_view& ending, int& code1, int& code2,
                           int& code3) const;
    // The form from the record's overrides or from the model's tables: 0, or kConjNoVerb
    // without an entry.
    virtual int ConjugateFromModel(int tense, int person, TextBuffer& out) const;
    // a, e, i, o, u with an acute accent; any other byte unchanged. No Italian rule uses it.
    virtual unsigned char Accent(unsigned char vowel) const;
    // Adjusts the stem for one code before the row's ending.
    virtual void StemChange(int code, int tense, int person, TextBuffer& stem,
                            std::string_view ending) const;

    std::string_view Record() const { return record_.View(); }

private:
    RecordText record_;
};

} // namespace ov
