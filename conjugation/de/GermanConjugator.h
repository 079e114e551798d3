#pragma once
// German (language 4): each verb's record names its model (field 200) and gives what the
// model cannot know: the separable prefix (201), a trailing word (202), the preterite and
// subjunctive II stems (205, 207) and the past participle (206). The simple tenses are a
// stem plus an ending of the model; the future and the conditional are "werden" and
// "würde" with the infinitive.
//
// A key may hold separation marks: space, "+", • (A5) and º (BC). They are ignored when
// keys are compared; the part after the last space, • or º is the base verb the model
// conjugates (an•fangen: fangen), a "+" stays in the base verb and is dropped from its
// stem (über+setzen).

#include "conjugation/Conjugator.h"

namespace ov {

class GermanConjugator : public Conjugator {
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
    // Both sides without their marks, compared byte by byte. A key that is nothing but
    // marks never matches.
    int CompareKeys(std::string_view a, std::string_view b) const override;

    // Added after the shared operations.
    // The model's stem rules and codes; empty and 0 for an unknown model.
    virtual void FindModel(int model, TextBuffer& present, TextBuffer& preterite,
                           TextBuffer& subjunctiveI, TextBuffer& subjunctiveII, int& code1,
                           int& code2, int& code3, int& code4) const;
    // Tenses 2-5 and 8: stem plus ending, with the particles.
    virtual int GermanForm(int tense, int person, TextBuffer& out) const;
    // One rule code on the stem or the ending. stemChanged: an earlier code of the form
    // changed the stem's vowel (hält, gilt).
    virtual void ApplyRuleCode(int code, int tense, int person, TextBuffer& stem,
                               TextBuffer& ending, bool stemChanged) const;
    virtual unsigned char Umlaut(unsigned char letter) const;
    // Puts the separable prefix (201) and the trailing word (202) around a form.
    virtual void AddParticles(TextBuffer& form, int tense, int person) const;
    // The key's part after its last space, • or º becomes the verb.
    virtual void SplitBaseVerb();
    virtual void FutureForm(int person, TextBuffer& out) const;
    virtual void ConditionalForm(int person, TextBuffer& out) const;
    virtual void PastParticiple(int person, TextBuffer& out) const;

    std::string_view Record() const { return record_.View(); }
    std::string_view FullVerb() const { return fullVerb_.View(); }

private:
    // Field tag's data, "" when absent or when it starts with "0".
    void Particle(unsigned char tag, TextBuffer& out) const;

    RecordText record_;
    VerbText fullVerb_;
};

} // namespace ov
