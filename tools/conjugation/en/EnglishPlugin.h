#pragma once
// The English data: a verb's record is read off its source forms. Each form takes the first
// marker that spells it (walks: 200, stopped: 205, panicking: 213), or its text field when
// no marker does (went: 214); the participle is written (215) only when it is not the
// preterite. be and have carry 218, and a verb whose third person is the verb itself
// ("he can") is tried as a modal: 219 and its past (217). The generator then checks the
// record through our conjugator against every form of the source.

#include "tools/conjugation/LanguagePlugin.h"

namespace ov::conjgen {

class EnglishPlugin final : public LanguagePlugin {
public:
    LanguageCode Language() const override { return kEnglish; }
    // The record read off the source forms as an ordinary verb (as be or have for those
    // two), then as a modal verb.
    std::vector<Candidate> Candidates(const Paradigm& verb) const override;
};

} // namespace ov::conjgen
