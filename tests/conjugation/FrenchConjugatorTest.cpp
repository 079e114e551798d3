// The French conjugator: the worked examples and edge cases, the variant rules (with the
// forms they used to get wrong), the labels and the tables.

#include "conjugation/fr/FrenchConjugator.h"
#include "FrenchFixture.h"
#include "conjugation/ConjugatorFactory.h"
#include "conjugation/fr/FrenchTables.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

using test::FrenchData;
using test::FrenchSample;

// The sample data is built once per test into image_. Each Form call loads it into a new
// conjugator, so no selection carries over from one call to the next.
class French : public ::testing::Test {
public:
    void SetUp() override {
        const std::string bytes = FrenchData(FrenchSample()).Bytes();
        image_ = bytes;
    }

    // The form as the window shows it, in UTF-8; "<n>" when Conjugate answers n.
    std::string Form(std::string_view verb, int tense, int person) {
        FrenchConjugator c;
        Load(c);
        if (int r = c.SetVerb(Utf8ToInternal(verb)); r != kConjOk)
            return "<" + std::to_string(r) + ">";
        OutputText out;
        if (int r = c.Conjugate(tense, person, out); r != kConjOk)
            return "<" + std::to_string(r) + ">";
        return InternalToUtf8(out.View());
    }

    // The ASSERT only returns from Load itself, so a failed load lets the calling test continue
    // with an empty conjugator.
    void Load(Conjugator& c) {
        ASSERT_EQ(
            c.LoadImage({reinterpret_cast<const unsigned char*>(image_.data()), image_.size()}),
            kConjOk);
    }

private:
    // Holds the data file bytes that each LoadImage call spans, for the life of the fixture.
    std::string image_;
};

struct FormCase {
    const char* verb;
    int tense;
    int person;
    const char* form;
};

// Runs every case through the member function given. Each failure message names the verb, tense
// and person.
void ExpectForms(French& f, std::initializer_list<FormCase> cases,
                 std::string (French::*form)(std::string_view, int, int)) {
    for (const FormCase& c : cases)
        EXPECT_EQ((f.*form)(c.verb, c.tense, c.person), c.form)
            << c.verb << " tense " << c.tense << " person " << c.person;
}

// Row t-2 of expected holds tense t, so tenses 2 to 8 each have six persons. After them come the
// imperative's three persons, where person 4 is empty, the two participles as person 1, the
// infinitive as tense 1, and nothing for tense 12.
TEST_F(French, WorkedExampleParler) {
    // Every tense of the model's telling rows, and the imperative's three persons.
    const char* expected[][6] = {
        {"parle", "parles", "parle", "parlons", "parlez", "parlent"},
        {"parlais", "parlais", "parlait", "parlions", "parliez", "parlaient"},
        {"parlerai", "parleras", "parlera", "parlerons", "parlerez", "parleront"},
        {"parlai", "parlas", "parla", "parlâmes", "parlâtes", "parlèrent"},
        {"parle", "parles", "parle", "parlions", "parliez", "parlent"},
        {"parlasse", "parlasses", "parlât", "parlassions", "parlassiez", "parlassent"},
        {"parlerais", "parlerais", "parlerait", "parlerions", "parleriez", "parleraient"},
    };
    for (int t = 2; t <= 8; ++t)
        for (int p = 1; p <= 6; ++p)
            EXPECT_EQ(Form("parler", t, p), expected[t - 2][p - 1]) << t << " " << p;
    EXPECT_EQ(Form("parler", 9, 1), "parle");
    EXPECT_EQ(Form("parler", 9, 2), "parlons");
    EXPECT_EQ(Form("parler", 9, 3), "parlez");
    EXPECT_EQ(Form("parler", 9, 4), ""); // the imperative has three persons
    EXPECT_EQ(Form("parler", 10, 1), "parlant");
    EXPECT_EQ(Form("parler", 11, 1), "parlé");
    EXPECT_EQ(Form("parler", 1, 1), "parler");
    EXPECT_EQ(Form("parler", 12, 1), "");
}

// ConjugateFromModel reads table persons directly, and the "0" in row (9, 1) shows as "-". Since
// Form("parler", 9, 1) is "parle", Conjugate's imperative person 1 maps to table person 2.
TEST_F(French, TheImperativesFirstTableRowIsEmpty) {
    // Row (9, 1) holds "0"; Conjugate never asks for it, its person 1 is tu.
    FrenchConjugator c;
    Load(c);
    ASSERT_EQ(c.SetVerb("parler"), kConjOk);
    OutputText out;
    EXPECT_EQ(c.ConjugateFromModel(9, 1, out), kConjOk);
    EXPECT_EQ(out.View(), "-");
    EXPECT_EQ(c.ConjugateFromModel(9, 2, out), kConjOk);
    EXPECT_EQ(out.View(), "parle");
}

// Groups 1 to 6 are the variant numbers of the models. Each group contrasts persons where the stem
// changes with persons where it stays, including future and conditional forms.
TEST_F(French, VariantRules) {
    ExpectForms(*this,
                {
                    // 1, placer: ç before a, â and o.
                    {"placer", 2, 4, "plaçons"},
                    {"placer", 2, 1, "place"},
                    {"placer", 3, 1, "plaçais"},
                    {"placer", 3, 4, "placions"},
                    {"placer", 5, 4, "plaçâmes"}, // was placâmes
                    {"placer", 7, 3, "plaçât"},   // was placât
                    {"placer", 10, 1, "plaçant"},
                    // 2, peser: è before a mute ending, in every person of the future.
                    {"peser", 2, 1, "pèse"},
                    {"peser", 2, 4, "pesons"},
                    {"peser", 4, 1, "pèserai"},
                    {"peser", 4, 4, "pèserons"}, // was peserons
                    {"peser", 8, 5, "pèseriez"},
                    {"peser", 9, 1, "pèse"},
                    {"peser", 9, 2, "pesons"},
                    {"dépecer", 2, 1, "dépèce"},
                    {"dépecer", 2, 4, "dépeçons"}, // was dépecons
                    {"dépecer", 5, 3, "dépeça"},
                    // 3, céder: è before a mute ending; the future keeps é.
                    {"céder", 2, 3, "cède"},
                    {"céder", 6, 6, "cèdent"},
                    {"céder", 2, 5, "cédez"},
                    {"céder", 4, 1, "céderai"},
                    {"céder", 9, 1, "cède"},
                    // 4, jeter: the consonant doubled before a mute ending.
                    {"jeter", 2, 1, "jette"},
                    {"jeter", 2, 4, "jetons"},
                    {"jeter", 4, 4, "jetterons"}, // was jeterons
                    {"jeter", 8, 6, "jetteraient"},
                    {"jeter", 11, 1, "jeté"},
                    // 5, acheter: è.
                    {"acheter", 2, 1, "achète"},
                    {"acheter", 4, 5, "achèterez"},
                    {"acheter", 3, 1, "achetais"},
                    // 6, broyer: y to i before a mute ending.
                    {"broyer", 2, 6, "broient"},
                    {"broyer", 2, 4, "broyons"},
                    {"broyer", 4, 4, "broierons"},
                    {"broyer", 9, 1, "broie"},
                },
                &French::Form);
}

// Alternatives keep the table's own notation, with commas and leading dashes. For compounds such
// as "rasseoir", the prefix is kept before every replacement ending. "gésir" has an empty ending,
// so whole words come from the table, and "-" marks a tense it lacks.
TEST_F(French, IrregularAndAlternativeForms) {
    ExpectForms(*this,
                {
                    {"avoir", 2, 4, "avons"},
                    {"avoir", 9, 1, "aie"},
                    {"avoir", 10, 1, "ayant"},
                    {"avoir", 11, 1, "eu"},
                    {"être", 2, 4, "sommes"},
                    {"être", 7, 3, "fût"},
                    {"aller", 4, 1, "irai"},
                    {"aller", 6, 1, "aille"},
                    {"venir", 5, 4, "vînmes"},
                    {"venir", 2, 6, "viennent"},
                    {"faire", 2, 5, "faites"},
                    {"dire", 2, 5, "dites"},
                    {"prendre", 2, 6, "prennent"},
                    {"envoyer", 4, 1, "enverrai"},
                    {"finir", 2, 4, "finissons"},
                    {"haïr", 2, 1, "hais"},
                    {"haïr", 2, 4, "haïssons"},
                    {"manger", 2, 4, "mangeons"},
                    {"manger", 5, 6, "mangèrent"},
                    // Alternatives are shown as the table writes them.
                    {"payer", 2, 1, "paye, -aie"},
                    {"payer", 8, 1, "payerais, -aierais"},
                    {"faillir", 2, 3, "faillit, faut"},
                    {"faillir", 4, 1, "faillirai, faudrai"},
                    {"faillir", 10, 1, "faillissant, -faillant"},
                    {"faillir", 11, 1, "failli"},
                    {"asseoir", 2, 1, "assieds, -ois"},
                    // A replacement ending keeps the prefix of a compound.
                    {"rasseoir", 4, 1, "rassiérai, -eyerai, -oirai"},
                    // Whole words: a verb of a model with an empty ending.
                    {"gésir", 2, 3, "gît"},
                    {"gésir", 4, 1, "-"},
                    {"gésir", 10, 1, "gisant"},
                },
                &French::Form);
}

// A model with no forms shows "-" in every person of every tense, but the infinitive is still the
// verb.
TEST_F(French, ModelWithoutFormsShowsADashEverywhere) {
    for (int t = 2; t <= 8; ++t)
        for (int p = 1; p <= 6; ++p)
            EXPECT_EQ(Form("ester", t, p), "-") << t << " " << p;
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(Form("ester", 9, p), "-");
    EXPECT_EQ(Form("ester", 10, 1), "-");
    EXPECT_EQ(Form("ester", 11, 1), "-");
    EXPECT_EQ(Form("ester", 1, 1), "ester");
}

// Without a model every tense is empty, yet OtherForms still writes both participle labels, each
// followed by an empty tabbed line.
TEST_F(French, RecordWithoutAModelGivesEmptyForms) {
    for (int t = 2; t <= 11; ++t)
        EXPECT_EQ(Form("sansmodele", t, 1), "") << t;
    EXPECT_EQ(Form("sansmodele", 1, 1), "sansmodele");
    FrenchConjugator c;
    Load(c);
    ASSERT_EQ(c.SetVerb("sansmodele"), kConjOk);
    OutputText out;
    c.OtherForms(kFrench, out);
    EXPECT_EQ(out.View(), "Participe pr\x8Esent\n\t\nParticipe pass\x8E\n\t\n");
}

// Conjugate empties the output even when it answers kConjNoVerb, since "x" becomes "".
// ConjugateFromModel gives the same code.
TEST_F(French, UnknownVerbAndNoVerb) {
    EXPECT_EQ(Form("parlerr", 2, 1), "<-4>");
    FrenchConjugator c;
    Load(c);
    OutputText out("x");
    EXPECT_EQ(c.Conjugate(2, 1, out), kConjNoVerb); // no SetVerb yet
    EXPECT_EQ(out.View(), "");
    EXPECT_EQ(c.ConjugateFromModel(2, 1, out), kConjNoVerb);
}

// FromDisplay turns window text into the internal set for SetVerb, and ToDisplay turns the form
// back, keeping the ligature on both sides.
TEST_F(French, LigatureFromTheWindowFindsTheVerb) {
    FrenchConjugator c;
    Load(c);
    OutputText verb;
    c.FromDisplay("man\x9Cuvrer", verb); // Windows-1252 œ
    ASSERT_EQ(c.SetVerb(verb.View()), kConjOk);
    OutputText form, shown;
    c.Conjugate(2, 4, form);
    c.ToDisplay(form.View(), shown);
    EXPECT_EQ(shown.View(), "man\x9Cuvrons");
}

// Runs with no data loaded. TenseCount is 9, though Conjugate serves tenses 10 and 11 as
// participles. Any label language other than English falls back to French.
TEST(FrenchLabels, TensesPersonsAndOtherForms) {
    FrenchConjugator c;
    EXPECT_EQ(c.TenseCount(), 9);
    EXPECT_TRUE(c.HasLabelsIn(kEnglish));
    EXPECT_TRUE(c.HasLabelsIn(kFrench));
    EXPECT_FALSE(c.HasLabelsIn(kSpanish));
    struct Case {
        LanguageCode language;
        int tense;
        const char* label;
    } cases[] = {
        {kEnglish, 1, "Infinitive"},
        {kEnglish, 6, "Present Subjunctive"}, // was "Present Subjonctive"
        {kEnglish, 7, "Imperfect Subjunctive"},
        {kEnglish, 11, "Past participle"},
        {kFrench, 2, "Présent"},
        {kFrench, 5, "Passé simple"},
        {kFrench, 9, "Impératif"},
        {kItalian, 3, "Imparfait"}, // any other label language: French
    };
    for (const Case& k : cases) {
        OutputText out;
        c.TenseName(k.language, k.tense, out);
        EXPECT_EQ(InternalToUtf8(out.View()), k.label) << k.tense;
    }
    // Tense 12 and person 7 leave the output untouched ("kept"). PersonLabel for tense 11 instead
    // clears it to "".
    OutputText out("kept");
    c.TenseName(kFrench, 12, out);
    EXPECT_EQ(out.View(), "kept");

    EXPECT_EQ(c.PersonCount(2), 6);
    EXPECT_EQ(c.PersonCount(9), 3);
    EXPECT_EQ(c.PersonCount(10), 1);
    c.PersonLabel(3, 3, out);
    EXPECT_EQ(out.View(), "il/elle");
    c.PersonLabel(9, 1, out);
    EXPECT_EQ(out.View(), "2nd pers sing");
    c.PersonLabel(9, 3, out);
    EXPECT_EQ(out.View(), "2nd pers Plur");
    c.PersonLabel(11, 1, out);
    EXPECT_EQ(out.View(), "");
    out.Assign("kept");
    c.PersonLabel(2, 7, out);
    EXPECT_EQ(out.View(), "kept");
    c.DataFileName(out);
    EXPECT_EQ(out.View(), "FRDATA.OVT");
}

// The same participles appear under French or English labels, each form on its own tab-indented
// line.
TEST_F(French, OtherFormsInEitherLabelLanguage) {
    FrenchConjugator c;
    Load(c);
    ASSERT_EQ(c.SetVerb("parler"), kConjOk);
    OutputText out;
    c.OtherForms(kFrench, out);
    EXPECT_EQ(InternalToUtf8(out.View()),
              "Participe présent\n\tparlant\nParticipe passé\n\tparlé\n");
    c.OtherForms(kEnglish, out);
    EXPECT_EQ(InternalToUtf8(out.View()),
              "Present participle\n\tparlant\nPast participle\n\tparlé\n");
}

// Walks the model table up to its terminating model 0. For each model it builds a one-verb file
// from the model's example verb and expects a non-empty form, or "-", for person 1 of tenses 2 to
// 11.
TEST(FrenchTables, EveryModelConjugatesItsExampleVerb) {
    // Each block is written for its example verb: every tense gives it a form (or "-"),
    // which needs the verb to be at least as long as the model's ending.
    const std::string_view empty;
    for (const ModelRow<1>& row : french::ModelTable()) {
        if (row.model == 0) break;
        const std::string_view example = french::ExampleVerb(row.model);
        const std::string verb = Utf8ToInternal(example);
        ASSERT_FALSE(example.empty()) << int(row.model);
        DataFileWriter writer;
        writer.Add(verb, test::FrenchRecordOf(row.model));
        const std::string bytes = writer.Bytes();
        FrenchConjugator c;
        c.LoadImage({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
        ASSERT_EQ(c.SetVerb(verb), kConjOk);
        OutputText out;
        for (int t = 2; t <= 11; ++t) {
            c.Conjugate(t, 1, out);
            EXPECT_NE(out.View(), empty) << "model " << int(row.model) << " tense " << t;
        }
    }
    // Every table model must have an example verb, so model 3, whose example is empty, is not
    // among them.
    EXPECT_EQ(french::ExampleVerb(3), "");
}

// The factory's French conjugator is a FrenchConjugator. FindModel needs no data: 142 gives the
// ending of its first row, and 7 gives variant 1.
TEST(FrenchTables, FactoryAndModelLookup) {
    auto c = CreateConjugator(kFrench);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<FrenchConjugator*>(c.get()), nullptr);
    FrenchConjugator f;
    VerbText ending;
    int variant = -1;
    f.FindModel(142, ending, variant);
    EXPECT_EQ(ending.View(), "ir"); // the first of its two rows
    f.FindModel(7, ending, variant);
    EXPECT_EQ(variant, 1);
    // Model 3 has no row. FindModel writes an empty ending and sets variant from 1 back to 0,
    // rather than leaving the earlier values.
    f.FindModel(3, ending, variant);
    EXPECT_EQ(ending.View(), "");
    EXPECT_EQ(variant, 0);
}

} // namespace
} // namespace ov
