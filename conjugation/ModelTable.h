#pragma once
// The model tables of the model-based conjugators: model number, rule codes and the
// model's infinitive ending, searched from the top, the first row of a number winning,
// the table ending with a row whose number is 0.

#include "conjugation/MacRoman.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace ov {

using ModelEnding = TableText<16>;

// Codes: how many rule codes a row carries (French 1, the variant; Spanish, Italian and
// Portuguese 3).
template <std::size_t Codes> struct ModelRow {
    std::uint8_t model;
    std::uint8_t codes[Codes];
    ModelEnding ending;
};

// The first row of the model, or nullptr when the terminating row comes first.
template <std::size_t Codes>
constexpr const ModelRow<Codes>* FindModelRow(std::span<const ModelRow<Codes>> table, int model) {
    for (const ModelRow<Codes>& row : table) {
        if (row.model == 0) break;
        if (row.model == model) return &row;
    }
    return nullptr;
}

// Rows before the terminating one; the table must end with it.
template <std::size_t Codes, std::size_t N>
consteval std::size_t CountModelRows(const ModelRow<Codes> (&table)[N]) {
    if (table[N - 1].model != 0) throw "model table without its terminating row";
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (table[i].model == 0) throw "model table row without a number";
    return N - 1;
}

} // namespace ov
