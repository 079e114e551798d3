/*
 * Checks ToCp1252Text, which turns UTF-8 text into Windows-1252. It maps characters the code page
 * has, transliterates some others, composes combining marks and removes invisible characters. A
 * piece with any character it cannot carry yields nullopt, counted in CleanStats. Also covers
 * Latin1ToUtf8 and CollapseSpace.
 */
#include "tools/TextCleaner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ov {
namespace {

struct Case {
    const char* name;
    const char* utf8;
    // When this is nullopt, the whole piece is dropped and stats.dropped must go up by exactly
    // one.
    std::optional<std::string> cp1252; // empty: the piece has no faithful form
};

TEST(TextCleaner, ConvertsTransliteratesOrDropsAPiece) {
    // The cases are direct mapping, transliteration to ASCII, dashes that the code page does have,
    // composed combining marks, removed zero-width and soft-hyphen characters, blanks collapsed
    // and trimmed, and whole pieces dropped for one unmappable character.
    const Case cases[] = {
        {"plain", "maison", "maison"},
        {"accents of the code page",
         "cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e",
         "cr\xE8me br\xFBl\xE9"
         "e"},
        {"curly quotes stay (the code page has them)", "\xE2\x80\x9Cit\xE2\x80\x99s\xE2\x80\x9D",
         "\x93it\x92s\x94"},
        {"hyphen U+2010",
         "Addis\xE2\x80\x90"
         "Abeba",
         "Addis-Abeba"},
        {"figure dash and horizontal bar",
         "1\xE2\x80\x92"
         "2 \xE2\x80\x95 x",
         "1\x96"
         "2 \x97 x"},
        {"ligatures", "\xEF\xAC\x81n \xEF\xAC\x82ow", "fin flow"},
        {"combining acute composed", "cafe\xCC\x81", "caf\xE9"},
        {"combining caron composed",
         "S\xCC\x8C"
         "koda",
         "\x8Akoda"},
        {"zero-width space and soft hyphen vanish",
         "ab\xE2\x80\x8B"
         "c\xC2\xAD"
         "d",
         "abcd"},
        {"thin and no-break spaces are blanks", " a\xE2\x80\x89\xC2\xA0 b ", "a b"},
        {"IPA has no form", "/\xCA\x83ip/", std::nullopt},
        {"Greek has no form", "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1", std::nullopt},
        {"a letter outside the code page",
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         std::nullopt},
        {"a combining mark on a letter that has no such form", "q\xCC\x81", std::nullopt},
    };
    // A fresh CleanStats for each case keeps dropped at exactly 0 or 1.
    for (const Case& c : cases) {
        CleanStats stats;
        EXPECT_EQ(ToCp1252Text(c.utf8, stats), c.cp1252) << c.name;
        EXPECT_EQ(stats.dropped, c.cp1252 ? 0u : 1u) << c.name;
    }
}

// One CleanStats is shared across these calls, so the counters add up from call to call.
TEST(TextCleaner, CountsTransliterationsAndBadBytes) {
    CleanStats stats;
    EXPECT_EQ(ToCp1252Text("a\xE2\x80\x90"
                           "b\xEF\xAC\x81",
                           stats),
              "a-bfi");
    // The hyphen and the ligature count one transliteration each, even though the ligature becomes
    // two letters.
    EXPECT_EQ(stats.transliterated, 2u);

    // Bytes that are not UTF-8 are bad input, not Latin-1 to guess at.
    EXPECT_EQ(ToCp1252Text("caf\xE9", stats), std::nullopt);
    EXPECT_EQ(ToCp1252Text("\xC3", stats), std::nullopt);
    // Invalid bytes and the truncated sequence add to badUtf8, not to dropped, which stays 0.
    EXPECT_EQ(stats.badUtf8, 2u);
    EXPECT_EQ(stats.dropped, 0u);

    // A replacement character written in the source is simply unmappable.
    EXPECT_EQ(ToCp1252Text("a\xEF\xBF\xBD", stats), std::nullopt);
    // A valid but unmappable character is a drop, so dropped becomes 1 while badUtf8 is unchanged.
    EXPECT_EQ(stats.dropped, 1u);
}

TEST(TextCleaner, Latin1AndSpaces) {
    EXPECT_EQ(Latin1ToUtf8("risue\xF1o"), "risue\xC3\xB1o");
    // Runs of blanks, tabs and newlines fold into one blank, and both ends are trimmed.
    EXPECT_EQ(CollapseSpace("  a \t\n b  "), "a b");
    EXPECT_EQ(CollapseSpace(""), "");
}

} // namespace
} // namespace ov
