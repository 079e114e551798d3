// The English conjugator over a small data file: the spelling markers, the text fields, be
// and have, modal verbs, the auxiliaries of the compound tenses, the lines and their
// labels, and records that lack what a form needs.

#include "conjugation/en/EnglishConjugator.h"
#include "conjugation/DataFile.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace ov {
namespace {

using Field = std::pair<unsigned char, std::string>;

// Builds one record by adding each (tag, data) pair through RecordBuilder. A refused tag fails the
// current test, with its number in the message, but the bytes gathered so far are still returned.
// Field order in the record does not decide which spelling marker wins; the "both" verb below
// shows that.
std::string Record(std::initializer_list<Field> fields) {
    RecordBuilder record;
    for (const auto& [tag, data] : fields)
        EXPECT_TRUE(record.Add(tag, data)) << int(tag);
    return record.Bytes();
}

// Each test gets a fresh fixture from gtest, so every test starts with this data file loaded and
// no verb selected.
class EnglishConjugatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each verb has a hand-built record: markers with empty data, text fields with a form, and
        // deliberately incomplete records. The empty record of "bare" is a verb with no fields at
        // all.
        const std::pair<const char*, std::string> verbs[] = {
            {"walk", Record({{200, ""}, {204, ""}, {210, ""}})},
            {"stop", Record({{200, ""}, {205, ""}, {211, ""}})},
            {"love", Record({{200, ""}, {206, ""}, {212, ""}})},
            {"carry", Record({{201, ""}, {207, ""}, {210, ""}})},
            {"pay", Record({{200, ""}, {208, ""}, {210, ""}})},
            {"panic", Record({{200, ""}, {209, ""}, {213, ""}})},
            {"watch", Record({{202, ""}, {204, ""}, {210, ""}})},
            {"quiz", Record({{203, ""}, {205, ""}, {211, ""}})},
            {"go", Record({{202, ""}, {214, "went"}, {215, "gone"}, {210, ""}})},
            {"cut", Record({{200, ""}, {214, "cut"}, {211, ""}})},
            {"die", Record({{200, ""}, {206, ""}, {216, "dying"}})},
            // Markers are tried in their order: 200 before 202, 204 before 206.
            {"both", Record({{202, ""}, {200, ""}, {206, ""}, {204, ""}, {212, ""}, {210, ""}})},
            // A marker wins over the text field of its group.
            {"mixed", Record({{214, "mixt"}, {204, ""}, {216, "mixin"}, {210, ""}})},
            {"be", Record({{218, ""}, {215, "been"}, {210, ""}})},
            {"have", Record({{218, ""}, {212, ""}})},
            {"can", Record({{219, ""}, {217, "could"}})},
            {"must", Record({{219, ""}})},
            // A record marked for be or have that holds another verb.
            {"seem", Record({{218, ""}, {200, ""}, {204, ""}, {210, ""}})},
            // Records without the fields their forms need.
            {"bare", ""},
            {"nopresent", Record({{204, ""}, {210, ""}})},
            {"x", Record({{201, ""}, {207, ""}, {212, ""}})},
        };
        // The (verb, record) pairs go into one data file. The image is handed to LoadImage as a
        // span over the bytes of the local string. An Add the writer refuses stops SetUp at that
        // verb.
        DataFileWriter file;
        for (const auto& [verb, record] : verbs)
            ASSERT_TRUE(file.Add(verb, record)) << verb;
        const std::string bytes = file.Bytes();
        ASSERT_EQ(conjugator.LoadImage(
                      {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}),
                  kConjOk);
    }

    // Gives "?" when the verb can't be selected, so an unknown verb is told apart from an empty
    // form. Conjugate is expected to answer kConjOk even when it produces nothing.
    std::string Form(const std::string& verb, int tense, int person) {
        if (conjugator.SetVerb(verb) != kConjOk) return "?";
        OutputText out;
        EXPECT_EQ(conjugator.Conjugate(tense, person, out), kConjOk);
        return std::string(out.View());
    }

    // Every line of a tense as the window shows it: "label: form", joined by " | ".
    std::string Lines(const std::string& verb, int tense) {
        if (conjugator.SetVerb(verb) != kConjOk) return "?";
        std::string text;
        OutputText label;
        OutputText form;
        // Lines run from 1 to PersonCount inclusive, and every line after the first is preceded by
        // the separator.
        for (int line = 1; line <= conjugator.PersonCount(tense); ++line) {
            conjugator.PersonLabel(tense, line, label);
            conjugator.Conjugate(tense, line, form);
            text += (line > 1 ? " | " : "") + std::string(label.View()) + ": " +
                    std::string(form.View());
        }
        return text;
    }

    EnglishConjugator conjugator;
};

// The first person of tense 2 is always the bare verb. The other three columns come from the
// markers. "both" shows that markers go by tag order whatever their place in the record: 200 over
// 202 gives "boths", and 204 over 206 gives "bothed". "mixed" has no present marker, so its third
// person is empty, and its 204 and 210 markers beat the 214 and 216 text fields.
TEST_F(EnglishConjugatorTest, SpellingMarkers) {
    struct Case {
        const char* verb;
        const char* third; // tense 2, "He/She/It"
        const char* preterite;
        const char* ing; // from tense 7, "am ..."
    } const cases[] = {
        {"walk", "walks", "walked", "am walking"},
        {"stop", "stops", "stopped", "am stopping"},
        {"love", "loves", "loved", "am loving"},
        {"carry", "carries", "carried", "am carrying"},
        {"pay", "pays", "paid", "am paying"},
        {"panic", "panics", "panicked", "am panicking"},
        {"watch", "watches", "watched", "am watching"},
        {"quiz", "quizzes", "quizzed", "am quizzing"},
        {"both", "boths", "bothed", "am bothing"},
        {"mixed", "", "mixeded", "am mixeding"},
    };
    // Each case checks four forms of one verb, named in the failure message.
    for (const Case& c : cases) {
        EXPECT_EQ(Form(c.verb, 2, 1), c.verb);
        EXPECT_EQ(Form(c.verb, 2, 2), c.third) << c.verb;
        EXPECT_EQ(Form(c.verb, 3, 1), c.preterite) << c.verb;
        EXPECT_EQ(Form(c.verb, 7, 1), c.ing) << c.verb;
    }
}

// Only person 1 of each tense is checked. Field 215 feeds every participle tense. Without it the
// preterite, whether from a marker or from 214, stands in, and 216 supplies the -ing form.
TEST_F(EnglishConjugatorTest, TextFieldsAndPastParticipleForms) {
    struct Case {
        const char* verb;
        int tense;
        const char* form;
    } const cases[] = {
        // Field 215 in every tense made on the participle.
        {"go", 3, "went"},
        {"go", 4, "have gone"},
        {"go", 5, "had gone"},
        {"go", 9, "will have gone"},
        {"go", 12, "would have gone"},
        // Without 215 the participle is the preterite, from a marker or from 214.
        {"walk", 5, "had walked"},
        {"cut", 3, "cut"},
        {"cut", 12, "would have cut"},
        {"cut", 10, "will be cutting"},
        // Field 216: the -ing form when no -ing marker is there.
        {"die", 6, "was dying"},
        {"die", 10, "will be dying"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Form(c.verb, c.tense, 1), c.form) << c.verb << " " << c.tense;
}

// Shows how many lines each tense has and how they are labelled. Tense 1 has a single line with an
// empty label. Tenses 3, 5 and 8 to 12 have one "(All forms)" line. Tenses 2, 4 and 6 split into
// two lines, and tense 7 into three.
TEST_F(EnglishConjugatorTest, AuxiliariesOfEveryTense) {
    // walk, line by line, as the window shows it.
    struct Case {
        int tense;
        const char* lines;
    } const cases[] = {
        {1, ": walk"},
        {2, "I/You/We/They: walk | He/She/It: walks"},
        {3, "(All forms): walked"},
        {4, "I/You/We/They: have walked | He/She/It: has walked"},
        {5, "(All forms): had walked"},
        {6, "I/He/She/It: was walking | You/We/They: were walking"},
        {7, "I: am walking | He/She/It: is walking | You/We/They: are walking"},
        {8, "(All forms): will walk"},
        {9, "(All forms): will have walked"},
        {10, "(All forms): will be walking"},
        {11, "(All forms): would walk"},
        {12, "(All forms): would have walked"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines("walk", c.tense), c.lines) << c.tense;
}

// Marker 218 switches to the be/have tables: five persons in tenses 2 and 3 for be, but a single
// "I" line in tense 3 for have. A 218 record whose verb is neither be nor have gets no lines, even
// though it also carries regular markers.
TEST_F(EnglishConjugatorTest, BeAndHave) {
    struct Case {
        const char* verb;
        int tense;
        const char* lines;
    } const cases[] = {
        {"be", 1, ": be"},
        {"be", 2, "I: am | You: are | He/She/It: is | We: are | They: are"},
        {"be", 3, "I: was | You: were | He/She/It: was | We: were | They: were"},
        {"be", 4, "I/You/We/They: have been | He/She/It: has been"},
        {"be", 6, "I/He/She/It: was being | You/We/They: were being"},
        {"be", 7, "I: am being | He/She/It: is being | You/We/They: are being"},
        {"be", 9, "(All forms): will have been"},
        {"have", 2, "I: have | You: have | He/She/It: has | We: have | They: have"},
        {"have", 3, "I: had"},
        {"have", 4, "I/You/We/They: have had | He/She/It: has had"},
        {"have", 7, "I: am having | He/She/It: is having | You/We/They: are having"},
        {"have", 12, "(All forms): would have had"},
        // Marked 218 but neither be nor have: no lines.
        {"seem", 2, ""},
        {"seem", 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.verb, c.tense), c.lines) << c.verb << " " << c.tense;
    // "seem" has zero persons in tense 2 but still reports all 12 tenses.
    ASSERT_EQ(conjugator.SetVerb("seem"), kConjOk);
    EXPECT_EQ(conjugator.PersonCount(2), 0);
    EXPECT_EQ(conjugator.TenseCount(), 12);
}

// A modal (219) has three tenses with a lowercase "(all forms)" label. The past comes from 217, or
// is the verb itself when 217 is absent. Tense 4 is beyond the count but still yields a line with
// an empty form.
TEST_F(EnglishConjugatorTest, ModalVerbsHavePresentAndPast) {
    struct Case {
        const char* verb;
        int tense;
        const char* lines;
    } const cases[] = {
        {"can", 1, "(all forms): can"},
        {"can", 2, "(all forms): can"},
        {"can", 3, "(all forms): could"},
        {"must", 3, "(all forms): must"}, // no field 217: the past is the verb
        {"can", 4, "(all forms): "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.verb, c.tense), c.lines) << c.verb << " " << c.tense;

    ASSERT_EQ(conjugator.SetVerb("can"), kConjOk);
    EXPECT_EQ(conjugator.TenseCount(), 3);
    OutputText label;
    // The label buffer is reused. Tense 4 following "Past" expects "", so TenseName overwrites the
    // label for a tense it has no name for.
    const std::pair<int, const char*> labels[] = {{1, ""}, {2, "Present"}, {3, "Past"}, {4, ""}};
    for (const auto& [tense, text] : labels) {
        conjugator.TenseName(kEnglish, tense, label);
        EXPECT_EQ(label.View(), text) << tense;
    }
}

// Labels exist only in English. Tenses 0 and 13 and any French label come back empty, English has
// no other forms, and DataFileName is fixed.
TEST_F(EnglishConjugatorTest, TenseLabelsInEnglishOnly) {
    ASSERT_EQ(conjugator.SetVerb("walk"), kConjOk);
    EXPECT_TRUE(conjugator.HasLabelsIn(kEnglish));
    EXPECT_FALSE(conjugator.HasLabelsIn(kFrench));
    struct Case {
        LanguageCode language;
        int tense;
        const char* label;
    } const cases[] = {
        {kEnglish, 1, "Infinitive"},
        {kEnglish, 3, "Preterit"},
        {kEnglish, 4, "Present perfect"}, // heads "have walked"; was "Past perfect"
        {kEnglish, 5, "Pluperfect"},
        {kEnglish, 7, "Present progressive"},
        {kEnglish, 12, "Past conditional"},
        {kEnglish, 13, ""},
        {kEnglish, 0, ""},
        {kFrench, 2, ""},
    };
    OutputText label;
    for (const Case& c : cases) {
        conjugator.TenseName(c.language, c.tense, label);
        EXPECT_EQ(label.View(), c.label) << c.tense;
    }
    OutputText other;
    conjugator.OtherForms(kEnglish, other);
    EXPECT_TRUE(other.Empty());
    conjugator.DataFileName(other);
    EXPECT_EQ(other.View(), "USDATA.OVT");
}

// Every case expects an empty form from a Conjugate that still answers kConjOk, as Form requires.
// This covers absent fields, a verb selected with no record data, and tenses or lines outside the
// table.
TEST_F(EnglishConjugatorTest, MissingFieldsGiveEmptyForms) {
    struct Case {
        const char* verb;
        int tense;
        int line;
    } const cases[] = {
        // No present marker: the "He/She/It" line is empty.
        {"nopresent", 2, 2},
        // No preterite, participle or -ing form: the compound tenses show no lone auxiliary.
        {"bare", 2, 2},
        {"bare", 3, 1},
        {"bare", 4, 1},
        {"bare", 5, 1},
        {"bare", 6, 2},
        {"bare", 7, 3},
        {"bare", 9, 1},
        {"bare", 10, 1},
        {"bare", 12, 1},
        // Lines and tenses outside the table.
        {"walk", 4, 3},
        {"walk", 7, 4},
        {"walk", 7, 0},
        {"walk", 2, 3},
        {"walk", 13, 1},
        {"walk", 0, 1},
        {"be", 2, 6},
        {"be", 3, 0},
        {"seem", 2, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Form(c.verb, c.tense, c.line), "") << c.verb << " " << c.tense << "/" << c.line;
    // The one-letter verb loses its only letter: "ies", "ied" and "ing" alone.
    EXPECT_EQ(Form("bare", 8, 1), "will bare");
    EXPECT_EQ(Form("x", 2, 2), "ies");
    EXPECT_EQ(Form("x", 3, 1), "ied");
}

// A failed SetVerb ("cannot") clears the earlier selection. The modal tense count goes back to 12,
// PersonCount gives the regular 2, and Conjugate again answers kConjNoVerb. Selecting "be" then
// "walk" shows the person count following the verb.
TEST_F(EnglishConjugatorTest, SelectingTheVerbResetsTheFlags) {
    OutputText out;
    EXPECT_EQ(conjugator.Conjugate(2, 1, out), kConjNoVerb);
    ASSERT_EQ(conjugator.SetVerb("can"), kConjOk);
    EXPECT_EQ(conjugator.TenseCount(), 3);
    EXPECT_EQ(conjugator.SetVerb("cannot"), kConjNoVerb);
    EXPECT_EQ(conjugator.TenseCount(), 12);
    EXPECT_EQ(conjugator.Conjugate(2, 1, out), kConjNoVerb);
    EXPECT_EQ(conjugator.PersonCount(2), 2);
    ASSERT_EQ(conjugator.SetVerb("be"), kConjOk);
    EXPECT_EQ(conjugator.PersonCount(2), 5);
    ASSERT_EQ(conjugator.SetVerb("walk"), kConjOk);
    EXPECT_EQ(conjugator.PersonCount(2), 2);
}

// This test uses its own conjugator and one-verb file. The single tag plus the 126-byte participle
// makes the 127-byte record.
TEST(EnglishConjugator, LongestFieldsStayInTheirBuffers) {
    // A record of 127 bytes whose participle fills it: every form is cut to the caller's
    // buffer, never written past it.
    const std::string verb(99, 'v');
    const std::string participle(126, 'p');
    DataFileWriter file;
    ASSERT_TRUE(file.Add(verb, Record({{215, participle}})));
    const std::string bytes = file.Bytes();
    EnglishConjugator c;
    ASSERT_EQ(c.LoadImage({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}),
              kConjOk);
    ASSERT_EQ(c.SetVerb(verb), kConjOk);
    OutputText out;
    // OutputText is large enough for the whole 137-character form ("would have " plus 126
    // letters).
    c.Conjugate(12, 1, out);
    EXPECT_EQ(out.View(), "would have " + participle);
    // FixedText<16> keeps 15 characters here: "would have " plus 4 letters, and "will " plus 10
    // letters of the 99-letter verb.
    FixedText<16> small;
    c.Conjugate(12, 1, small);
    EXPECT_EQ(small.View(), "would have pppp");
    c.Conjugate(8, 1, small);
    EXPECT_EQ(small.View(), "will " + std::string(10, 'v'));
}

} // namespace
} // namespace ov
