#pragma once
// The Portuguese conjugator's built-in tables: the models (number, up to three stem-change
// codes, infinitive ending) and one block of endings per model. docs/CONJUGATION.md says
// which verbs each model serves.

#include "conjugation/EndingTable.h"
#include "conjugation/ModelTable.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace ov {

// Tenses 2 to 12 with six persons, then the gerund (13) and the past participle (14).
using PortugueseShape = BlockShape<6, 11, 2>;
using PortugueseBlock = EndingBlock<PortugueseShape>;
using PortugueseModel = ModelRow<3>;

inline constexpr std::size_t kPortugueseModelCount = 69;
inline constexpr std::size_t kPortugueseEndingRows = 4692;
using PortugueseEndingTable = EndingTable<kPortugueseEndingRows + 1>;

// The model table with its terminating row.
std::span<const PortugueseModel> PortugueseModels();
// The ending rows with their terminating row of zeros.
const PortugueseEndingTable& PortugueseEndings();
// The verb a model's block is written for ("" for a number without a block).
std::string_view PortugueseExampleVerb(int model);

} // namespace ov
