/*
 * Checks the text side of source lines. SourceText escapes a piece for one side of a line, or
 * refuses it, and SourceWriter writes whole lines. A line from the writer, parsed back by
 * ParseEntryLine and unescaped, must give the original pieces. The writer also drops repeated
 * lines and counts rejected ones.
 */
#include "tools/SourceWriter.h"

#include "engine/EntryText.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ov {
namespace {

TEST(SourceText, KeepsTheLineSyntaxIntact) {
    // Brackets and braces turn into parentheses, except brackets after a "{PRON:}" marker. A
    // "{USAGE:}" marker keeps its braces. Newline, carriage return and backslash are escaped. A
    // text holding "=", and the empty text, have no form and yield nullopt.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"plain", "plain"},
        {"a [b] {c}", "a (b) (c)"},
        {"{PRON:} [ha\x9As]", "{PRON:} [ha\x9As]"},
        {"{USAGE:} [coll.]", "{USAGE:} (coll.)"},
        {"line\nbreak\rand \\", "line\\nbreak\\rand \\\\"},
        {"f(x)=y", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(SourceText(in), out) << in;
    // With the second argument true, the "[1]" sense marker keeps its brackets, while the newline
    // is still escaped.
    EXPECT_EQ(SourceText("noun.\n[1]a, b", true), "noun.\\n[1]a, b");
}

// What the writer writes is what the builder's parser reads back.
TEST(SourceWriter, LinesParseBackIntoTheirParts) {
    struct Case {
        const char* left;
        const char* leftNote;
        LinkDirection direction;
        const char* right;
        const char* rightNote;
        // The character ParseEntryLine returns for each direction: '=' for Both, '>' for
        // LeftToRight and '<' for RightToLeft.
        char separator;
    };
    const Case cases[] = {
        {"house", "n.", LinkDirection::Both, "1 maison", "n.f.", '='},
        {"cave", "n.", LinkDirection::LeftToRight, "{PRON:} [keiv], [ke:v]", "", '>'},
        {"{USAGE:} (coloq.)", "", LinkDirection::RightToLeft, "cabra", "s.f.", '<'},
        {"a (b) [c]", "", LinkDirection::Both, "x\ny\\z", "pr\xE9p.", '='},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        SourceWriter w(out);
        ASSERT_TRUE(w.Write(c.left, c.leftNote, c.direction, c.right, c.rightNote));
        std::string line = out.str();
        ASSERT_EQ(line.back(), '\n');
        line.pop_back();
        ParsedLine p;
        EXPECT_EQ(ParseEntryLine(line, p, 1 << 16, 1 << 16), c.separator) << line;
        std::string left = c.left, right = c.right;
        // Rebuilds the expected text with the same bracket rewrite SourceText applies, skipping
        // any string that holds "{PRON:}".
        for (std::string* s : {&left, &right})
            for (char& ch : *s)
                if (ch == '[' && s->find("{PRON:}") == std::string::npos)
                    ch = '(';
                else if (ch == ']' && s->find("{PRON:}") == std::string::npos)
                    ch = ')';
        // Headwords and translations come back escaped, so they are unescaped before being
        // compared. Notes are compared as they are.
        EXPECT_EQ(UnescapeSourceText(p.headword), left) << line;
        EXPECT_EQ(p.headwordNote, c.leftNote) << line;
        EXPECT_EQ(UnescapeSourceText(p.translation), right) << line;
        EXPECT_EQ(p.translationNote, c.rightNote) << line;
    }
}

TEST(SourceWriter, LeavesOutRepeatsAndCountsWhatItCannotCarry) {
    std::ostringstream out;
    SourceWriter w(out);
    EXPECT_TRUE(w.Write("a", "n.", LinkDirection::Both, "b", ""));
    EXPECT_TRUE(w.Write("a", "n.", LinkDirection::Both, "b", ""));
    EXPECT_TRUE(w.Write("a", "n.", LinkDirection::LeftToRight, "b", ""));
    EXPECT_FALSE(w.Write("a = b", "", LinkDirection::Both, "c", ""));
    EXPECT_TRUE(w.WriteGroup("noun.\n[1]a, b", "a"));
    // The exact repeat of the first line is dropped. The same pair with another direction is a new
    // line, written as "=>=". The note follows the word in brackets. WriteGroup writes "=<="
    // toward its headword.
    EXPECT_EQ(out.str(), "a [n.] = b\na [n.] =>= b\nnoun.\\n[1]a, b =<= a\n");
    // Five calls give 3 written, 1 duplicate and 1 rejected ("a = b").
    EXPECT_EQ(w.written, 3u);
    EXPECT_EQ(w.duplicates, 1u);
    EXPECT_EQ(w.rejected, 1u);
}

} // namespace
} // namespace ov
