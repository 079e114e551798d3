/*
 * Checks SplitQualifiers, which takes parenthesised remarks off either end of a text and returns
 * the word and the remarks separately. Each case gives the input, the word expected and the
 * remarks expected. A group counts only when a blank separates it from the word and the word
 * itself remains. The last check covers JoinWords.
 */
#include "tools/Qualifiers.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

TEST(Qualifiers, RemarksAtEitherEndComeOffTheWord) {
    struct Case {
        const char* text;
        const char* word;
        const char* qualifiers;
    };
    // Remarks come off the front and the back in one pass. Nested groups stay whole, and a
    // trailing comma before a group goes with the group. Blanks around the word are trimmed even
    // when there is no group.
    const Case cases[] = {
        {"Hand (anat.)", "Hand", "(anat.)"},
        {"door (to sth.)", "door", "(to sth.)"},
        {"(Zool.) Ziege (Tier)", "Ziege", "(Zool.) (Tier)"},
        {"snow (coll.) (video)", "snow", "(coll.) (video)"},
        {"pe\xF3n, (ajedrez)", "pe\xF3n", "(ajedrez)"},
        {"to begin with (when listing things)", "to begin with", "(when listing things)"},
        {"Fall (Kasus (Akkusativ))", "Fall", "(Kasus (Akkusativ))"},
        // Groups inside the text or glued to a word belong to it.
        {"Abbau (von Sand) im Tagebau", "Abbau (von Sand) im Tagebau", ""},
        {"parent(e)", "parent(e)", ""},
        {"(bul)rush", "(bul)rush", ""},
        {"Eisen(III)-\x85", "Eisen(III)-\x85", ""},
        {"Keine Anzahlung (n\xF6tig).", "Keine Anzahlung (n\xF6tig).", ""},
        // Nothing but groups, or groups left open: the text stays whole.
        {"(ansparen)", "(ansparen)", ""},
        {"(a) (b)", "(a) (b)", ""},
        {"door (to sth.", "door (to sth.", ""},
        {"  plano, plana ", "plano, plana", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        Qualified q = SplitQualifiers(c.text);
        EXPECT_EQ(q.word, c.word) << c.text;
        EXPECT_EQ(q.qualifiers, c.qualifiers) << c.text;
    }
    // Empty pieces are skipped and the rest are joined with single blanks, so the leading and
    // trailing empty strings add nothing.
    EXPECT_EQ(JoinWords({"", "(anat.)", "hand", ""}), "(anat.) hand");
}

} // namespace
} // namespace ov
