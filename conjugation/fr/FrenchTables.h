#pragma once
// The French conjugator's built-in tables: the model table (model, variant code, the
// model's infinitive ending) and the ending table (one block of 50 rows per model row).

#include "conjugation/EndingTable.h"
#include "conjugation/ModelTable.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace ov::french {

// Tenses 2-9 of six persons, then the two participles (tenses 10 and 11).
using Shape = BlockShape<6, 8, 2>;

inline constexpr std::size_t kModelRows = 117;
inline constexpr std::size_t kEndingRows = 5850;

using Endings = EndingTable<kEndingRows + 1>;

// The rows of the model table, the terminating row included.
std::span<const ModelRow<1>> ModelTable();
const Endings& EndingTable();

// The verb a model's block is written for ("" for a number without a block).
std::string_view ExampleVerb(int model);

} // namespace ov::french
