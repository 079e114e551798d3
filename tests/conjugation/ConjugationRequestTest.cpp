// One action of the conjugation window: the typed verb as it is looked up, and the
// failures the window tells apart.

#include "conjugation/ConjugationRequest.h"
#include "../engine/Fixture.h"
#include "FrenchFixture.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

// Each case pairs the typed text with what VerbToLookUp passes on. Only English drops a leading
// "to ". A trailing "[v.]" is cut only when a space comes before it, and that space may be an
// ordinary one or the 0xA0 no-break byte. No other spaces are trimmed.
TEST(ConjugationRequest, TypedVerbAsItIsLookedUp) {
    struct Case {
        LanguageCode language;
        const char* typed;
        const char* looked;
    } cases[] = {
        {kEnglish, "to go", "go"},
        {kFrench, "to go", "to go"}, // only English drops "to "
        {kEnglish, "go to", "go to"},
        {kFrench, "parler [v.]", "parler"},
        {kFrench, "parler\xA0[v.]", "parler"}, // after a no-break space
        {kFrench, "parler[v.]", "parler[v.]"},
        {kFrench, " parler", " parler"}, // nothing else is trimmed
    };
    for (const Case& c : cases)
        EXPECT_EQ(VerbToLookUp(c.language, c.typed), c.looked) << c.typed;
    // A 1500-byte verb comes back as 999 bytes, so the result is cut to that length instead of
    // being refused.
    EXPECT_EQ(VerbToLookUp(kFrench, std::string(1500, 'a')).size(), 999u);
}

TEST(ConjugationRequest, FilePath) {
    // The path joins the folder, "conjugators/", the language's lower-case name and ".ovt".
    EXPECT_EQ(ConjugationFilePath("/opt/orvanda", kFrench), "/opt/orvanda/conjugators/french.ovt");
    EXPECT_EQ(ConjugationFilePath("/opt", kPortuguese), "/opt/conjugators/portuguese.ovt");
    // An over-long folder still gives a 999-byte path, cut rather than refused.
    EXPECT_EQ(ConjugationFilePath(std::string(1200, 'd'), kFrench).size(), 999u);
}

TEST(ConjugationRequest, FailuresTheWindowTellsApart) {
    test::TempDir dir;
    ASSERT_TRUE(test::FrenchData(test::FrenchSample()).Save(dir.File("french.ovt")));

    // Norwegian reports kConjNoMemory, with no file name and no conjugator, even though the file
    // passed in exists.
    OpenedConjugator none = OpenConjugator(kNorwegian, dir.File("french.ovt"), "x");
    EXPECT_EQ(none.error, kConjNoMemory);
    EXPECT_EQ(none.fileName, "");
    EXPECT_EQ(none.conjugator, nullptr);

    OpenedConjugator missing = OpenConjugator(kFrench, dir.File("nothing.ovt"), "parler");
    EXPECT_EQ(missing.error, kConjCannotOpen);
    // The file name is still reported when opening fails: only the last part of the path, for the
    // window to show.
    EXPECT_EQ(missing.fileName, "french.ovt");

    OpenedConjugator unknown = OpenConjugator(kFrench, dir.File("french.ovt"), "parlerr");
    // The file opens, but "parlerr" has no entry, so no conjugator is kept.
    EXPECT_EQ(unknown.error, kConjNoVerb);
    EXPECT_EQ(unknown.conjugator, nullptr);

    // The typed text is Windows-1252: é is E9.
    OpenedConjugator ok = OpenConjugator(kFrench, dir.File("french.ovt"),
                                         "c\xE9"
                                         "der [v.]");
    // Once " [v.]" is dropped, "céder" is found. Tense 2 is labelled "Présent" in French and has
    // six person lines, the first "je cède".
    ASSERT_EQ(ok.error, kConjOk);
    ASSERT_NE(ok.conjugator, nullptr);
    EXPECT_EQ(TenseLabel(*ok.conjugator, kFrench, 2), "Pr\xE9sent");
    const std::vector<PersonLine> lines = TenseLines(*ok.conjugator, 2);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].label, "je");
    EXPECT_EQ(lines[0].form, "c\xE8"
                             "de");
    // In the English labels, each form label is on its own line, followed by the tab-indented
    // form, and every line ends with a newline.
    EXPECT_EQ(OtherFormsText(*ok.conjugator, kEnglish), "Present participle\n\tc\xE9"
                                                        "dant\nPast participle\n\tc\xE9"
                                                        "d\xE9\n");
}

} // namespace
} // namespace ov
