/*
 * Tests the dictd database reader: decoding the base-64 numbers of an index, reading each entry
 * from an index and its text, the error for a missing index, and reading gzip-compressed text
 * while rejecting a truncated file.
 */
#include "tools/DictdDatabase.h"

#include "engine/FileIo.h"

#include "../engine/Fixture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

namespace ov {
namespace {

TEST(DictdDatabase, DecodesIndexNumbers) {
    // Digits follow the base-64 alphabet, most significant first: "BA" is 1 * 64 + 0 = 64, and
    // "Cm" is 2 * 64 + 38 = 166. A character outside the alphabet, an empty string, and eleven
    // digits (66 bits) give no value.
    const std::pair<const char*, std::optional<std::uint64_t>> cases[] = {
        {"A", 0},           {"B", 1},
        {"/", 63},          {"BA", 64},
        {"Cm", 166},        {"*", std::nullopt},
        {"", std::nullopt}, {"AAAAAAAAAAA", std::nullopt}, // more digits than any offset needs
    };
    for (const auto& [digits, value] : cases)
        EXPECT_EQ(DecodeDictdNumber(digits), value) << digits;
}

TEST(DictdDatabase, ReadsEachEntryOnceAndSkipsBadIndexLines) {
    DictdDatabase db;
    Status opened = db.Open(ORVANDA_TEST_DATA "/tools/sample.index");
    ASSERT_TRUE(opened) << opened.Message();
    // The database's own info entry is no entry; "grotte" files "cave" a second time.
    ASSERT_EQ(db.Entries().size(), 11u);
    EXPECT_EQ(db.Entries().front(), "cave /keiv/\n1. grotte\n2. creux\n");
    // Bad lines are counted and skipped, so the rest of the index still loads.
    EXPECT_EQ(db.Malformed(), 2u); // a bad digit, and a length beyond the text
}

TEST(DictdDatabase, MissingFilesAreAnError) {
    DictdDatabase db;
    Status opened = db.Open(ORVANDA_TEST_DATA "/tools/absent.index");
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.Message().find("absent.index"), std::string::npos);
}

TEST(DictdDatabase, ReadsCompressedTextAndRefusesACutOne) {
    test::TempDir dir;
    const std::string text(100000, 'x');
    {
        gzFile f = gzopen(dir.File("a.dict.dz").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        gzwrite(f, text.data(), static_cast<unsigned>(text.size()));
        gzclose(f);
    }
    // Offset "A" is 0 and length "K" is 10, so the one entry is the first ten characters of the
    // compressed text, found as a.dict.dz beside a.index.
    std::ofstream(dir.File("a.index")) << "word\tA\tK\n";
    DictdDatabase db;
    Status opened = db.Open(dir.File("a.index"));
    ASSERT_TRUE(opened) << opened.Message();
    ASSERT_EQ(db.Entries().size(), 1u);
    EXPECT_EQ(db.Entries()[0], "xxxxxxxxxx");

    auto whole = ReadGzipFile(dir.File("a.dict.dz"));
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, text);

    auto bytes = ReadFileText(dir.File("a.dict.dz"));
    ASSERT_TRUE(bytes);
    // Half of the compressed bytes: reading them must fail with a message instead of returning the
    // part that decompresses.
    std::ofstream(dir.File("cut.dz"), std::ios::binary) << bytes->substr(0, bytes->size() / 2);
    auto cut = ReadGzipFile(dir.File("cut.dz"));
    EXPECT_FALSE(cut);
    EXPECT_FALSE(cut.Message().empty());
}

} // namespace
} // namespace ov
