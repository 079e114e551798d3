// The helpers every conjugator shares, and the base class's answers.

#include "RecordConjugator.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

using test::RecordConjugator;

// A bare Conjugator has no data, so each query gives an empty or zero answer and EntryPos is -1.
TEST(ConjugatorBase, AnswersOfTheBaseClass) {
    Conjugator base;
    // The output starts as "x" so that an empty View afterwards shows the call cleared it rather
    // than leaving it untouched.
    OutputText out("x");
    base.DataFileName(out);
    EXPECT_EQ(out.View(), "");
    EXPECT_EQ(base.TenseCount(), 0);
    EXPECT_FALSE(base.HasLabelsIn(kEnglish));
    EXPECT_EQ(base.PersonCount(2), 0);
    out.Assign("x");
    EXPECT_EQ(base.Conjugate(2, 1, out), kConjNoVerb);
    EXPECT_EQ(out.View(), "");
    EXPECT_EQ(base.EntryPos(), -1);
    EXPECT_EQ(base.Verb(), "");

    // The base SetVerb copies 1-99 characters and leaves the buffer alone otherwise.
    EXPECT_EQ(base.SetVerb("parler"), kConjOk);
    EXPECT_EQ(base.Verb(), "parler");
    // An empty verb still returns kConjOk, so a refused length can be seen only through Verb(),
    // which keeps "parler".
    EXPECT_EQ(base.SetVerb(""), kConjOk);
    EXPECT_EQ(base.SetVerb(std::string(100, 'a')), kConjOk);
    EXPECT_EQ(base.Verb(), "parler");
    EXPECT_EQ(base.SetVerb(std::string(99, 'a')), kConjOk);
    EXPECT_EQ(base.Verb().size(), 99u);
}

// Each tag byte starts a field that runs to the next tag byte. 0xCA is tag 202, so its two fields
// "ab" and "cd" are joined in order. 0xC9 is tag 201 and gives "x". Tag 203 is absent and leaves
// the output empty.
TEST(ConjugatorHelpers, GetFieldConcatenatesRepeatedTags) {
    RecordConjugator c;
    OutputText out;
    const std::string record = "\xCA"
                               "ab"
                               "\xC9"
                               "x"
                               "\xCA"
                               "cd"
                               "\xDA";
    c.GetField(record, 202, out);
    EXPECT_EQ(out.View(), "abcd");
    c.GetField(record, 201, out);
    EXPECT_EQ(out.View(), "x");
    c.GetField(record, 218, out); // a marker: present, no data
    EXPECT_EQ(out.View(), "");
    c.GetField(record, 203, out);
    EXPECT_EQ(out.View(), "");
}

TEST(ConjugatorHelpers, GetTextAfter) {
    RecordConjugator c;
    OutputText out;
    c.GetTextAfter("\xC9"
                   "aux:avere"
                   "\xCA"
                   "x",
                   "aux:", out);
    // The text after the prefix runs up to the next tag byte, so "aux:avere" followed by 0xCA
    // gives "avere". An empty tail or a missing prefix both give an empty output.
    EXPECT_EQ(out.View(), "avere");
    c.GetTextAfter("\xC9"
                   "aux:"
                   "\xCA"
                   "x",
                   "aux:", out);
    EXPECT_EQ(out.View(), "");
    c.GetTextAfter("\xC9"
                   "abc",
                   "zz", out);
    EXPECT_EQ(out.View(), "");
}

// IsVowel judges one byte of the internal character set, and only the lower-case letters and
// listed bytes count.
TEST(ConjugatorHelpers, Vowels) {
    RecordConjugator c;
    for (unsigned char v : {'a', 'e', 'i', 'o', 'u', 'y'})
        EXPECT_TRUE(c.IsVowel(v)) << v;
    // ü é è ê ë à ô ï î in the internal set.
    for (int v : {0x9F, 0x8E, 0x8F, 0x90, 0x91, 0x88, 0x99, 0x95, 0x94})
        EXPECT_TRUE(c.IsVowel(v));
    // Capitals and á í ó ú â û ã õ are not vowels for this test.
    for (int v : {int('A'), int('E'), int('b'), 0x87, 0x92, 0x97, 0x9C, 0x89, 0x9E, 0x8B, 0x9B})
        EXPECT_FALSE(c.IsVowel(static_cast<unsigned char>(v))) << v;
}

// A FixedText<N> keeps at most N-1 characters, as FixedText<4> keeps "ove" of "overflow". Each
// edit below cuts at that limit instead of failing.
TEST(ConjugatorHelpers, TextEditsStayInsideTheirBuffers) {
    RecordConjugator c;
    FixedText<8> t("jet");
    c.OpenGap(t, 3, 1);
    t.Set(3, 't');
    EXPECT_EQ(t.View(), "jett");
    // A 10-character gap at 1 would need 14 characters, so the text stops at the capacity of 7.
    c.OpenGap(t, 1, 10); // more than fits: the tail is cut
    EXPECT_EQ(t.Size(), 7u);
    // Deleting past the end removes only up to the end, leaving "j".
    c.DeleteChars(t, 1, 100);
    EXPECT_EQ(t.View(), "j");
    t.Assign("mangi");
    c.DeleteChars(t, 4, 1);
    EXPECT_EQ(t.View(), "mang");
    // "mang" with nine characters inserted at 2 would be 13 long, so it is cut to the first 7,
    // "maxyzxy".
    t.Insert(2, "xyzxyzxyz");
    EXPECT_EQ(t.View(), "maxyzxy");
    c.CopyChars(t, "abcdef", 3);
    EXPECT_EQ(t.View(), "abc");
    // The copy stops at the end of the source when that comes before the count given.
    c.CopyChars(t, "ab", 10);
    EXPECT_EQ(t.View(), "ab");
    FixedText<4> small;
    small.Assign("overflow");
    EXPECT_EQ(small.View(), "ove");
    // Appending to a full buffer leaves it unchanged.
    small.Append("more");
    EXPECT_EQ(small.View(), "ove");
}

TEST(ConjugatorHelpers, FindCharCompareKeysStripMarks) {
    RecordConjugator c;
    // FindChar returns the zero-based index of the first match, 2 for 'r' in "parler", or -1 if
    // there is none.
    EXPECT_EQ(c.FindChar("parler", 'r'), 2);
    EXPECT_EQ(c.FindChar("parler", 'z'), -1);
    EXPECT_EQ(c.CompareKeys("abc", "abc"), 0);
    // A key that is a prefix of another sorts before it.
    EXPECT_LT(c.CompareKeys("ab", "abc"), 0);
    // Bytes compare unsigned: é (8E) after z.
    EXPECT_GT(c.CompareKeys("\x8E", "z"), 0);
    OutputText out;
    // The bytes 0xA5 and 0xBC, '+' and the space are removed, and the other bytes keep their
    // order.
    c.StripMarks("an\xA5"
                 "fangen+ x\xBC"
                 "y",
                 out);
    EXPECT_EQ(out.View(), "anfangenxy");
}

} // namespace
} // namespace ov
