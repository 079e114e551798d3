#pragma once
// The Spanish conjugator's built-in tables: the models (number, up to three stem-change
// codes, infinitive ending) and one block of endings per model. docs/CONJUGATION.md says
// which verbs each model serves.

#include "conjugation/EndingTable.h"
#include "conjugation/ModelTable.h"

#include <cstddef>
#include <span>

namespace ov {

// Tenses 2 to 11 with six persons, then the participle (12) and the gerund (13).
using SpanishShape = BlockShape<6, 10, 2>;
using SpanishBlock = EndingBlock<SpanishShape>;
using SpanishModel = ModelRow<3>;

inline constexpr std::size_t kSpanishModelCount = 82;
inline constexpr std::size_t kSpanishEndingRows = 5084;
using SpanishEndingTable = EndingTable<kSpanishEndingRows + 1>;

// The model table with its terminating row.
std::span<const SpanishModel> SpanishModels();
// The ending rows with their terminating row of zeros.
const SpanishEndingTable& SpanishEndings();
// A model whose infinitive ending is a whole verb (tener, ver): its endings are whole
// words, so what stands before them in a verb is a prefix (contener, prever).
bool SpanishModelIsWholeVerb(int model);

} // namespace ov
