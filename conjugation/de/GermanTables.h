#pragma once
// The German conjugator's built-in tables: the model table (rule codes and the stem rules
// of each tense) and the ending table (one block of 29 rows per model).

#include "conjugation/EndingTable.h"
#include "conjugation/MacRoman.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ov::german {

// Tenses 2-5 of seven persons (ich, du, er/sie/es, wir, ihr, Sie, sie), then the present
// participle (tense 8).
using Shape = BlockShape<7, 4, 1, 8>;

inline constexpr std::size_t kModelRows = 34;
inline constexpr std::size_t kEndingRows = 986;

using StemRule = TableText<12>;

// A stem rule "-..." cuts as many letters from the end of the verb as follow the dash;
// "0" means none (the preterite), "4" the preterite's stem (the subjunctive II), empty:
// none.
struct ModelRow {
    std::uint8_t model;
    std::uint8_t codes[4]; // applied in order; 0: none
    StemRule present;
    StemRule preterite;
    StemRule subjunctiveI;
    StemRule subjunctiveII;
};

using Endings = EndingTable<kEndingRows + 1>;

// The rows of the model table, the terminating row included.
std::span<const ModelRow> ModelTable();
// The first row of the model, or nullptr.
const ModelRow* FindModelRow(int model);
const Endings& EndingTable();

// The verb a model's block is written for ("" for a number without a block).
std::string_view ExampleVerb(int model);

} // namespace ov::german
