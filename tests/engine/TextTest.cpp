#include "engine/Text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ov {
namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(Text, FoldingAndLowerCase) {
    EXPECT_EQ(FoldAccent(0xC9), 'E');  // É
    EXPECT_EQ(FoldAccent(0xE6), 'a');  // æ
    EXPECT_EQ(FoldAccent(0xDF), 0xDF); // ß is not folded
    EXPECT_EQ(FoldAccent(0xF8), 0xF8); // ø is not folded
    EXPECT_EQ(ToLowerChar('Q'), 'q');
    EXPECT_EQ(ToLowerChar(0xD7), 0xF7); // the multiplication sign moves with its row
    EXPECT_EQ(ToLowerChar(0x9F), 0xFF);
    EXPECT_EQ(ToLowerChar(0x8C), 0x9C);
    EXPECT_EQ(FoldChar(0xC9), 'e');
}

TEST(Text, CharacterClasses) {
    EXPECT_TRUE(IsSpaceChar(160));
    EXPECT_FALSE(IsSpaceChar(11));
    EXPECT_TRUE(IsLetterChar(0x8A));
    EXPECT_FALSE(IsLetterChar(0xD7));
    EXPECT_FALSE(IsLetterChar(0xF7));
    EXPECT_TRUE(IsLetterChar(0xFF));
}

TEST(Text, Comparisons) {
    struct Case {
        const char* a;
        const char* b;
        int exact;
        int folded;
    };
    const Case cases[] = {
        {"\xC9lan", "elan", 1, 0}, // Élan / elan
        {"10 ans", "9 vies", 1, 1},
        {"a", "B", -1, -1},
        {"b", "A", 1, 1},
        {"abc", "abc", 0, 0},
        {"ab", "abc", -1, -1},
        {"z", "0", -1, -1},            // digits after every letter
        {"\x95x", "a", -1, -1},        // bullet before letters
        {"007b", "7a", 1, 1},          // equal numbers, then the rest
        {"\xE0", "A", -1, 0},          // à before A, same letter folded
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareExact(c.a, c.b)), c.exact) << c.a << " / " << c.b;
        EXPECT_EQ(Sign(CompareFolded(c.a, c.b)), c.folded) << c.a << " / " << c.b;
        EXPECT_EQ(Sign(CompareExact(c.b, c.a)), -c.exact) << c.b << " / " << c.a;
    }
    EXPECT_LT(CompareExact(nullptr, "a"), 0);
    EXPECT_GT(CompareFolded("a", nullptr), 0);
    EXPECT_EQ(CompareExact(nullptr, nullptr), 0);
}

TEST(Text, Searches) {
    EXPECT_EQ(FindFolded("ne  pas", "Il NE pas"), 3);
    EXPECT_EQ(FindExact("ne  pas", "Il NE pas"), kNotFound);
    EXPECT_EQ(FindExact("NE pas", "Il NE\tpas"), 3);
    EXPECT_EQ(FindFolded("cafe", "un caf\xE9"), 3);
    EXPECT_EQ(FindFolded("x", nullptr), kNotFound);
    EXPECT_EQ(FindFolded(nullptr, "x"), kNotFound);
    EXPECT_EQ(FindFolded("abc", "ab"), kNotFound);
    EXPECT_TRUE(BeginsWithFolded("ela", "\xC9lan"));
    EXPECT_FALSE(BeginsWithExact("ela", "\xC9lan"));
}

TEST(Text, ListItems) {
    EXPECT_TRUE(IsListItem("n.m.", "n.m., adj."));
    EXPECT_TRUE(IsListItem("adj.", "n.m., adj."));
    EXPECT_FALSE(IsListItem("n.", "n.m."));
    EXPECT_FALSE(IsListItem("adj.", "adjective"));
    EXPECT_TRUE(IsListItem(nullptr, "x"));
    EXPECT_TRUE(IsListItem("x", nullptr));
}

TEST(Text, PartOfSpeechRank) {
    struct Case {
        const char* note;
        LanguageCode language;
        int rank;
    };
    const Case cases[] = {
        {"n.m.", kFrench, 2},   {"n.f.", kFrench, 3}, {"pr\xE9p.", kFrench, 6},
        {"n.", kGerman, 4},     {"n.m.", kGerman, 7}, {"v.", kEnglish, 1},
        {"adj., n.", kEnglish, 2}, {"", kEnglish, 0}, {"v.", 0, 1},
        {"v.", 9, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PartOfSpeechRank(c.note, c.language), c.rank) << c.note;
    EXPECT_EQ(PartOfSpeechRank(nullptr, kEnglish), 0);
}

TEST(Text, MarksAndWordCounts) {
    EXPECT_EQ(EntryMark("house"), 0);
    EXPECT_EQ(EntryMark("house*"), 1);
    EXPECT_EQ(EntryMark("house**"), 2);
    EXPECT_EQ(EntryMark("\x86house*"), 3);
    EXPECT_EQ(EntryMark(nullptr), 0);
    EXPECT_EQ(WordCount("to break the ice"), 4);
    EXPECT_EQ(WordCount("house (of cards)"), 1);
    EXPECT_EQ(WordCount("  two  words "), 2);
    EXPECT_EQ(WordCount(""), 0);
}

TEST(Text, WordAt) {
    char word[32];
    int skipped = 0;
    const char* text = "(the) l'amour-fou [n.]";
    const char* end = WordAt(text, skipped, word, sizeof word);
    EXPECT_STREQ(word, "l'amour-fou");
    EXPECT_EQ(skipped, 6);
    EXPECT_EQ(end, text + 17);

    skipped = 0;
    WordAt("abcdef", skipped, word, 4);
    EXPECT_STREQ(word, "abc");

    skipped = 0;
    WordAt("  [n.]", skipped, word, sizeof word);
    EXPECT_STREQ(word, "");
    EXPECT_EQ(skipped, 2);
}

TEST(Text, StopWords) {
    EXPECT_TRUE(IsStopWord("the", kEnglish));
    EXPECT_FALSE(IsStopWord("the", kFrench));
    EXPECT_TRUE(IsStopWord("\xEAtre", kFrench));
    EXPECT_TRUE(IsStopWord("a", kSpanish));
    EXPECT_FALSE(IsStopWord("casa", kSpanish));
    EXPECT_FALSE(IsStopWord("og", kNorwegian));
}

struct KeywordCase {
    const char* text;
    LanguageCode language;
    std::vector<std::tuple<std::string, int, int>> expected; // word, offset, number
};

TEST(Text, ExtractKeywords) {
    const KeywordCase cases[] = {
        {"to break the ice", kEnglish, {{"break", 3, 0}, {"ice", 13, 2}}},
        {"l'amour", kFrench, {{"amour", 2, 0}}},
        {"the", kEnglish, {{"the", 0, 0}}},            // only stop words: pass 2
        {"the the", kEnglish, {{"the", 0, 0}}},        // kept once
        {"house [n.] boat", kEnglish, {{"house", 0, 0}}}, // '[' ends the pass
        {"a b", kEnglish, {{"a", 0, 0}, {"b", 2, 1}}},
        {"etc. and so on", kEnglish, {{"etc", 0, 0}, {"so", 9, 2}}},
        {"Dr. x", kGerman, {{"Dr", 0, 0}}},          // pass 1 keeps "Dr"
        {"a.", kEnglish, {{"a", 0, 0}}},             // abbreviation stop in pass 2
        {"(be) -ism", kEnglish, {}},
        {"", kEnglish, {}},
    };
    for (const KeywordCase& c : cases) {
        std::vector<Keyword> got = ExtractKeywords(c.text, c.language);
        ASSERT_EQ(got.size(), c.expected.size()) << c.text;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].word, std::get<0>(c.expected[i])) << c.text;
            EXPECT_EQ(got[i].offset, std::get<1>(c.expected[i])) << c.text;
            EXPECT_EQ(got[i].number, std::get<2>(c.expected[i])) << c.text;
        }
    }
}

TEST(Text, LongWordsAreCutTo31Bytes) {
    std::string longWord(40, 'x');
    std::vector<Keyword> got = ExtractKeywords(longWord.c_str(), kEnglish);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(std::strlen(got[0].word), 31u);
}

} // namespace
} // namespace ov
