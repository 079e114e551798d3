// The block-per-model table machinery: expansion to rows, the search the conjugators make
// in them, and the model table.

#include "conjugation/EndingTable.h"
#include "conjugation/ModelTable.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

// Two tenses of three persons, then one tense of one person (numbered 7).
using Shape = BlockShape<3, 2, 1, 7>;

constexpr EndingBlock<Shape> kBlocks[] = {
    {5, "placer", {{"e", "es", "e"}, {"çais", "0", ""}}, {"é"}},
    {9, "peser", {{"a", "b", "c"}, {"d", "e", "f"}}, {"g"}},
    {5, "second block", {{"x", "x", "x"}, {"x", "x", "x"}}, {"x"}},
};
constexpr const auto& kTable = kEndingTable<kBlocks>;

static_assert(kTable.kRows == 3 * 7 + 1);
static_assert(kTable.CountModelRows(5) == 14);

TEST(EndingTable, RowsFollowTheBlocksTenseByTenseThenTheTerminatingRow) {
    const EndingRow& first = kTable.rows[0];
    EXPECT_EQ(first.model, 5);
    EXPECT_EQ(first.tense, 2);
    EXPECT_EQ(first.person, 1);
    EXPECT_EQ(kTable.rows[3].tense, 3);
    EXPECT_EQ(kTable.rows[3].ending, "\x8D"
                                     "ais"); // converted to the internal set
    EXPECT_EQ(kTable.rows[6].tense, 7);
    EXPECT_EQ(kTable.rows[6].ending, "\x8E");
    const EndingRow& last = kTable.rows[kTable.kRows - 1];
    EXPECT_EQ(last.model, 0);
    EXPECT_EQ(last.ending, "");
}

TEST(EndingTable, SearchFindsTheFirstRowOfTheModel) {
    struct Case {
        int model, tense, person;
        const char* ending; // nullptr: no row
    } cases[] = {
        {5, 2, 2, "es"},      {5, 3, 2, "0"},
        {5, 3, 3, ""},                           // an empty ending is a row all the same
        {9, 7, 1, "g"},       {5, 7, 1, "\x8E"}, // the first block of a model wins
        {5, 4, 1, nullptr},   {5, 2, 4, nullptr},
        {6, 2, 1, nullptr},   {0, 0, 0, nullptr}, // the terminating row is no model's
        {300, 2, 1, nullptr},
    };
    for (const Case& c : cases) {
        const EndingRow* row = kTable.Find(c.model, c.tense, c.person);
        if (!c.ending) {
            EXPECT_EQ(row, nullptr) << c.model << " " << c.tense << " " << c.person;
        } else {
            ASSERT_NE(row, nullptr) << c.model << " " << c.tense << " " << c.person;
            EXPECT_EQ(row->ending, c.ending);
        }
    }
}

constexpr ModelRow<1> kModels[] = {
    {1, {0}, "avoir"},  {7, {1}, "er"}, {142, {0}, "ir"},
    {142, {0}, "aire"}, {110, {0}, ""}, {0, {0}, ""},
};
static_assert(CountModelRows(kModels) == 5);

TEST(ModelTable, FirstRowOfANumberWins) {
    const ModelRow<1>* row = FindModelRow<1>(kModels, 142);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ending.View(), "ir");
    EXPECT_EQ(FindModelRow<1>(kModels, 7)->codes[0], 1);
    EXPECT_EQ(FindModelRow<1>(kModels, 110)->ending.View(), "");
    EXPECT_EQ(FindModelRow<1>(kModels, 3), nullptr);
    EXPECT_EQ(FindModelRow<1>(kModels, 0), nullptr);
}

} // namespace
} // namespace ov
