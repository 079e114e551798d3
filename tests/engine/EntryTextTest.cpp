/*
 * Tests the parsing of text lines: ParseEntryLine for typed lines and ParseSourceLine for escaped
 * source-file lines. Both fill a ParsedLine and return the separator character, or 0 when there is
 * none. ExpectParses runs table rows through either parser by way of a lambda. Further tests cover
 * the note rule, escaping round trips, the order of translations and the picking of thesaurus
 * senses.
 */
#include "engine/EntryText.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

// One table row: the input line, the four fields expected in ParsedLine, and the character the
// parser is expected to return.
struct ParseCase {
    const char* line;
    const char* headword;
    const char* headwordNote;
    const char* translation;
    const char* translationNote;
    char separator;
};

// Taking the array by reference lets N be deduced. Parse is any callable taking (string_view,
// ParsedLine&) and returning the separator.
template <std::size_t N, typename Parse>
void ExpectParses(const ParseCase (&cases)[N], Parse parse) {
    for (const ParseCase& c : cases) {
        // A fresh ParsedLine for each row, so no field can carry over from the row before.
        ParsedLine p;
        EXPECT_EQ(parse(c.line, p), c.separator) << c.line;
        EXPECT_EQ(p.headword, c.headword) << c.line;
        EXPECT_EQ(p.headwordNote, c.headwordNote) << c.line;
        EXPECT_EQ(p.translation, c.translation) << c.line;
        EXPECT_EQ(p.translationNote, c.translationNote) << c.line;
    }
}

TEST(EntryText, ParseEntryLine) {
    // Rows trace the rules. Runs of spaces and tabs collapse to one space. Of "=>=" and "=<=" the
    // middle character is returned. An unclosed "(" does not hide the separator. Brackets after
    // {PRON:} stay text. Only the last bracket group is taken as a note, cut to 15 characters.
    const ParseCase cases[] = {
        {"chat [n.m.] = cat [n.]", "chat", "n.m.", "cat", "n.", '='},
        {"just words", "just words", "", "", "", 0},
        {"  a   b  =  c\t d  ", "a b", "", "c d", "", '='},
        {"[n.] cat = chat", "cat", "n.", "chat", "", '='},
        {"x =>= y", "x", "", "y", "", '>'},
        {"x =<= y", "x", "", "y", "", '<'},
        {"go (somewhere  far) = aller", "go (somewhere  far)", "", "aller", "", '='},
        {"a (b = c", "a (b", "", "c", "", '='},
        {"house = {PRON:}[haus] [n.]", "house", "", "{PRON:}[haus] [n.]", "", '='},
        {"w [ n.   m. ] = v", "w", "n. m.", "v", "", '='},
        {"w [abcdefghijklmnopqrst] = v", "w", "abcdefghijklmno", "v", "", '='},
        {"= only", "", "", "only", "", '='},
    };
    // ParseEntryLine is also called with four arguments, so a lambda fixes the two-argument form
    // that the template can call.
    ExpectParses(cases, [](std::string_view l, ParsedLine& p) { return ParseEntryLine(l, p); });
}

TEST(EntryText, ParseSourceLine) {
    const ParseCase cases[] = {
        {"chat [n.m.] = cat [n.]", "chat", "n.m.", "cat", "n.", '='},
        {"v.\\n[1] go, leave =<= go", "v.\n[1] go, leave", "", "go", "", '<'},
        {"a [x] [y] =>= b", "a [x]", "y", "b", "", '>'},
        {"house = {PRON:}[haus]", "house", "", "{PRON:}[haus]", "", '='},
        {"x\\x3Dy = z\\x5D", "x=y", "", "z]", "", '='},
        {"  a \t  b   =   c  ", "a b", "", "c", "", '='},
        {"no separator", "no separator", "", "", "", 0},
    };
    ExpectParses(cases, [](std::string_view l, ParsedLine& p) { return ParseSourceLine(l, p); });
}

TEST(EntryText, ParseRespectsCapacity) {
    ParsedLine p;
    // Each capacity counts one byte more than the text it keeps: 4 keeps "abc" and 3 keeps "gh".
    ParseEntryLine("abcdef = ghijkl", p, 4, 3);
    EXPECT_EQ(p.headword, "abc");
    EXPECT_EQ(p.translation, "gh");
}

TEST(EntryText, NoteRuleKeepsOnlyTheLastGroupPerSide) {
    struct Case {
        const char* before;
        const char* after;
    };
    // On each side only the last bracket group stays a note, and earlier ones become parentheses.
    // A side with one group is left as it is.
    const Case cases[] = {
        {"a [x] [y] = b", "a (x) [y] = b"},
        {"a = b [x] [y]", "a = b (x) [y]"},
        {"a [x] = b [y]", "a [x] = b [y]"},
        {"a [x] [y] = b [p] [q]", "a (x) [y] = b (p) [q]"},
        {"plain = line", "plain = line"},
    };
    for (const Case& c : cases) {
        std::string line = c.before;
        ApplyNoteRule(line);
        EXPECT_EQ(line, c.after) << c.before;
    }
}

TEST(EntryText, EscapesRoundTrip) {
    // Texts hold CR LF, real and literal backslash-n, a literal "\x41", a separator, a closing
    // bracket and a transcription, which is each thing the escaping has to carry through.
    const std::string texts[] = {"adj.\n[1] glad, happy\r\n[2] x", "back\\slash", "a\\nb", "",
                                 "x = y", "ends]", "{PRON:}[a]", "a\\x41"};
    for (const std::string& t : texts) {
        EXPECT_EQ(UnescapeSourceText(EscapeSourceText(t)), t);
        ParsedLine p;
        // The escaped text goes on both sides with a note on the left, so the test checks that
        // escapes neither break the separator nor pass for a note.
        ParseSourceLine(EscapeSourceText(t) + " [n.] = " + EscapeSourceText(t), p);
        // An empty text leaves a line with no words around the separator, so only the round trip
        // above is checked for it.
        if (t.empty()) continue;
        EXPECT_EQ(p.translation, t);
        // A transcription keeps its brackets: no note on its side.
        EXPECT_EQ(p.headwordNote, t.find("PRON:") == std::string::npos ? "n." : "");
    }
    EXPECT_EQ(EscapeSourceText("a\nb"), "a\\nb");
    EXPECT_EQ(UnescapeSourceText("keep \\q as is"), "keep \\q as is");
}

TEST(EntryText, TranslationOrder) {
    // Each text comes before every text after it.
    const char* ordered[] = {
        "{PRON:}[haus]", "{FORMS:}houses", "(\x95\xA7 x)", "1 first", "2 second", "10 tenth",
        "abode", "home", "{ETYM:}Old English", "{USAGE:}informal",
    };
    const int n = sizeof ordered / sizeof ordered[0];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Every pair is tried, including i == j, for which the order must say false.
            TranslationView a{kFrench, ordered[i], ""}, b{kFrench, ordered[j], ""};
            EXPECT_EQ(TranslationBefore(a, b), i < j) << ordered[i] << " / " << ordered[j];
        }
    // A view with null pointers sorts before an empty text, and an empty text sorts before a word.
    TranslationView entry{kFrench, nullptr, nullptr}, empty{kFrench, "", ""}, word{kFrench, "a", ""};
    EXPECT_TRUE(TranslationBefore(entry, empty));
    EXPECT_TRUE(TranslationBefore(empty, word));
    // The language decides before the text: English "z" still comes before French "a".
    EXPECT_TRUE(TranslationBefore(TranslationView{kEnglish, "z", ""}, word));
    // With equal text and language, the note decides: "adj." before "n.".
    EXPECT_TRUE(TranslationBefore(TranslationView{kFrench, "a", "adj."}, TranslationView{kFrench, "a", "n."}));
    EXPECT_TRUE(TranslationEqual(TranslationView{kFrench, "a", "n."}, TranslationView{kFrench, "a", "n."}));
}

TEST(EntryText, ThesaurusLinesKeepTheSensesOfTheHeadword) {
    const char* group = "adj. (happy)\n[1] happy, glad\n[2] felicitous, apt\n[3] happy, content";
    // Only senses listing the word are kept, each with its number and the part of speech from the
    // group's first line written as "(adj)". They are joined by newlines, and no match gives an
    // empty string.
    EXPECT_EQ(ThesaurusLines(group, "happy"),
              "[1] (adj):  happy, glad\n[3] (adj):  happy, content");
    EXPECT_EQ(ThesaurusLines(group, "apt"), "[2] (adj):  felicitous, apt");
    EXPECT_EQ(ThesaurusLines(group, "absent"), "");
}

} // namespace
} // namespace ov
