// The Windows-1252 ⇄ Mac OS Roman table and the compile-time conversion of table texts.

#include "conjugation/MacRoman.h"
#include "conjugation/TextBuffer.h"

#include <gtest/gtest.h>

#include <set>

namespace ov {
namespace {

TEST(CharacterTable, EveryPairConvertsBothWays) {
    std::set<unsigned char> windows, mac;
    for (const CharPair& p : kCharPairs) {
        EXPECT_TRUE(windows.insert(p.windows).second) << int(p.windows);
        EXPECT_TRUE(mac.insert(p.mac).second) << int(p.mac);
        EXPECT_EQ(FromDisplayChar(p.windows), p.mac);
        EXPECT_EQ(ToDisplayChar(p.mac), p.windows);
    }
    EXPECT_EQ(std::size(kCharPairs), 33u);
}

TEST(CharacterTable, LigaturesAndDivisionSign) {
    struct Case {
        unsigned char windows, mac;
    } cases[] = {{0x9C, 0xCF}, {0x8C, 0xCE}, {0xF7, 0xD6}};
    for (const Case& c : cases) {
        EXPECT_EQ(FromDisplayChar(c.windows), c.mac);
        EXPECT_EQ(ToDisplayChar(c.mac), c.windows);
    }
    // manœuvrer typed in a window finds the key the tables write.
    EXPECT_EQ(FromDisplay("man\x9Cuvrer"), "man\xCFuvrer");
    EXPECT_EQ(ToDisplay("\xCFuvre"), "\x9Cuvre");
}

TEST(CharacterTable, BytesWithoutAPairPassThrough) {
    // Capital accented letters, ASCII and bytes of neither side.
    for (int c : {int('A'), int('z'), int('-'), int(' '), 0xC9, 0xA0, 0x80}) {
        EXPECT_EQ(FromDisplayChar(c), c) << int(c);
        EXPECT_EQ(ToDisplayChar(c), c) << int(c);
    }
    EXPECT_EQ(FromDisplay("\xC9t\xE9"), "\xC9t\x8E"); // Été: É stays as typed
    FixedText<4> out;
    ToDisplay("pla\x8D"
              "ons",
              out); // cut to the buffer
    EXPECT_EQ(out.View(), "pla");
}

TEST(CharacterTable, Utf8AtTheEdges) {
    EXPECT_EQ(Utf8ToInternal("çœur"), "\x8D\xCFur");
    EXPECT_EQ(InternalToUtf8("\x8D\xCFur"), "çœur");
    std::size_t unmapped = 0;
    Utf8ToInternal("日本", &unmapped);
    EXPECT_EQ(unmapped, 2u);
}

TEST(CharacterTable, TableTextsAreConvertedAtCompileTime) {
    constexpr TableText<24> label = "Subjonctif présent";
    static_assert(label.View() == "Subjonctif pr\x8Esent");
    constexpr TableText<8> ligature = "œuvre";
    static_assert(ligature.View() == "\xCFuvre");
    static_assert(InternalLength("mangeâmes") == 9);
}

} // namespace
} // namespace ov
