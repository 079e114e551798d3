/*
 * Checks the single-byte text helpers from engine/Text against fixed expectations. These cover
 * folding and lower-casing, character classes, exact and folded comparison and search, list items,
 * part-of-speech ranks, entry marks, word splitting, stop words and keyword extraction. Most tests
 * are tables of cases run through one loop, with the case text streamed into each failure so a
 * failing row names itself. The later tests rebuild whole-alphabet expectations from letter-form
 * lists, a 256-entry weight table and per-language stop-word lists, then check every byte or word
 * against them one at a time.
 */
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ov {
namespace {

// Reduces a comparison result to -1, 0 or 1, so the tables state only the order and not the
// magnitude the compare functions return; for example, Sign(-7) is -1.
int Sign(int v) { return (v > 0) - (v < 0); }

// FoldAccent keeps the case and only strips the accent, while FoldChar also lowers, so the same
// byte 0xC9 gives 'E' from one and 'e' from the other.
TEST(Text, FoldingAndLowerCase) {
    EXPECT_EQ(FoldAccent(0xC9), 'E');  // É
    EXPECT_EQ(FoldAccent(0xE6), 'a');  // æ
    EXPECT_EQ(FoldAccent(0xDF), 0xDF); // ß is not folded
    EXPECT_EQ(FoldAccent(0xF8), 0xF8); // ø is not folded
    EXPECT_EQ(ToLowerChar('Q'), 'q');
    EXPECT_EQ(ToLowerChar(0xD7), 0xF7); // the multiplication sign moves with its row
    // Bytes above 0x7F lower-case through a per-byte mapping, not a fixed offset: 0x9F goes to
    // 0xFF but 0x8C goes to 0x9C.
    EXPECT_EQ(ToLowerChar(0x9F), 0xFF);
    EXPECT_EQ(ToLowerChar(0x8C), 0x9C);
    EXPECT_EQ(FoldChar(0xC9), 'e');
}

// Byte 160 counts as a space but 11 does not. Letter status is decided byte by byte: 0x8A and 0xFF
// are letters, while 0xD7 and 0xF7, though in the accented rows, are not.
TEST(Text, CharacterClasses) {
    EXPECT_TRUE(IsSpaceChar(160));
    EXPECT_FALSE(IsSpaceChar(11));
    EXPECT_TRUE(IsLetterChar(0x8A));
    EXPECT_FALSE(IsLetterChar(0xD7));
    EXPECT_FALSE(IsLetterChar(0xF7));
    EXPECT_TRUE(IsLetterChar(0xFF));
}

// Each row gives the expected sign for both compare functions. The loop also runs CompareExact
// with the arguments swapped, so every row checks that exact comparison is antisymmetric as well.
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
    // Under both compare functions a null string sorts before any non-null string, and two nulls
    // compare equal.
    EXPECT_LT(CompareExact(nullptr, "a"), 0);
    EXPECT_GT(CompareFolded("a", nullptr), 0);
    EXPECT_EQ(CompareExact(nullptr, nullptr), 0);
}

// Results are byte offsets into the second argument, which is searched for the first. Folded
// search lets the doubled blank in the pattern match a single blank, which exact search refuses.
// Exact search still matches a space in the pattern against a tab in the text.
TEST(Text, Searches) {
    EXPECT_EQ(FindFolded("ne  pas", "Il NE pas"), 3);
    EXPECT_EQ(FindExact("ne  pas", "Il NE pas"), kNotFound);
    EXPECT_EQ(FindExact("NE pas", "Il NE\tpas"), 3);
    // The plain "cafe" is found at offset 3 in text whose last letter is accented, because the
    // folded search folds both sides.
    EXPECT_EQ(FindFolded("cafe", "un caf\xE9"), 3);
    // kNotFound covers a null on either side and a pattern longer than the text.
    EXPECT_EQ(FindFolded("x", nullptr), kNotFound);
    EXPECT_EQ(FindFolded(nullptr, "x"), kNotFound);
    EXPECT_EQ(FindFolded("abc", "ab"), kNotFound);
    // The prefix comes first and the text second; only the folded variant ignores the accent on
    // the text's first letter.
    EXPECT_TRUE(BeginsWithFolded("ela", "\xC9lan"));
    EXPECT_FALSE(BeginsWithExact("ela", "\xC9lan"));
}

// The first argument must equal a whole item of the list in the second: "n." is not an item of
// "n.m.", and "adj." is not one of "adjective". A null on either side counts as a match.
TEST(Text, ListItems) {
    EXPECT_TRUE(IsListItem("n.m.", "n.m., adj."));
    EXPECT_TRUE(IsListItem("adj.", "n.m., adj."));
    EXPECT_FALSE(IsListItem("n.", "n.m."));
    EXPECT_FALSE(IsListItem("adj.", "adjective"));
    EXPECT_TRUE(IsListItem(nullptr, "x"));
    EXPECT_TRUE(IsListItem("x", nullptr));
}

// The rank depends on both the note and the language: "n.m." ranks 2 in French but 7 in German. An
// empty or null note ranks 0, and the codes 0 and 9 still rank "v." as 1, the same as English.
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

// EntryMark gives the number of trailing asterisks (0, 1 or 2), gives 3 for a word starting with
// byte 0x86 and ending in one asterisk, and gives 0 for null. WordCount ignores leading, trailing
// and doubled blanks and does not count words inside parentheses, so "house (of cards)" is 1.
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

// WordAt skips the parenthesised "(the) ", which is 6 bytes, and stops before the blank in front
// of the bracket. It returns a pointer just past the word: the 11 bytes of "l'amour-fou" begin at
// offset 6 and end at text + 17. Apostrophes and hyphens stay inside the word.
TEST(Text, WordAt) {
    char word[32];
    int skipped = 0;
    const char* text = "(the) l'amour-fou [n.]";
    const char* end = WordAt(text, skipped, word, sizeof word);
    EXPECT_STREQ(word, "l'amour-fou");
    EXPECT_EQ(skipped, 6);
    EXPECT_EQ(end, text + 17);

    skipped = 0;
    // The size includes the terminator, so a 4-byte buffer cuts "abcdef" to three characters.
    WordAt("abcdef", skipped, word, 4);
    EXPECT_STREQ(word, "abc");

    skipped = 0;
    // When only blanks come before a bracket, the word is empty and skipped counts just those two
    // blanks.
    WordAt("  [n.]", skipped, word, sizeof word);
    EXPECT_STREQ(word, "");
    EXPECT_EQ(skipped, 2);
}

// Stop words belong to a language and match by exact bytes: "the" is a stop word only in English,
// and Norwegian has none at all.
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
    // The tuple order follows the Keyword fields checked below: word, then byte offset, then
    // number.
    std::vector<std::tuple<std::string, int, int>> expected; // word, offset, number
};

// Numbering starts at the first kept word, and the stop words dropped after it still take a
// number. In "to break the ice", "break" is 0 and "ice" is 2 because "the" took 1. When a text
// holds only stop words, a second pass keeps them. A repeated word is kept once, and a '[' ends
// the scan.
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
        // The size is checked with ASSERT so that a row whose sizes differ stops before the loop
        // indexes past the shorter vector.
        ASSERT_EQ(got.size(), c.expected.size()) << c.text;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].word, std::get<0>(c.expected[i])) << c.text;
            EXPECT_EQ(got[i].offset, std::get<1>(c.expected[i])) << c.text;
            EXPECT_EQ(got[i].number, std::get<2>(c.expected[i])) << c.text;
        }
    }
}

// A 40-byte word comes back cut, never dropped, and its kept form is 31 bytes long.
TEST(Text, LongWordsAreCutTo31Bytes) {
    std::string longWord(40, 'x');
    std::vector<Keyword> got = ExtractKeywords(longWord.c_str(), kEnglish);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(std::strlen(got[0].word), 31u);
}

// Each letter as a linguist would list it: the plain letter and its accented forms in
// dictionary order, then the capitals aligned with them. Every form folds to its plain
// letter (capitals to the capital), and sorts in the order written here.
struct LetterForms {
    // The lower and upper strings have the same length: the byte at position i of upper is the
    // capital of the byte at position i of lower, and position 0 holds the plain letter.
    const char* lower;
    const char* upper;
};
// clang-format off
const LetterForms kLetters[] = {
    {"a\xE1\xE0\xE2\xE4\xE3\xE5\xE6", "A\xC1\xC0\xC2\xC4\xC3\xC5\xC6"}, // a á à â ä ã å æ
    {"b", "B"},
    {"c\xE7", "C\xC7"},                                                  // ç
    {"d", "D"},
    {"e\xE9\xE8\xEA\xEB", "E\xC9\xC8\xCA\xCB"},                          // é è ê ë
    {"f", "F"}, {"g", "G"}, {"h", "H"},
    {"i\xED\xEC\xEE\xEF", "I\xCD\xCC\xCE\xCF"},                          // í ì î ï
    {"j", "J"}, {"k", "K"}, {"l", "L"}, {"m", "M"},
    {"n\xF1", "N\xD1"},                                                  // ñ
    {"o\xF3\xF2\xF4\xF6\xF5\x9C", "O\xD3\xD2\xD4\xD6\xD5\x8C"},          // ó ò ô ö õ œ
    {"p", "P"}, {"q", "Q"}, {"r", "R"},
    {"s\x9A", "S\x8A"},                                                  // š
    {"t", "T"},
    {"u\xFA\xF9\xFB\xFC", "U\xDA\xD9\xDB\xDC"},                          // ú ù û ü
    {"v", "V"}, {"w", "W"}, {"x", "X"},
    {"y\xFD\xFF", "Y\xDD\x9F"},                                          // ý ÿ
    {"z", "Z"},
};
// clang-format on

unsigned char U(char c) {
    // With signed char, bytes above 0x7F would be negative. Converting keeps them in 0..255 for
    // use as array indexes and as arguments to the helpers.
    return static_cast<unsigned char>(c);
}

// Starts from an identity table and overwrites each listed form with its plain letter, keeping the
// case. FoldAccent must then equal that table for all 256 bytes, so every byte not listed must
// fold to itself.
TEST(Text, EveryAccentedAndCapitalFormFoldsToItsLetter) {
    std::array<unsigned char, 256> fold{};
    for (int b = 0; b < 256; ++b)
        fold[b] = static_cast<unsigned char>(b);
    for (const LetterForms& l : kLetters) {
        // The forms are paired by index, so unequal lengths would pair the wrong capital with a
        // lower-case form.
        ASSERT_EQ(std::strlen(l.lower), std::strlen(l.upper)) << l.lower;
        for (std::size_t i = 0; l.lower[i]; ++i) {
            const unsigned char lower = U(l.lower[i]), upper = U(l.upper[i]);
            // This table records the case-keeping fold, whereas FoldChar, checked just below,
            // sends both cases to the lower-case plain letter.
            fold[lower] = U(l.lower[0]);
            fold[upper] = U(l.upper[0]);
            EXPECT_EQ(ToLowerChar(upper), lower) << l.upper;
            EXPECT_EQ(FoldChar(upper), U(l.lower[0])) << l.upper;
            EXPECT_EQ(FoldChar(lower), U(l.lower[0])) << l.lower;
            // The comparisons and searches that lookup uses see the same letter.
            const std::string plain = std::string("x") + l.lower[0] + "y";
            for (unsigned char form : {lower, upper}) {
                const std::string text = std::string("x") + char(form) + "y";
                EXPECT_EQ(CompareFolded(text.c_str(), plain.c_str()), 0) << text;
                // The text searched is "a " followed by three bytes, so a match must start at
                // offset 2.
                EXPECT_EQ(FindFolded(plain.c_str(), ("a " + text).c_str()), 2) << text;
                EXPECT_TRUE(IsLetterChar(form)) << text;
            }
        }
    }
    // Nothing else folds: not ø Ø Ð ð Þ þ ß, letters of their own, nor ž Ž, which sort with z
    // but are no letters.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(FoldAccent(static_cast<unsigned char>(b)), fold[b]) << "byte " << b;
}

// Within a letter the weights must rise strictly in the listed order. The first form of each
// letter must also outweigh the last form of the letter before, so the letters occupy disjoint,
// ordered ranges of weights.
TEST(Text, EachLettersFormsSortTogetherInTheirDocumentedOrder) {
    // Weights are never negative, so -1 lets the first letter pass this check.
    int previousLetterEnd = -1;
    for (const LetterForms& l : kLetters) {
        // The lower-case forms, then the capitals, each in the order listed.
        const std::string forms = std::string(l.lower) + l.upper;
        for (std::size_t i = 1; i < forms.size(); ++i)
            EXPECT_LT(CollationWeight(U(forms[i - 1])), CollationWeight(U(forms[i])))
                << forms[i - 1] << " / " << forms[i];
        // After every form of the letter before.
        EXPECT_GT(CollationWeight(U(forms.front())), previousLetterEnd) << l.lower;
        previousLetterEnd = CollationWeight(U(forms.back()));
    }
    // A word with an accented letter sorts with its plain letter, before the next letter.
    EXPECT_LT(CompareExact("\xEBte", "f"), 0); // ëte
    // Together with the next check, this places the lower-case accented form above the plain
    // lower-case letter but below its capital, as the lower-then-upper order requires.
    EXPECT_GT(CompareExact("\xEBte", "ete"), 0);
    EXPECT_LT(CompareExact("\xEBte", "Ete"), 0);
    EXPECT_LT(CompareExact("\xF8re", "Ore"), 0); // ø between œ and O
    EXPECT_GT(CompareExact("\xF8re", "\x9Cre"), 0);
}

// The dictionary order as documented: weight of every byte, row = high hex digit.
// clang-format off
constexpr unsigned char kDocumentedWeights[256] = {
    0,   224, 210, 3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
    16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,
    32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,
    181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 48,  49,  50,  51,  52,  53,
    54,  73,  82,  85,  88,  94,  100, 102, 104, 110, 116, 118, 120, 122, 125, 135,
    144, 146, 148, 151, 154, 160, 166, 168, 170, 174, 179, 55,  56,  57,  58,  59,
    60,  65,  81,  83,  87,  89,  99,  101, 103, 105, 115, 117, 119, 121, 123, 127,
    143, 145, 147, 149, 153, 155, 165, 167, 169, 171, 177, 61,  62,  63,  64,  191,
    192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 152, 202, 141, 203, 180, 204,
    205, 206, 207, 208, 209, 2,   211, 212, 213, 214, 150, 215, 133, 216, 178, 176,
    217, 218, 219, 220, 221, 222, 223, 1,   225, 226, 227, 228, 229, 230, 231, 232,
    233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248,
    75,  74,  76,  78,  77,  79,  80,  86,  96,  95,  97,  98,  112, 111, 113, 114,
    249, 126, 137, 136, 138, 140, 139, 250, 142, 162, 161, 163, 164, 175, 251, 252,
    67,  66,  68,  70,  69,  71,  72,  84,  91,  90,  92,  93,  107, 106, 108, 109,
    253, 124, 129, 128, 130, 132, 131, 254, 134, 157, 156, 158, 159, 172, 255, 173,
};
// clang-format on

TEST(Text, DictionaryOrderIsTheDocumentedTable) {
    // Comparing byte by byte, and not the whole table at once, makes each failure name the byte
    // whose weight differs.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(CollationWeight(static_cast<unsigned char>(b)), kDocumentedWeights[b])
            << "byte " << b;
}

// clang-format off
const std::map<LanguageCode, std::vector<std::string>> kDocumentedStopWords = {
    {kEnglish,    {"a", "an", "the", "of", "for", "with", "this", "these", "in", "that", "to", "on",
                   "sth", "one's", "at", "and", "be"}},
    {kFrench,     {"l", "le", "la", "les", "un", "une", "\xE0", "au", "aux", "se", "s", "en", "du",
                   "de", "des", "avec", "pour", "ce", "ces", "cet", "cette", "qqn", "qqch", "sur",
                   "dans", "\xEAtre"}},
    {kSpanish,    {"a", "la", "las", "los", "el", "un", "una", "uno", "no", "que", "sin", "al", "del",
                   "en", "de", "con", "por", "para", "se", "lo"}},
    {kGerman,     {"der", "die", "das", "den", "dem", "von", "mit", "diese", "dieses", "dieser",
                   "dies", "zu", "nach", "in", "etwas", "ein", "eine", "eines", "etw", "einen",
                   "einem", "bei"}},
    {kItalian,    {"un", "una", "l", "d", "la", "i", "del", "fra", "di", "ci", "a", "che", "non",
                   "\xE8", "in", "chi", "per", "se", "al", "il", "ai", "con", "da", "qc"}},
    {kPortuguese, {"o", "a", "os", "as", "um", "uma", "e", "de", "do", "da", "dos", "das", "para",
                   "com", "em", "no", "na", "nos", "nas", "este", "esta", "isto", "estes", "estas",
                   "isso", "esse", "esses", "essa", "essas", "aquilo", "aquele", "aquela",
                   "aqueles", "aquelas"}},
    {kNorwegian,  {}},
    {kLatin,      {}},
};
// clang-format on

TEST(Text, EveryStopWordOfEachLanguageAndNoOther) {
    // Each language is checked against the union of all listed words, so a word of one language
    // that also counts as a stop word in another would fail.
    std::set<std::string> all;
    for (const auto& [language, words] : kDocumentedStopWords)
        all.insert(words.begin(), words.end());
    for (const auto& [language, words] : kDocumentedStopWords) {
        const std::set<std::string> own(words.begin(), words.end());
        for (const std::string& w : all)
            EXPECT_EQ(IsStopWord(w.c_str(), language), own.count(w) == 1)
                << w << " in language " << language;
        // Compared by exact characters.
        for (const std::string& w : own) {
            // Only words starting with an ASCII lower-case letter get a capital version. Accented
            // first bytes fall outside 'a'..'z' whether char is signed or not, so they are
            // skipped.
            if (w[0] < 'a' || w[0] > 'z') continue;
            std::string capital = w;
            capital[0] = static_cast<char>(w[0] - 'a' + 'A');
            EXPECT_FALSE(IsStopWord(capital.c_str(), language)) << capital;
        }
        // The listing must hold exactly the same words; order and repeats are ignored by turning
        // it into a set.
        std::vector<std::string_view> listed = StopWords(language);
        EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), own) << language;
    }
    // Language code 0 has no stop words, and a null word is never one.
    EXPECT_FALSE(IsStopWord("the", 0));
    EXPECT_FALSE(IsStopWord(nullptr, kEnglish));
}

} // namespace
} // namespace ov
