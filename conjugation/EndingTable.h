#pragma once
// The ending tables of the model-based conjugators. A language writes one block per model
// in UTF-8, all persons of a tense on one line and its tenses in order; the blocks are
// converted to the internal set and expanded at compile time to rows of (model, tense,
// person, ending) ending with a row of zeros, the form in which the conjugators search
// them.

#include "conjugation/MacRoman.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ov {

struct EndingRow {
    std::uint8_t model = 0;
    std::uint8_t tense = 0;
    std::uint8_t person = 0;
    std::string_view ending; // internal set
};

// The layout of a language's blocks: MultiTenses tenses of Persons persons, numbered from
// 2, then SingleTenses tenses of one person numbered from FirstSingleTense.
template <int Persons, int MultiTenses, int SingleTenses, int FirstSingleTense = 2 + MultiTenses>
struct BlockShape {
    static constexpr int kPersons = Persons;
    static constexpr int kMultiTenses = MultiTenses;
    static constexpr int kSingleTenses = SingleTenses;
    static constexpr int kFirstSingleTense = FirstSingleTense;
    static constexpr int kRowsPerBlock = Persons * MultiTenses + SingleTenses;
};

// One model's endings as the linguist writes them (UTF-8).
template <class Shape> struct EndingBlock {
    std::uint8_t model;
    std::string_view example; // the verb the block is written for
    std::string_view forms[Shape::kMultiTenses][Shape::kPersons];
    std::string_view single[Shape::kSingleTenses];
};

// The expanded rows and, for speed, where each model's first row is. The search gives
// exactly what a scan from the top would give.
template <std::size_t RowCount> class EndingTable {
public:
    // RowCount counts the terminating row of zeros.
    static constexpr std::size_t kRows = RowCount;
    // How far past a model's first row the search looks for its tense and person.
    static constexpr std::size_t kWindow = 100;

    std::array<EndingRow, RowCount> rows{};
    std::array<std::uint16_t, 256> first{}; // kNone when the model has no row

    static constexpr std::uint16_t kNone = 0xFFFF;

    // The first row of the model, then within the next kWindow rows the first row of the
    // model with this tense and person; nullptr when there is none. Model 0 has no rows.
    constexpr const EndingRow* Find(int model, int tense, int person) const {
        if (model <= 0 || model > 255) return nullptr;
        std::size_t start = first[static_cast<std::size_t>(model)];
        if (start == kNone) return nullptr;
        for (std::size_t i = start; i < start + kWindow && i + 1 < RowCount; ++i) {
            const EndingRow& row = rows[i];
            if (row.model == 0) break;
            if (row.model == model && row.tense == tense && row.person == person) return &row;
        }
        return nullptr;
    }

    constexpr std::size_t CountModelRows(int model) const {
        std::size_t n = 0;
        for (const EndingRow& row : rows)
            n += row.model == model ? 1 : 0;
        return n;
    }
};

namespace detail {

template <class Shape, std::size_t N>
consteval std::size_t EndingPoolSize(const EndingBlock<Shape> (&blocks)[N]) {
    std::size_t size = 0;
    for (const auto& block : blocks) {
        for (const auto& tense : block.forms)
            for (std::string_view ending : tense)
                size += InternalLength(ending);
        for (std::string_view ending : block.single)
            size += InternalLength(ending);
    }
    return size;
}

template <std::size_t Size, class Shape, std::size_t N>
consteval std::array<char, Size> EndingPool(const EndingBlock<Shape> (&blocks)[N]) {
    std::array<char, Size> pool{};
    std::size_t at = 0;
    auto add = [&](std::string_view ending) {
        for (std::size_t pos = 0; pos < ending.size();)
            pool[at++] = static_cast<char>(NextInternalChar(ending, pos));
    };
    for (const auto& block : blocks) {
        for (const auto& tense : block.forms)
            for (std::string_view ending : tense)
                add(ending);
        for (std::string_view ending : block.single)
            add(ending);
    }
    return pool;
}

} // namespace detail

// The rows of the blocks in order, each block tense by tense and person by person, then a
// row of zeros. Checks that the blocks' model numbers are 1-255.
template <class Shape, std::size_t N, std::size_t Size>
consteval EndingTable<N * Shape::kRowsPerBlock + 1>
BuildEndingTable(const EndingBlock<Shape> (&blocks)[N], const std::array<char, Size>& pool) {
    EndingTable<N * Shape::kRowsPerBlock + 1> table;
    for (auto& f : table.first)
        f = table.kNone;
    std::size_t row = 0;
    std::size_t at = 0;
    auto add = [&](std::uint8_t model, int tense, int person, std::string_view ending) {
        std::size_t length = InternalLength(ending);
        table.rows[row] = {model, static_cast<std::uint8_t>(tense),
                           static_cast<std::uint8_t>(person),
                           std::string_view(pool.data() + at, length)};
        if (table.first[model] == table.kNone) table.first[model] = static_cast<std::uint16_t>(row);
        ++row;
        at += length;
    };
    for (const auto& block : blocks) {
        if (block.model == 0) throw "ending block without a model number";
        for (int t = 0; t < Shape::kMultiTenses; ++t)
            for (int p = 0; p < Shape::kPersons; ++p)
                add(block.model, 2 + t, p + 1, block.forms[t][p]);
        for (int t = 0; t < Shape::kSingleTenses; ++t)
            add(block.model, Shape::kFirstSingleTense + t, 1, block.single[t]);
    }
    if (at != Size) throw "ending pool of another table";
    return table;
}

// The table of a constexpr array of blocks, with the pool of its endings' bytes:
//   constexpr FrenchBlock kBlocks[] = {...};
//   constexpr const auto& kEndings = kEndingTable<kBlocks>;
template <const auto& Blocks>
inline constexpr auto kEndingPool = detail::EndingPool<detail::EndingPoolSize(Blocks)>(Blocks);
template <const auto& Blocks>
inline constexpr auto kEndingTable = BuildEndingTable(Blocks, kEndingPool<Blocks>);

} // namespace ov
