// The Spanish conjugator over a small data file: the models' forms, the stem changes (the
// mended ones among them), labels and the edge cases of a record.

#include "conjugation/es/SpanishConjugator.h"
#include "conjugation/DataFile.h"
#include "conjugation/MacRoman.h"

#include <gtest/gtest.h>

#include <string>

namespace ov {
namespace {

// Packs the model number into field 200 as one byte, so a model must fit in 0–255. Nothing else
// goes into the record, so each verb's forms depend on its model alone.
std::string ModelRecord(int model) {
    RecordBuilder record;
    record.Add(200, std::string(1, static_cast<char>(model)));
    return record.Bytes();
}

// A data file of verbs and their models; "sinmodelo" has a record without field 200.
class SpanishConjugatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "vrtar", "ar" and "x" are not real verbs and exist only for the edge cases below.
        // "vrtar" has a stem with no vowel, "ar" leaves an empty stem, and "x" is shorter than the
        // -ar ending.
        const std::pair<const char*, int> verbs[] = {
            {"hablar", 3},   {"contar", 1},   {"buscar", 5},     {"enviar", 13}, {"actuar", 13},
            {"criar", 14},   {"dormir", 60},  {"ser", 44},       {"tener", 41},  {"contener", 41},
            {"prever", 45},  {"ir", 46},      {"averiguar", 18}, {"pedir", 47},  {"sentir", 54},
            {"conocer", 32}, {"empezar", 19}, {"enraizar", 74},  {"haber", 26},  {"sobresalir", 58},
            {"vrtar", 13},   {"ar", 3},       {"x", 3},
        };
        DataFileWriter file;
        // Each infinitive is stored in the internal encoding, which is the form that Form later
        // passes to SetVerb. ASSERT_TRUE in SetUp ends the test if a verb cannot be added.
        for (const auto& [verb, model] : verbs)
            ASSERT_TRUE(file.Add(Utf8ToInternal(verb), ModelRecord(model)));
        // The "sinmodelo" record holds field 201 but no field 200, so its entry exists while its
        // model cannot be read.
        RecordBuilder other;
        other.Add(201, "x");
        ASSERT_TRUE(file.Add("sinmodelo", other.Bytes()));
        // All verbs must be added before Bytes takes the file's image, which LoadImage then reads
        // through a byte span.
        const std::string bytes = file.Bytes();
        ASSERT_EQ(conjugator.LoadImage(
                      {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}),
                  kConjOk);
    }

    // The form as the window shows it, "?" when the verb is not found.
    std::string Form(const std::string& verb, int tense, int person) {
        // Any SetVerb result other than kConjOk gives "?". This keeps an unknown verb apart from a
        // form that is merely empty ("").
        if (conjugator.SetVerb(Utf8ToInternal(verb)) != kConjOk) return "?";
        OutputText out;
        EXPECT_EQ(conjugator.Conjugate(tense, person, out), kConjOk);
        // The output comes back in the internal encoding and is turned into UTF-8, so it can be
        // compared with the literal strings in the tests.
        return InternalToUtf8(out.View());
    }

    // The six persons of a tense, joined by ", ".
    std::string Tense(const std::string& verb, int tense) {
        std::string forms;
        // Each person goes through Form, which calls SetVerb again, so the six persons are
        // independent lookups. For example, tense 11 of hablar starts with "-" because the
        // imperative has no first person.
        for (int person = 1; person <= 6; ++person)
            forms += (person > 1 ? ", " : "") + Form(verb, tense, person);
        return forms;
    }

    // The fixture is built again for each test, so each test starts with a freshly loaded
    // conjugator.
    SpanishConjugator conjugator;
};

// hablar uses model 3, the plain -ar model. Tenses 2–11 are checked as whole rows of six persons.
TEST_F(SpanishConjugatorTest, RegularModelGivesTheWholeParadigm) {
    struct Case {
        int tense;
        const char* forms;
    } const cases[] = {
        {2, "hablo, hablas, habla, hablamos, habláis, hablan"},
        {3, "hablaba, hablabas, hablaba, hablábamos, hablabais, hablaban"},
        {4, "hablaré, hablarás, hablará, hablaremos, hablaréis, hablarán"},
        {5, "hablé, hablaste, habló, hablamos, hablasteis, hablaron"},
        {6, "hable, hables, hable, hablemos, habléis, hablen"},
        {7, "hablara, hablaras, hablara, habláramos, hablarais, hablaran"},
        {8, "hablase, hablases, hablase, hablásemos, hablaseis, hablasen"},
        {9, "hablare, hablares, hablare, habláremos, hablareis, hablaren"},
        {10, "hablaría, hablarías, hablaría, hablaríamos, hablaríais, hablarían"},
        {11, "-, habla, hable, hablemos, hablad, hablen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tense("hablar", c.tense), c.forms) << c.tense;
    EXPECT_EQ(Form("hablar", 12, 1), "hablado");
    EXPECT_EQ(Form("hablar", 13, 1), "hablando");
    // Tenses 12 and 13 have one person: any person asked gives it.
    EXPECT_EQ(Form("hablar", 12, 4), "hablado");
    // Tense 1 is the infinitive: the verb itself comes back, whatever person is asked.
    EXPECT_EQ(Form("hablar", 1, 3), "hablar");
}

TEST_F(SpanishConjugatorTest, StemChanges) {
    struct Case {
        const char* verb;
        int tense;
        int person;
        const char* form;
    } const cases[] = {
        // o → ue in the stressed persons only.
        {"contar", 2, 1, "cuento"},
        {"contar", 2, 4, "contamos"},
        {"contar", 6, 6, "cuenten"},
        {"contar", 11, 2, "cuenta"},
        {"contar", 11, 4, "contemos"},
        // c → qu before e and é.
        {"buscar", 5, 1, "busqué"},
        {"buscar", 5, 2, "buscaste"},
        {"buscar", 6, 4, "busquemos"},
        // The accent of code 32 in the stressed persons; the imperative's nosotros and
        // vosotros keep the stress on the ending.
        {"enviar", 2, 1, "envío"},
        {"enviar", 2, 4, "enviamos"},
        {"enviar", 2, 5, "enviáis"},
        {"enviar", 6, 3, "envíe"},
        {"enviar", 6, 4, "enviemos"},
        {"enviar", 11, 1, "-"},
        {"enviar", 11, 2, "envía"},
        {"enviar", 11, 3, "envíe"},
        {"enviar", 11, 4, "enviemos"},
        {"enviar", 11, 5, "enviad"},
        {"enviar", 11, 6, "envíen"},
        {"actuar", 2, 3, "actúa"},
        {"criar", 5, 3, "crio"},
        {"criar", 2, 1, "crío"},
        // dormir: ue when stressed, u in the gerund and the unstressed persons.
        {"dormir", 2, 1, "duermo"},
        {"dormir", 2, 4, "dormimos"},
        {"dormir", 5, 3, "durmió"},
        {"dormir", 5, 1, "dormí"},
        {"dormir", 6, 4, "durmamos"},
        {"dormir", 7, 1, "durmiera"},
        {"dormir", 11, 2, "duerme"},
        {"dormir", 11, 4, "durmamos"},
        {"dormir", 11, 5, "dormid"},
        {"dormir", 13, 1, "durmiendo"},
        // e → i (code 7) and e → ie / e → i (codes 1 and 35).
        {"pedir", 2, 1, "pido"},
        {"pedir", 2, 4, "pedimos"},
        {"pedir", 13, 1, "pidiendo"},
        {"sentir", 2, 1, "siento"},
        {"sentir", 5, 3, "sintió"},
        {"sentir", 6, 4, "sintamos"},
        {"sentir", 11, 3, "sienta"},
        // Spelling before the ending.
        {"conocer", 2, 1, "conozco"},
        {"conocer", 2, 2, "conoces"},
        {"empezar", 6, 1, "empiece"},
        {"empezar", 5, 1, "empecé"},
        {"averiguar", 5, 1, "averigüé"},
        {"averiguar", 6, 1, "averigüe"},
        {"averiguar", 2, 1, "averiguo"},
        {"enraizar", 2, 1, "enraízo"},
        {"enraizar", 6, 1, "enraíce"},
        {"enraizar", 5, 1, "enraicé"},
        // A stem without a vowel is left as it is by the vowel codes.
        {"vrtar", 2, 1, "vrto"},
        {"vrtar", 11, 2, "vrta"},
    };
    // The message names the verb and the cell, so a failing case can be found among the many cases
    // above.
    for (const Case& c : cases)
        EXPECT_EQ(Form(c.verb, c.tense, c.person), c.form)
            << c.verb << " " << c.tense << "/" << c.person;
}

TEST_F(SpanishConjugatorTest, WholeVerbModels) {
    EXPECT_EQ(Tense("ser", 2), "soy, eres, es, somos, sois, son");
    EXPECT_EQ(Tense("ser", 5), "fui, fuiste, fue, fuimos, fuisteis, fueron");
    EXPECT_EQ(Tense("ser", 11), "-, sé, sea, seamos, sed, sean");
    EXPECT_EQ(Form("ser", 12, 1), "sido");
    EXPECT_EQ(Form("ser", 13, 1), "siendo");
    EXPECT_EQ(Tense("tener", 5), "tuve, tuviste, tuvo, tuvimos, tuvisteis, tuvieron");
    EXPECT_EQ(Form("ir", 11, 4), "vamos, vayamos");
    EXPECT_EQ(Form("haber", 2, 3), "ha, hay");
    // After a prefix a one-syllable form is stressed and takes the accent.
    EXPECT_EQ(Tense("contener", 11), "-, contén, contenga, contengamos, contened, contengan");
    EXPECT_EQ(Tense("contener", 2),
              "contengo, contienes, contiene, contenemos, contenéis, contienen");
    EXPECT_EQ(Tense("prever", 2), "preveo, prevés, prevé, prevemos, prevéis, prevén");
    EXPECT_EQ(Tense("prever", 5), "preví, previste, previó, previmos, previsteis, previeron");
    EXPECT_EQ(Form("sobresalir", 11, 2), "sobresal");
    EXPECT_EQ(Form("tener", 11, 2), "ten");
}

// Model 3's ending is "ar", which has two letters. "x" has only one, so no stem can be cut and the
// form is "". With "ar" the stem is empty and only the ending "o" remains.
TEST_F(SpanishConjugatorTest, VerbShorterThanTheModelEndingGivesNothing) {
    // "x" on model 3 (-ar): no stem can be cut; "ar" leaves an empty stem.
    EXPECT_EQ(Form("x", 2, 1), "");
    EXPECT_EQ(Form("ar", 2, 1), "o");
}

TEST_F(SpanishConjugatorTest, RecordWithoutModelGivesEmptyForms) {
    ASSERT_EQ(conjugator.SetVerb("sinmodelo"), kConjOk);
    // The output starts as "x", so each check below also shows that Conjugate clears what was
    // there before.
    OutputText out("x");
    for (int tense = 2; tense <= 13; ++tense) {
        EXPECT_EQ(conjugator.Conjugate(tense, 1, out), kConjOk);
        EXPECT_EQ(out.View(), "") << tense;
    }
    // Without a model, only tense 1 still gives something, since it needs no model.
    EXPECT_EQ(conjugator.Conjugate(1, 1, out), kConjOk);
    EXPECT_EQ(out.View(), "sinmodelo");
    // OtherForms still writes both labels, each with an empty tab-indented line under it.
    conjugator.OtherForms(kSpanish, out);
    EXPECT_EQ(out.View(), "Participio\n\t\nGerundio\n\t\n");
}

TEST_F(SpanishConjugatorTest, UnknownVerbAndTensesOutsideTheTable) {
    OutputText out("x");
    // After an unknown verb, Conjugate and ConjugateFromModel both report kConjNoVerb instead of
    // using a previously set verb. Conjugate also empties the output.
    EXPECT_EQ(conjugator.SetVerb("cantar"), kConjNoVerb);
    EXPECT_EQ(conjugator.Conjugate(2, 1, out), kConjNoVerb);
    EXPECT_EQ(out.View(), "");
    EXPECT_EQ(conjugator.ConjugateFromModel(2, 1, out), kConjNoVerb);

    ASSERT_EQ(conjugator.SetVerb("hablar"), kConjOk);
    // A tense outside 1–13 or a person outside 1–6 is not an error. The result is kConjOk with an
    // empty output. This holds for tense 2 with person 0 or person 7, and for negative tenses.
    for (auto [tense, person] : {std::pair{0, 1}, {14, 1}, {2, 0}, {2, 7}, {-1, 1}}) {
        out.Assign("x");
        EXPECT_EQ(conjugator.Conjugate(tense, person, out), kConjOk);
        EXPECT_EQ(out.View(), "") << tense << "/" << person;
    }
}

TEST_F(SpanishConjugatorTest, LabelsAndPersons) {
    SpanishConjugator& c = conjugator;
    OutputText out;
    EXPECT_EQ(c.TenseCount(), 11);
    EXPECT_TRUE(c.HasLabelsIn(kEnglish));
    EXPECT_TRUE(c.HasLabelsIn(kSpanish));
    // Labels exist only in English and Spanish. Asking for French yields "" below, as do tenses 0
    // and 14.
    EXPECT_FALSE(c.HasLabelsIn(kFrench));

    struct Case {
        LanguageCode language;
        int tense;
        const char* label;
    } const labels[] = {
        {kSpanish, 1, "Infinitivo"},
        {kSpanish, 5, "Pretérito perfecto simple"},
        {kSpanish, 8, "Imperfecto de subjuntivo II"},
        {kSpanish, 10, "Presente de condicional"},
        {kSpanish, 13, "Gerundio"},
        {kEnglish, 5, "Preterite"},
        {kEnglish, 8, "Imperfect Subjunctive2"},
        {kEnglish, 12, "Past Participle"},
        {kFrench, 2, ""},
        {kSpanish, 0, ""},
        {kSpanish, 14, ""},
    };
    for (const Case& l : labels) {
        out.Assign("x");
        // TenseName overwrites the preset "x" even when it has no label to give.
        c.TenseName(l.language, l.tense, out);
        EXPECT_EQ(InternalToUtf8(out.View()), l.label) << l.language << " " << l.tense;
    }

    EXPECT_EQ(c.PersonCount(2), 6);
    EXPECT_EQ(c.PersonCount(11), 6);
    // Participle and gerund have one person each, which is why Form earlier returned "hablado" for
    // person 4.
    EXPECT_EQ(c.PersonCount(12), 1);
    EXPECT_EQ(c.PersonCount(13), 1);
    c.PersonLabel(2, 3, out);
    EXPECT_EQ(InternalToUtf8(out.View()), "él, ella, Vd");
    c.PersonLabel(11, 2, out);
    EXPECT_EQ(InternalToUtf8(out.View()), "(tú)");
    c.PersonLabel(11, 6, out);
    EXPECT_EQ(InternalToUtf8(out.View()), "(ellos, ellas, Vdes)");
    // The single person of tense 12 has no label, so the output is emptied.
    c.PersonLabel(12, 1, out);
    EXPECT_EQ(out.View(), "");
    // A person outside 1-6 leaves the output as it was.
    out.Assign("x");
    // Here PersonLabel leaves "x" in place, unlike TenseName, which clears its output in every
    // case.
    c.PersonLabel(2, 7, out);
    EXPECT_EQ(out.View(), "x");

    c.DataFileName(out);
    EXPECT_EQ(out.View(), "ESDATA.OVT");

    // OtherForms reads the current verb, so a verb must be set first. Each form is written as its
    // label, a newline, then a tab and the form.
    ASSERT_EQ(c.SetVerb("hablar"), kConjOk);
    c.OtherForms(kSpanish, out);
    EXPECT_EQ(out.View(), "Participio\n\thablado\nGerundio\n\thablando\n");
    c.OtherForms(kEnglish, out);
    EXPECT_EQ(out.View(), "Past Participle\n\thablado\nGerund\n\thablando\n");
}

TEST(SpanishTables, FindModelTakesTheFirstRowAndStopsAtTheEnd) {
    SpanishConjugator c;
    std::string_view ending;
    int code1 = -1, code2 = -1, code3 = -1;
    // FindModel takes the first table row for model 60 and writes its ending and three codes into
    // the reference arguments.
    c.FindModel(60, ending, code1, code2, code3);
    EXPECT_EQ(ending, "ir");
    EXPECT_EQ(code1, 3);
    EXPECT_EQ(code2, 36);
    EXPECT_EQ(code3, 0);
    c.FindModel(41, ending, code1, code2, code3);
    EXPECT_EQ(ending, "tener");
    EXPECT_EQ(code1, 0);
    // 76 and 87 sit between models that exist, while 0 and 255 lie at the edges of the byte range.
    // Each of them gives an empty ending and codes that add up to zero.
    for (int missing : {0, 76, 87, 255}) {
        c.FindModel(missing, ending, code1, code2, code3);
        EXPECT_EQ(ending, "") << missing;
        EXPECT_EQ(code1 + code2 + code3, 0) << missing;
    }
}

TEST(SpanishTables, AccentMarksTheFivePlainVowels) {
    SpanishConjugator c;
    const std::pair<const char*, const char*> pairs[] = {
        {"a", "á"}, {"e", "é"}, {"i", "í"}, {"o", "ó"}, {"u", "ú"}, {"y", "y"}, {"á", "á"},
    };
    // Only in[0] is passed, so each letter must take a single byte in the internal encoding. "y"
    // and the already accented "á" come back unchanged.
    for (const auto& [plain, accented] : pairs) {
        const std::string in = Utf8ToInternal(plain);
        // The cast to unsigned char keeps a byte above 127 from being passed as a negative value
        // where char is signed.
        const char out = static_cast<char>(c.Accent(static_cast<unsigned char>(in[0])));
        EXPECT_EQ(InternalToUtf8(std::string(1, out)), accented) << plain;
    }
}

} // namespace
} // namespace ov
