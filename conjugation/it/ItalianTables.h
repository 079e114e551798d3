#pragma once
// The built-in tables of the Italian conjugator: models, endings and labels.

#include "conjugation/EndingTable.h"
#include "conjugation/ModelTable.h"

#include <span>

namespace ov::italian {

// Tenses 2-9 of six persons, then the past participle (10), the present participle (11)
// and the gerund (12).
using Shape = BlockShape<6, 8, 3>;

inline constexpr std::size_t kModelCount = 68;
inline constexpr std::size_t kEndingRows = kModelCount * Shape::kRowsPerBlock; // 3,468

// Model number, stem-change codes, infinitive ending; the terminating row included.
std::span<const ModelRow<3>> Models();

// The ending rows and their terminating row of zeros.
const EndingTable<kEndingRows + 1>& Endings();

// The label of a tense 1-12 in English or Italian (internal set); "" otherwise.
std::string_view EnglishTenseLabel(int tense);
std::string_view ItalianTenseLabel(int tense);

// The pronoun of person 1-6 (internal set); "" otherwise.
std::string_view PersonPronoun(int person, bool imperative);

} // namespace ov::italian
