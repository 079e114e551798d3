/*
 * Tests the regular-expression search over the dictionary index, from the pattern built out of the
 * user's text up to the walk through the results. The helper tests call BuildPattern,
 * FirstKeywordOffset and NarrowingLetter directly. The fixture tests write small modules of
 * "headword = translation" lines into a temporary folder and add them to a ModuleSet, which needs
 * an active pair before any search. They then call PowerSearch and walk the returned MergedCursor
 * forward and back. Each result carries a status that separates a match, no match, a bad
 * expression, a thesaurus pair and a search that gave up.
 */
#include "tests/engine/Fixture.h"

#include "engine/LanguageModule.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"
#include "search/PowerSearch.h"
#include "search/PowerSearchFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace ov {
namespace {

using test::BuildModule;
using test::TempDir;

// One line visited by a merged cursor. translation is true on a sub-line shown under an entry, and
// the equality operator lets gtest compare whole walks.
struct Line {
    bool translation;
    std::string text;
    bool operator==(const Line& o) const { return translation == o.translation && text == o.text; }
};

// Used by gtest when it prints failing values. Sub-lines are indented four spaces, so a dumped
// walk reads as entries with their translations beneath.
std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << (l.translation ? "    " : "") << l.text;
}

using Lines = std::vector<Line>;

using Texts = std::vector<std::string>;

// The cursor is taken by value, so the caller's cursor keeps its position. The walk stops after
// 1000 lines, so a cursor that never reaches its end gives a long, failing list instead of a hang.
Lines Forward(MergedCursor c) {
    Lines out;
    for (int i = 0; i < 1000 && !c.AtEnd(); ++i, c.Next())
        out.push_back({c.OnSubLine(), c.Text()});
    return out;
}

// Keeps only the entry lines, in the order the cursor visits them. This is the list of headwords
// the search returned.
Texts EntryTexts(const MergedCursor& c) {
    Texts out;
    for (const Line& l : Forward(c))
        if (!l.translation) out.push_back(l.text);
    return out;
}

// Positional flags with the defaults: no case matching, substrings allowed, accents ignored,
// entries only. For example, Options(false, true) asks for whole words, and Options(false, false,
// false) matches accents.
SearchOptions Options(bool matchCase = false, bool wholeWords = false, bool ignoreAccents = true,
                      bool definitions = false) {
    SearchOptions o;
    o.displayDefinitions = definitions;
    o.matchCase = matchCase;
    o.wholeWords = wholeWords;
    o.ignoreAccents = ignoreAccents;
    return o;
}

// French headwords (the search side) with English translations.
const std::vector<std::string> kFrenchEnglish = {
    "chat [n.m.] = cat [n.]",
    "le chat noir = the black cat",
    "chaton [n.m.] = kitten [n.]",
    "Paris = Paris",
    "paris [n.m.] = bets [n.]",
    "caf\xE9 [n.m.] = coffee [n.]",
    "prendre [v.] = to take [v.]",
    "apprendre [v.] = to learn [v.]",
    "parking [n.m.] = car park [n.]",
    "pingouin [n.m.] = penguin [n.]",
    "pomme de terre [n.f.] = potato [n.]",
    "terre [n.f.] = earth [n.]",
    "l'amour [n.m.] = love [n.]",
    "abricot [n.m.] = apricot [n.]",
    "abeille [n.f.] = bee [n.]",
    "Abidjan = Abidjan",
    "baobab [n.m.] = baobab [n.]",
    "crabe [n.m.] = crab [n.]",
    "\xE9\x63ole [n.f.] = school [n.]",
    "\xE9\x63ran [n.m.] = screen [n.]",
    "rompre la glace = to break the ice",
    "briser [v.] = to break [v.]",
    "La Haye = the Hague",
};

// Each test gets a fresh temporary folder and an empty set. Build writes a module and adds it to
// the set, and the test must still call SetActivePair itself. Search passes default options and
// limits unless it is given others.
class PowerSearchTest : public ::testing::Test {
protected:
    void Build(const std::string& name, const std::vector<std::string>& lines,
               LanguageCode a = kFrench, LanguageCode b = kEnglish) {
        BuildModule(dir.File(name), a, b, lines);
        ASSERT_TRUE(set.Add(dir.File(name)));
    }
    PowerSearchResult Search(const char* text, LanguageCode language,
                             const SearchOptions& options = SearchOptions{},
                             const PowerSearchLimits& limits = PowerSearchLimits{}) {
        return PowerSearch(set, text, language, options, limits);
    }
    TempDir dir;
    ModuleSet set;
};

// Maps text and options to the exact pattern produced. Whole words wrap the text in
// ([[:<:]]|^)...([[:>:]]|$). \b becomes [[:<:]] and \B becomes [[:>:]] wherever they stand, so
// "\w+\b" ends in a start-of-word class. An escaped backslash is copied as is, so the b after it
// stays a letter. A lone trailing backslash is also kept.
TEST(BuildPattern, TokensFoldingAndWholeWords) {
    struct Case {
        const char* text;
        SearchOptions options;
        const char* pattern;
    };
    const Case cases[] = {
        {"chat", Options(false, true), "([[:<:]]|^)chat([[:>:]]|$)"},
        {"chat", Options(), "chat"},
        {"\\bpre", Options(), "[[:<:]]pre"},
        {"ing\\B", Options(), "ing[[:>:]]"},
        {"caf\xE9", Options(), "cafe"},
        {"caf\xE9", Options(false, false, false), "caf\xE9"},
        // Whole words fold accents even when they are to be matched.
        {"caf\xC9", Options(false, true, false), "([[:<:]]|^)cafE([[:>:]]|$)"},
        // An escaped backslash keeps the letter after it a letter.
        {"a\\\\b", Options(), "a\\\\b"},
        {"\\w+\\b", Options(), "\\w+[[:<:]]"},
        {"trailing\\", Options(), "trailing\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildPattern(c.text, c.options), c.pattern) << c.text;
}

// The offset must equal that of the first keyword ExtractKeywords finds, which covers articles,
// elisions, leading punctuation, brackets and blank text in several languages.
TEST(FirstKeywordOffset, AgreesWithTheKeywordList) {
    struct Case {
        const char* text;
        LanguageCode language;
    };
    const Case cases[] = {
        {"house", kEnglish},         {"to break the ice", kEnglish},
        {"the Hague", kEnglish},     {"The Hague", kEnglish},
        {"a priori", kEnglish},      {"the", kEnglish},
        {"to be", kEnglish},         {"(to) go", kEnglish},
        {"-ing form", kEnglish},     {"l'amour", kFrench},
        {"l'un", kFrench},           {"\xE0 la maison", kFrench},
        {"'tis", kEnglish},          {"x-ray-- y", kEnglish},
        {"[n.] cat", kEnglish},      {"   ", kEnglish},
        {"pomme de terre", kFrench}, {"e.g. this", kEnglish},
        {"der Hund", kGerman},       {"zu Hause", kGerman},
        {"\xE8 vero", kItalian},
    };
    for (const Case& c : cases) {
        std::vector<Keyword> keywords = ExtractKeywords(c.text, c.language);
        // -1 stands for text that yields no keyword at all.
        int expected = keywords.empty() ? -1 : keywords[0].offset;
        EXPECT_EQ(FirstKeywordOffset(c.text, c.language), expected) << c.text;
    }
}

// A nonzero letter is returned only when the pattern is anchored at top level and a required
// second letter follows the first. It is also refused when the letters could begin a stop word or
// a word the index skips. "^th" fails because stop words begin that way, while "^thr" passes. The
// letter keeps its case, as "^Abc.*" gives 'A'.
TEST(NarrowingLetter, OnlyWhereEveryMatchIsFiledUnderItsFirstLetter) {
    struct Case {
        const char* pattern;
        LanguageCode language;
        unsigned char letter;
    };
    const Case cases[] = {
        {"^ab", kEnglish, 'a'},
        {"^^ab", kEnglish, 'a'},
        {"^Abc.*", kEnglish, 'A'},
        {"^ab+c", kEnglish, 'a'},
        {"^\xE9\x63o", kFrench, 0xE9},
        {"(^ab)", kEnglish, 0},
        {".ab", kEnglish, 0},
        {"ab", kEnglish, 0},
        {"^[ab]c", kEnglish, 0},
        {"^a", kEnglish, 0},        // "a priori" is filed under priori
        {"^l'a", kFrench, 0},       // "l'amour" under amour
        {"^ab?c", kEnglish, 0},     // the b is optional
        {"^to break", kEnglish, 0}, // "to" is never indexed
        {"^th", kEnglish, 0},       // nor "the", "this" ...
        {"^thr", kEnglish, 't'},
        {"^et", kFrench, 0},     // "\xEAtre"
        {"^ab|cd", kEnglish, 0}, // the alternative is not anchored
        {"([[:<:]]|^)ab([[:>:]]|$)", kEnglish, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NarrowingLetter(c.pattern, c.language), c.letter) << c.pattern;
}

// The narrowing keeps its own copy of the stop words: every stop word of the engine's
// table must keep a pattern that begins with it from being narrowed.
TEST(NarrowingLetter, RefusesEveryStopWord) {
    // Covers each language code from kEnglish through kPortuguese. For every word of that
    // language's StopWords table, the anchored word must get no narrowing letter.
    for (LanguageCode language = kEnglish; language <= kPortuguese; ++language)
        for (std::string_view word : StopWords(language))
            EXPECT_EQ(NarrowingLetter("^" + std::string(word), language), 0) << word;
}

TEST_F(PowerSearchTest, MatchesTheEntriesTheOptionsAllow) {
    Build("fe.ovd", kFrenchEnglish);
    set.SetActivePair(kFrench, kEnglish);
    struct Case {
        const char* text;
        SearchOptions options;
        LanguageCode language;
        Texts entries;
    };
    const Case cases[] = {
        {"chat", Options(), kFrench, {"chat", "le chat noir", "chaton"}},
        {"chat", Options(false, true), kFrench, {"chat", "le chat noir"}},
        {"Paris", Options(), kFrench, {"paris", "Paris"}},
        {"Paris", Options(true), kFrench, {"Paris"}},
        {"cafe", Options(false, false, false), kFrench, {}},
        {"cafe", Options(), kFrench, {"caf\xE9"}},
        {"cafe", Options(false, true, false), kFrench, {"caf\xE9"}},
        // Case is ignored beyond ASCII as well.
        {"\xC9\x43OLE", Options(false, false, false), kFrench, {"\xE9\x63ole"}},
        {"\xC9\x43OLE", Options(true, false, false), kFrench, {}},
        {"\\bpre", Options(), kFrench, {"prendre"}},
        {"pre", Options(), kFrench, {"apprendre", "prendre", "rompre la glace"}},
        {"ing\\B", Options(), kFrench, {"parking"}},
        {"ing", Options(), kFrench, {"parking", "pingouin"}},
        {"^ab", Options(), kFrench, {"abeille", "Abidjan", "abricot"}},
        {"(^ab)", Options(), kFrench, {"abeille", "Abidjan", "abricot"}},
        {".ab", Options(), kFrench, {"baobab", "crabe"}},
        {"^\xE9\x63o", Options(false, false, false), kFrench, {"\xE9\x63ole"}},
        // Found once, through the item of the entry's first keyword.
        {"terre", Options(), kFrench, {"pomme de terre", "terre"}},
        // Entries whose first word is never indexed.
        {"amour", Options(), kFrench, {"l'amour"}},
        {"^to break", Options(), kEnglish, {"to break the ice", "to break"}},
        {"^the", Options(), kEnglish, {"the black cat", "the Hague"}},
    };
    for (const Case& c : cases) {
        PowerSearchResult r = Search(c.text, c.language, c.options);
        EXPECT_EQ(r.status,
                  c.entries.empty() ? PowerSearchStatus::NoMatch : PowerSearchStatus::Found)
            << c.text;
        EXPECT_EQ(EntryTexts(r.cursor), c.entries) << c.text;
        // The status and the cursor's emptiness must agree: Found with no entries, or NoMatch with
        // a cursor, fails here.
        EXPECT_EQ(r.cursor.IsEmpty(), c.entries.empty()) << c.text;
    }
}

// "^ab" is narrowed to the block of its letter, so the stream ends before the end of the French
// index. "(^ab)" and ".ab" are not narrowed, so their stream runs to IndexEnd.
TEST_F(PowerSearchTest, AnchoredLetterNarrowsTheSearchToItsBlock) {
    Build("fe.ovd", kFrenchEnglish);
    set.SetActivePair(kFrench, kEnglish);
    LanguageModule* module = set.ModuleAt(0);
    std::uint32_t indexEnd = module->IndexEnd(kFrench);
    for (const char* text : {"^ab", "(^ab)", ".ab"}) {
        PowerSearchResult r = Search(text, kFrench);
        ASSERT_EQ(r.status, PowerSearchStatus::Found) << text;
        const EntryCursor& c = r.cursor.StreamCursor(0);
        if (std::string(text) == "^ab")
            EXPECT_LT(c.End(), indexEnd);
        else
            EXPECT_EQ(c.End(), indexEnd) << text;
        // The results begin at the first match.
        EXPECT_TRUE(r.cursor.AtStart()) << text;
        // The cursor starts on the first match, where Previous has nowhere to go. It stays put, so
        // its text is still the first headword EntryTexts reports from here.
        r.cursor.Previous();
        EXPECT_EQ(r.cursor.Text(), EntryTexts(r.cursor).front()) << text;
    }
}

// Restricting an anchored pattern to its letter's block of the index must not lose an
// entry: every entry filed under a word other than its first (one-letter words, stop
// words, elisions) lies outside that block. The same pattern in parentheses is never
// narrowed; both must give the entries whose text begins with the letters.
TEST_F(PowerSearchTest, AnchoredPatternsFindWhatTheWholeIndexHolds) {
    struct Case {
        LanguageCode language;
        std::vector<std::string> entries;
    };
    // clang-format off
    const Case cases[] = {
        {kEnglish, {"V neck", "vain", "van", "very", "a priori", "A-level", "apple", "the Hague",
                    "to be", "to break the ice", "X-ray", "Xmas", "o'clock", "one's own", "I",
                    "ice", "in vain", "and so on", "'tis", "tissue", "x"}},
        {kFrench,  {"l'amour", "l'un", "la carte", "\xE0 la carte", "s'il vous pla\xEEt", "si",
                    "d'accord", "de rien", "dessert", "\xEAtre", "\xE9t\xE9", "\xC9tat", "y", "a",
                    "va", "vache", "en vain", "qqch", "\x9C\x75\x66", "\x8Cuvre", "oui"}},
        {kSpanish, {"a menudo", "al lado", "el agua", "uno", "unos", "una vez", "\xF1o\xF1o",
                    "e", "y", "o sea", "lo siento", "loco", "de nada", "dedo"}},
        {kGerman,  {"der Hund", "Der Spiegel", "zu Hause", "Zug", "\xFC\x62\x65r",
                    "\xDC\x62\x65rgang", "etw tun", "etwas", "ein Mal", "einmal", "in",
                    "inzwischen", "o", "Ostern", "V-Ausschnitt"}},
        {kItalian, {"l'anno", "l\x92isola", "d'accordo", "dell'anno", "\xE8 vero", "e",
                    "i ragazzi", "il libro", "Il Duomo", "chi", "chiesa", "qc", "quando"}},
        {kPortuguese, {"o carro", "os livros", "um dia", "uma vez", "\xE0 toa", "a casa",
                       "aquele", "aquilo", "aqui", "e", "esta", "estado", "\xE9 claro"}},
    };
    // clang-format on
    const SearchOptions options[] = {Options(), Options(true), Options(false, false, false)};
    // For each language, builds a fresh module in which entry i is translated as "t<i>", then
    // searches only that language's side.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The entries on the searched side, each with its own translation.
        const LanguageCode other =
            c.language == kEnglish ? LanguageCode(kFrench) : LanguageCode(kEnglish);
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < c.entries.size(); ++i)
            lines.push_back(c.entries[i] + " = t" + std::to_string(i));
        const std::string path = dir.File("m" + std::to_string(c.language) + ".ovd");
        BuildModule(path, c.language, other, lines);
        ModuleSet s;
        ASSERT_TRUE(s.Add(path));
        s.SetActivePair(c.language, other);
        auto search = [&](const std::string& text, const SearchOptions& o) {
            return EntryTexts(PowerSearch(s, text.c_str(), c.language, o).cursor);
        };

        // Prefixes are the first one to three bytes of every entry, in their own case and in
        // lowercase, plus three fixed ones.
        std::set<std::string> prefixes = {"q", "zz", "xyz"};
        for (const std::string& e : c.entries)
            for (std::size_t n = 1; n <= 3 && n <= e.size(); ++n) {
                std::string p = e.substr(0, n);
                prefixes.insert(p);
                std::string lower;
                for (char ch : p)
                    lower += static_cast<char>(ToLowerChar(static_cast<unsigned char>(ch)));
                prefixes.insert(lower);
            }
        for (const std::string& p : prefixes) {
            // The expected entries are computed without the search: an entry is kept when each of
            // its first p.size() bytes folds, through FoldChar, to the same value as the prefix.
            // This is what the default options compare.
            Texts expected;
            for (const std::string& e : c.entries) {
                bool begins = e.size() >= p.size();
                for (std::size_t i = 0; begins && i < p.size(); ++i)
                    begins = FoldChar(static_cast<unsigned char>(e[i])) ==
                             FoldChar(static_cast<unsigned char>(p[i]));
                if (begins) expected.push_back(e);
            }
            // Sorted because the search returns entries in index order, not in the order of the
            // table.
            std::sort(expected.begin(), expected.end());
            for (const SearchOptions& o : options) {
                const std::string anchored = "^" + p, enclosed = "(^" + p + ")";
                Texts narrowed = search(anchored, o);
                // "(^p)" is never narrowed, so equal results show that narrowing loses no entry,
                // with case and with accents matched as well.
                EXPECT_EQ(narrowed, search(enclosed, o))
                    << anchored << " case " << o.matchCase << " accents " << !o.ignoreAccents;
                // The options are compared by address to pick the default set, the only one whose
                // folding the expected list models.
                if (&o == &options[0]) {
                    std::sort(narrowed.begin(), narrowed.end());
                    EXPECT_EQ(narrowed, expected) << anchored;
                }
            }
        }
    }
}

// The match span counts bytes in the entry's own text: "chat" in "le chat noir" runs from 3 to 7,
// an end one past the last byte. The accented entry is matched on folded text, yet its span 0 to 5
// covers all five bytes of the real word. \x63 is written separately because a hex escape would
// otherwise take in the hex digit 'c'.
TEST_F(PowerSearchTest, MatchSpanIsInTheEntryText) {
    Build("fe.ovd", kFrenchEnglish);
    set.SetActivePair(kFrench, kEnglish);
    PowerSearchResult r = Search("chat", kFrench);
    ASSERT_EQ(r.status, PowerSearchStatus::Found);
    // "chat" is the first match, so one step lands on "le chat noir".
    r.cursor.Next();
    ASSERT_EQ(r.cursor.Text(), "le chat noir");
    EXPECT_EQ(r.cursor.WordOffset(), 3);
    EXPECT_EQ(r.cursor.WordEnd(), 7);
    r = Search("\xE9\x63ole", kFrench); // matched on the folded text, shown on the real one
    EXPECT_EQ(r.cursor.Text(), "\xE9\x63ole");
    EXPECT_EQ(r.cursor.WordOffset(), 0);
    EXPECT_EQ(r.cursor.WordEnd(), 5);
}

TEST_F(PowerSearchTest, InvalidExpressionIsToldApartFromNoMatch) {
    Build("fe.ovd", kFrenchEnglish);
    set.SetActivePair(kFrench, kEnglish);
    // Unbalanced groups, an unclosed bracket, a leading repeat, a reversed count and empty text
    // all give InvalidExpression. Each comes with a message, an empty cursor and no search
    // attached to the cursor.
    for (const char* text : {"a(", "[ab", "*a", "x{2,1}", ""}) {
        PowerSearchResult r = Search(text, kFrench);
        EXPECT_EQ(r.status, PowerSearchStatus::InvalidExpression) << text;
        EXPECT_FALSE(r.error.empty()) << text;
        EXPECT_TRUE(r.cursor.IsEmpty()) << text;
        EXPECT_EQ(PowerSearchOf(r.cursor), nullptr) << text;
    }
    // "parenthes" matches both the singular and the plural form of the message.
    EXPECT_NE(Search("a(", kFrench).error.find("parenthes"), std::string::npos);
    // A valid pattern with no hits is NoMatch and carries no error text.
    PowerSearchResult none = Search("zzz", kFrench);
    EXPECT_EQ(none.status, PowerSearchStatus::NoMatch);
    EXPECT_TRUE(none.error.empty());
    EXPECT_TRUE(none.cursor.IsEmpty());
}

TEST_F(PowerSearchTest, ThesaurusPairGivesNothing) {
    // Built with 0 as the first language and thesaurus lines. Every search on that pair, even the
    // malformed "a(", reports ThesaurusPair, so the pair is checked before the expression.
    Build("th.ovd", {"v.\\n[1] go, leave =<= go", "v.\\n[1] go, leave =<= leave"}, 0, kEnglish);
    set.SetActivePair(kEnglish, 0);
    for (const char* text : {"go", ".*", "a("}) {
        PowerSearchResult r = Search(text, kEnglish);
        EXPECT_EQ(r.status, PowerSearchStatus::ThesaurusPair) << text;
        EXPECT_TRUE(r.cursor.IsEmpty()) << text;
    }
}

// Two modules of the pair, one entry in both with a shared and an own translation.
class MergedWalk : public PowerSearchTest {
protected:
    // The second module repeats "chat = cat" and adds "tomcat" to the same headword, plus other
    // entries containing "chat", so one entry is merged from both modules.
    void SetUp() override {
        Build("a.ovd", kFrenchEnglish);
        Build("b.ovd", {"chat [n.m.] = cat [n.]", "chat [n.m.] = tomcat [n.]",
                        "achat [n.m.] = purchase [n.]", "chatte [n.f.] = she-cat [n.]",
                        "noir et blanc = black and white", "tchat [n.m.] = chat [n.]",
                        "tchat [n.m.] = online chat [n.]"});
        set.SetActivePair(kFrench, kEnglish);
    }

    // Every line of the unfiltered index whose entry contains "chat", each entry taken
    // through the item of its first keyword.
    Lines Model(bool definitions) {
        // An entry line is accepted only when the cursor rests on the entry's first keyword and
        // its text contains "chat". This counts an entry indexed under several keywords once.
        // Sub-lines inherit the flag of their entry and are kept only when definitions are shown.
        Lines out;
        MergedCursor all = set.Begin(kFrench);
        bool accepted = false;
        for (int i = 0; i < 1000 && !all.AtEnd(); ++i, all.Next()) {
            if (!all.OnSubLine()) {
                std::vector<Keyword> k = ExtractKeywords(all.EntryText().c_str(), kFrench);
                accepted = !k.empty() && k[0].offset == all.CurrentCursor().WordOffset() &&
                           all.EntryText().find("chat") != std::string::npos;
            }
            if (accepted && (definitions || !all.OnSubLine()))
                out.push_back({all.OnSubLine(), all.Text()});
        }
        return out;
    }
};

TEST_F(MergedWalk, NextAndPreviousVisitTheSameLines) {
    for (bool definitions : {false, true}) {
        SCOPED_TRACE(definitions ? "definitions" : "entries");
        PowerSearchResult r = Search("chat", kFrench, Options(false, false, true, definitions));
        ASSERT_EQ(r.status, PowerSearchStatus::Found);
        // One stream for each module of the pair.
        ASSERT_EQ(r.cursor.StreamCount(), 2);
        Lines forward = Forward(r.cursor);
        Lines model = Model(definitions);
        EXPECT_EQ(forward, model);
        // cat is in both modules: shown once.
        EXPECT_EQ(std::count(forward.begin(), forward.end(), Line{true, "cat"}),
                  definitions ? 1 : 0);

        // The cursor is walked to its end and then back with Previous. Reversing the backward list
        // must give the forward walk exactly, including the merged sub-lines.
        MergedCursor c = r.cursor;
        while (!c.AtEnd())
            c.Next();
        Lines backward;
        for (int i = 0; i < 1000 && !c.AtStart(); ++i) {
            c.Previous();
            backward.push_back({c.OnSubLine(), c.Text()});
        }
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(backward, forward);
        c.Previous(); // at the first match nothing moves
        EXPECT_EQ(c.Text(), forward.front().text);
    }
}

TEST_F(MergedWalk, DefinitionsStepBySubLineAndNextEntrySkipsThem) {
    // Anchored at "chat", so "achat" and "tchat" from the second module are left out. The
    // translations of both modules sit under the one merged "chat".
    PowerSearchResult r = Search("^chat", kFrench, Options(false, false, true, true));
    ASSERT_EQ(r.status, PowerSearchStatus::Found);
    EXPECT_EQ(Forward(r.cursor), (Lines{{false, "chat"},
                                        {true, "cat"},
                                        {true, "tomcat"},
                                        {false, "chaton"},
                                        {true, "kitten"},
                                        {false, "chatte"},
                                        {true, "she-cat"}}));
    MergedCursor c = r.cursor;
    // NextEntry skips the remaining sub-lines of "chat" and lands on the next entry.
    c.NextEntry();
    EXPECT_EQ(c.Text(), "chaton");
    EXPECT_FALSE(c.OnSubLine());
    // From an entry line, previous rests on the last line of the match before.
    c.Previous();
    EXPECT_EQ(c.Text(), "tomcat");
}

TEST_F(MergedWalk, CopyCompilesItsOwnExpressionAndWalksOnItsOwn) {
    Lines model = Model(true);
    // The original lives on the heap so that it can be destroyed while the copy still walks.
    std::unique_ptr<MergedCursor> original = std::make_unique<MergedCursor>(
        Search("chat", kFrench, Options(false, false, true, true)).cursor);
    original->Next();
    original->Next();
    MergedCursor copy = *original;
    ASSERT_NE(PowerSearchOf(copy), nullptr);
    // Each copy compiles its own expression, so the two pointers differ while the match span is
    // the same.
    EXPECT_NE(PowerSearchOf(copy), PowerSearchOf(*original));
    EXPECT_EQ(copy.WordOffset(), original->WordOffset());
    EXPECT_EQ(copy.WordEnd(), original->WordEnd());
    original->Next();
    original.reset(); // the copy must not lean on the original's expression
    // The copy was made after two steps, so its walk must equal the model from its third line
    // onward.
    EXPECT_EQ(Forward(copy), Lines(model.begin() + 2, model.end()));
    MergedCursor assigned;
    assigned = copy;
    EXPECT_EQ(Forward(assigned), Forward(copy));
}

// A first match, many entries that do not match, and a last match.
std::vector<std::string> Fillers() {
    std::vector<std::string> lines = {"aaa [n.] = premier [n.m.]"};
    for (int i = 0; i < 300; ++i)
        lines.push_back("filler" + std::to_string(i) + " = remplissage");
    lines.push_back("zzz [n.] = dernier [n.m.]");
    return lines;
}

TEST_F(PowerSearchTest, SlowStepGivesUpInsteadOfFreezing) {
    Build("en.ovd", Fillers(), kEnglish, kFrench);
    set.SetActivePair(kEnglish, kFrench);
    PowerSearchLimits none;
    // A step time of zero leaves no time for any step that has to test further entries.
    none.stepTime = std::chrono::milliseconds(0);

    // "zzz" can only be reached past the fillers, so the search stops before its first match. It
    // reports Stopped with a message and an empty cursor.
    PowerSearchResult r = Search("zzz", kEnglish, SearchOptions{}, none);
    EXPECT_EQ(r.status, PowerSearchStatus::Stopped);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.cursor.IsEmpty());

    // The first match is at hand; the next step gives up and ends the results.
    r = Search("^aaa|^zzz", kEnglish, SearchOptions{}, none);
    ASSERT_EQ(r.status, PowerSearchStatus::Found);
    EXPECT_EQ(r.cursor.Text(), "aaa");
    r.cursor.Next();
    EXPECT_TRUE(r.cursor.AtEnd());
    ASSERT_NE(PowerSearchOf(r.cursor), nullptr);
    EXPECT_TRUE(PowerSearchOf(r.cursor)->Stopped());
    // Walking back still reaches the start.
    r.cursor.Previous();
    EXPECT_TRUE(r.cursor.AtStart());
    EXPECT_EQ(r.cursor.Text(), "aaa");

    // With time enough the same search walks through.
    r = Search("^aaa|^zzz", kEnglish);
    EXPECT_EQ(EntryTexts(r.cursor), (Texts{"aaa", "zzz"}));
}

// The 40 "word" entries each hold six ten-letter words, which is too long only for the second
// expression. The three "long" entries hold eighty "ef" pairs.
TEST_F(PowerSearchTest, EntriesTheMatcherRefusesAreLeftOutUntilTheyAreMostEntries) {
    // The matcher gives up on these expressions for long texts of many e's.
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "ef";
    std::vector<std::string> lines = {"eeeq = court"};
    for (int i = 0; i < 3; ++i)
        lines.push_back("long" + std::to_string(i) + " " + many + " = long");
    // Too long only for the second expression.
    std::string words;
    for (int i = 0; i < 6; ++i)
        words += " abcdefghij";
    for (int i = 0; i < 40; ++i)
        lines.push_back("word" + std::to_string(i) + words + " = mots");
    Build("en.ovd", lines, kEnglish, kFrench);
    set.SetActivePair(kEnglish, kFrench);

    PowerSearchResult r = Search("e.*e.*e.*q", kEnglish);
    ASSERT_EQ(r.status, PowerSearchStatus::Found);
    EXPECT_EQ(EntryTexts(r.cursor), Texts{"eeeq"});
    ASSERT_NE(PowerSearchOf(r.cursor), nullptr);
    // SkippedEntries counts entries the matcher refused. After only the first match, no long entry
    // has been tested yet.
    EXPECT_EQ(PowerSearchOf(r.cursor)->SkippedEntries(), 0u); // none tested yet
    MergedCursor c = r.cursor;
    c.Next();
    EXPECT_TRUE(c.AtEnd());
    // Walking to the end tests the three long entries, and all are refused. They are left out and
    // counted, and the search is not marked Stopped.
    EXPECT_EQ(PowerSearchOf(c)->SkippedEntries(), 3u);
    EXPECT_FALSE(PowerSearchOf(c)->Stopped());

    // The 40 word entries refused here outnumber the rest of the 44 entries. The search then gives
    // up as a whole, with an error that mentions "complex".
    r = Search("(.*)*(.*)*#", kEnglish);
    EXPECT_EQ(r.status, PowerSearchStatus::Stopped);
    EXPECT_NE(r.error.find("complex"), std::string::npos) << r.error;
    EXPECT_TRUE(r.cursor.IsEmpty());
}

} // namespace
} // namespace ov
