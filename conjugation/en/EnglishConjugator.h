#pragma once
// English verbs from a few spelling rules. A verb's record holds markers (tags whose presence
// is the information: 200-213 choose how the third person, the preterite and the -ing form
// are spelt; 218 marks be and have, 219 a modal verb) and whole irregular forms (214 the
// preterite, 215 the past participle, 216 the -ing form, 217 a modal's past). The compound
// tenses put fixed auxiliaries before those forms, and persons that share a form share a
// line ("I/You/We/They", "He/She/It").
//
// Tenses: 1 infinitive, 2 present, 3 preterite, 4 present perfect, 5 pluperfect, 6 past
// progressive, 7 present progressive, 8 future, 9 future perfect, 10 future progressive,
// 11 conditional, 12 past conditional. A modal verb has tenses 1-3 only.

#include "conjugation/Conjugator.h"

#include <cstdint>
#include <string_view>

namespace ov {

class EnglishConjugator : public Conjugator {
public:
    void DataFileName(TextBuffer& out) const override;
    int SetVerb(std::string_view verb) override;
    int TenseCount() const override;
    bool HasLabelsIn(LanguageCode language) const override;
    void TenseName(LanguageCode labelLanguage, int tense, TextBuffer& out) const override;
    int PersonCount(int tense) const override;
    void PersonLabel(int tense, int person, TextBuffer& out) const override;
    int Conjugate(int tense, int person, TextBuffer& out) const override;

    // The simple present of a line: be and have by their own forms, every other verb the
    // verb itself (line 1) or its third person (line 2) by the first present marker.
    virtual void PresentForm(std::string_view record, int person, TextBuffer& out) const;
    // Field 215, or the preterite when the record has none.
    virtual void PastParticipleForm(std::string_view record, int person, TextBuffer& out) const;
    // By the first -ing marker, else field 216.
    virtual void IngForm(std::string_view record, int person, TextBuffer& out) const;
    // be and have by their own forms; other verbs by the first preterite marker, else
    // field 214.
    virtual void PreteritForm(std::string_view record, int person, TextBuffer& out) const;

private:
    bool IsBe() const;
    bool IsHave() const;
    // Whether this record marks be or have, and the selected verb is the one named.
    bool IsMarkedVerb(std::string_view record, std::string_view name) const;

    std::int16_t isBeOrHave_ = 0;
    std::int16_t isModal_ = 0;
    RecordText record_;
};

} // namespace ov
