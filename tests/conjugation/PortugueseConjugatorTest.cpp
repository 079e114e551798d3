// The Portuguese conjugator: the tables' telling rows and worked examples, the stem-change
// codes (with the imperative that code 5 used to get wrong), the Brazilian variants and
// their legend, the labels, and records it cannot use.

#include "conjugation/pt/PortugueseConjugator.h"
#include "PortugueseFixture.h"
#include "conjugation/ConjugatorFactory.h"
#include "conjugation/pt/PortugueseTables.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

class Portuguese : public ::testing::Test {
public:
    void SetUp() override { image_ = test::PortugueseData(test::PortugueseSample()).Bytes(); }

    void Load(Conjugator& c) {
        ASSERT_EQ(
            c.LoadImage({reinterpret_cast<const unsigned char*>(image_.data()), image_.size()}),
            kConjOk);
    }

    // The form as the window shows it, in UTF-8; "<n>" when SetVerb or Conjugate answers n.
    std::string Form(std::string_view verb, int tense, int person) {
        PortugueseConjugator c;
        Load(c);
        if (int r = c.SetVerb(Utf8ToInternal(verb)); r != kConjOk)
            return "<" + std::to_string(r) + ">";
        OutputText out;
        if (int r = c.Conjugate(tense, person, out); r != kConjOk)
            return "<" + std::to_string(r) + ">";
        return InternalToUtf8(out.View());
    }

    // The six persons of a tense, joined with " / ".
    std::string Tense(std::string_view verb, int tense) {
        std::string all;
        for (int person = 1; person <= 6; ++person)
            all += (person > 1 ? " / " : "") + Form(verb, tense, person);
        return all;
    }

    std::string Other(std::string_view verb, LanguageCode labels) {
        PortugueseConjugator c;
        Load(c);
        EXPECT_EQ(c.SetVerb(Utf8ToInternal(verb)), kConjOk) << verb;
        OutputText out;
        c.OtherForms(labels, out);
        return InternalToUtf8(out.View());
    }

private:
    std::string image_;
};

struct TenseCase {
    const char* verb;
    int tense;
    const char* forms; // the six persons, " / " between them
};

void ExpectTenses(Portuguese& p, std::initializer_list<TenseCase> cases) {
    for (const TenseCase& c : cases)
        EXPECT_EQ(p.Tense(c.verb, c.tense), c.forms) << c.verb << " tense " << c.tense;
}

TEST_F(Portuguese, TellingRowsOfModelOne) {
    ExpectTenses(*this, {
        {"falar", 2, "falo / falas / fala / falamos / falais / falam"},
        {"falar", 3, "falava / falavas / falava / falávamos / faláveis / falavam"},
        {"falar", 4, "falarei / falarás / falará / falaremos / falareis / falarão"},
        {"falar", 5, "falei / falaste / falou / falámos, -amos (Br) / falastes / falaram"},
        {"falar", 6, "falara / falaras / falara / faláramos / faláreis / falaram"},
        {"falar", 7, "fale / fales / fale / falemos / faleis / falem"},
        {"falar", 8, "falasse / falasses / falasse / falássemos / falásseis / falassem"},
        {"falar", 9, "falar / falares / falar / falarmos / falardes / falarem"},
        {"falar", 10, "falaria / falarias / falaria / falaríamos / falaríeis / falariam"},
        {"falar", 11, "- / fala / fale / falemos / falai / falem"},
        {"falar", 12, "falar / falares / falar / falarmos / falardes / falarem"},
    });
    EXPECT_EQ(Form("falar", 13, 1), "falando");
    EXPECT_EQ(Form("falar", 14, 1), "falado");
    EXPECT_EQ(Form("falar", 1, 1), "falar"); // the verb as selected, no table
}

TEST_F(Portuguese, IrregularVerbs) {
    ExpectTenses(*this, {
        {"ser", 2, "sou / és / é / somos / sois / são"},
        {"ser", 5, "fui / foste / foi / fomos / fostes / foram"},
        {"ser", 11, "- / sê / seja / sejamos / sede / sejam"},
        {"estar", 2, "estou / estás / está / estamos / estais / estão"},
        {"estar", 5, "estive / estiveste / esteve / estivemos / estivestes / estiveram"},
        {"estar", 7, "esteja / estejas / esteja / estejamos / estejais / estejam"},
        {"ter", 2, "tenho / tens / tem / temos / tendes / têm"},
        {"ter", 3, "tinha / tinhas / tinha / tínhamos / tínheis / tinham"},
        {"conter", 2, "contenho / conténs / contém / contemos / contendes / contêm"},
        {"ir", 2, "vou / vais / vai / vamos / ides / vão"},
        {"ir", 7, "vá / vás / vá / vamos / vades / vão"},
        {"ir", 11, "- / vai / vá / vamos / ide / vão"},
        {"pôr", 2, "ponho / pões / põe / pomos / pondes / põem"},
        {"pôr", 5, "pus / puseste / pôs / pusemos / pusestes / puseram"},
        {"pôr", 12, "pôr / pores / pôr / pormos / pordes / porem"},
        {"compor", 12, "compor / compores / compor / compormos / compordes / comporem"},
        {"compor", 11, "- / compõe / componha / componhamos / componde / componham"},
        {"dar", 7, "dê / dês / dê / dêmos, -emos (Br) / deis / deem"},
        {"fazer", 5, "fiz / fizeste / fez / fizemos / fizestes / fizeram"},
        {"satisfazer", 4,
         "satisfarei / satisfarás / satisfará / satisfaremos / satisfareis / satisfarão"},
    });
    EXPECT_EQ(Form("ser", 13, 1), "sendo");
    EXPECT_EQ(Form("ser", 14, 1), "sido");
    EXPECT_EQ(Form("pôr", 14, 1), "posto");
    EXPECT_EQ(Form("descobrir", 14, 1), "descoberto");
    EXPECT_EQ(Form("escrever", 14, 1), "escrito");
}

TEST_F(Portuguese, SpellingChangesInTheEndings) {
    ExpectTenses(*this, {
        {"ficar", 5, "fiquei / ficaste / ficou / ficámos, -amos (Br) / ficastes / ficaram"},
        {"começar", 7, "comece / comeces / comece / comecemos / comeceis / comecem"},
        {"chegar", 11, "- / chega / chegue / cheguemos / chegai / cheguem"},
        {"passear", 2, "passeio / passeias / passeia / passeamos / passeais / passeiam"},
        {"odiar", 7, "odeie / odeies / odeie / odiemos / odieis / odeiem"},
    });
    EXPECT_EQ(Form("traduzir", 2, 3), "traduz"); // an empty ending leaves the bare stem
}

TEST_F(Portuguese, StemChanges) {
    ExpectTenses(*this, {
        // Code 2, the worked example: the last e becomes i in eu of the present, in the
        // whole present subjunctive and in the imperative persons taken from it.
        {"sentir", 2, "sinto / sentes / sente / sentimos / sentis / sentem"},
        {"sentir", 7, "sinta / sintas / sinta / sintamos / sintais / sintam"},
        {"sentir", 11, "- / sente / sinta / sintamos / senti / sintam"},
        {"preferir", 2, "prefiro / preferes / prefere / preferimos / preferis / preferem"},
        // Code 5 in the imperative takes the subjunctive's persons, as code 2 does: not
        // durme, durmi and dormamos.
        {"dormir", 2, "durmo / dormes / dorme / dormimos / dormis / dormem"},
        {"dormir", 7, "durma / durmas / durma / durmamos / durmais / durmam"},
        {"dormir", 11, "- / dorme / durma / durmamos / dormi / durmam"},
        {"engolir", 11, "- / engole / engula / engulamos / engoli / engulam"},
        // Code 6: the last u becomes o in tu, ele and eles of the present and tu of the
        // imperative.
        {"subir", 2, "subo / sobes / sobe / subimos / subis / sobem"},
        {"subir", 11, "- / sobe / suba / subamos / subi / subam"},
        {"consumir", 2, "consumo / consomes / consome / consumimos / consumis / consomem"},
        // Codes 2 and 3: the g becomes j before a and o, whatever the tense.
        {"convergir", 2, "convirjo / converges / converge / convergimos / convergis / convergem"},
        {"convergir", 7, "convirja / convirjas / convirja / convirjamos / convirjais / convirjam"},
        {"convergir", 11, "- / converge / convirja / convirjamos / convergi / convirjam"},
        {"convergir", 5, "convergi / convergiste / convergiu / convergimos / convergistes / "
                         "convergiram"},
    });
}

TEST_F(Portuguese, CodesNoModelUses) {
    // Codes 1 and 4 stand in no row of the model table; their rules hold all the same.
    PortugueseConjugator c;
    struct Case {
        int code;
        int tense;
        int person;
        const char* stem;
        const char* ending;
        const char* changed;
    } cases[] = {
        {1, 2, 1, "saud", "o", "saúd"},     {1, 7, 6, "enraiz", "em", "enraíz"},
        {1, 11, 2, "saud", "a", "saúd"},    {1, 2, 4, "saud", "amos", "saud"},
        {1, 11, 5, "saud", "ai", "saud"},   {1, 2, 1, "str", "o", "str"}, // no vowel
        {4, 2, 2, "agred", "es", "agrid"},  {4, 11, 6, "agred", "am", "agrid"},
        {4, 11, 5, "agred", "i", "agred"},  {4, 5, 1, "agred", "i", "agred"},
        {3, 2, 1, "urg", "o", "urj"},       {3, 5, 1, "urg", "i", "urg"},
        {3, 7, 4, "ag", "amos", "ag"},      // a stem of two letters keeps its g
        {9, 2, 1, "sent", "o", "sent"},     // an unknown code changes nothing
    };
    for (const Case& k : cases) {
        OutputText stem(Utf8ToInternal(k.stem));
        c.StemChange(k.code, k.tense, k.person, stem, k.ending);
        EXPECT_EQ(InternalToUtf8(stem.View()), k.changed)
            << "code " << k.code << " tense " << k.tense << " person " << k.person;
    }
}

TEST_F(Portuguese, BrazilianAndColloquialVariantsAsStored) {
    struct Case {
        const char* verb;
        int tense;
        int person;
        const char* form;
    } cases[] = {
        {"falar", 5, 4, "falámos, -amos (Br)"},
        {"dar", 11, 4, "dêmos, -emos (Br)"},
        {"enxaguar", 2, 1, "enxaguo, -águo (Br)"},
        {"enxaguar", 2, 4, "enxaguamos"},
        {"dizer", 11, 2, "diz, -ize (Br)"},
        {"traduzir", 11, 2, "traduz, -uze (Br)"},
        {"abolir", 2, 1, "abolo (vulg. in Br.)"},
        {"abolir", 2, 2, "aboles"},
        {"abolir", 7, 1, "-"},
        {"emergir", 2, 1, "-"}, // no colloquial emirjo: its stem would change
        {"emergir", 11, 2, "emerge"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Form(c.verb, c.tense, c.person), c.form) << c.verb;
}

TEST_F(Portuguese, EveryModelsImperativeFirstPersonIsMissing) {
    for (const PortugueseModel& model : PortugueseModels()) {
        if (model.model == 0) break;
        const EndingRow* row = PortugueseEndings().Find(model.model, 11, 1);
        ASSERT_NE(row, nullptr) << int{model.model};
        EXPECT_EQ(row->ending, "-") << int{model.model};
    }
    EXPECT_EQ(Form("ser", 11, 1), "-");
}

TEST_F(Portuguese, OtherFormsEndWithTheLegend) {
    EXPECT_EQ(Other("falar", kPortuguese),
              "Particípio passado\n\tfalado\nGerúndio\n\tfalando\n\nBr = brasileiro\n");
    EXPECT_EQ(Other("ser", kEnglish),
              "Past Participle\n\tsido\nGerund\n\tsendo\n\nBr = brasileiro\n");
    // Another label language has no labels, the legend all the same.
    EXPECT_EQ(Other("ser", kFrench), "\n\tsido\n\n\tsendo\n\nBr = brasileiro\n");
}

TEST_F(Portuguese, RecordsItCannotUse) {
    // No field 200; a model without rows (the verb "ab" names 53, whose ending is longer
    // than the verb): empty forms, no error, and the legend still closes the pane.
    for (const char* verb : {"sansmodelo", "ab"}) {
        for (int tense = 2; tense <= 14; ++tense)
            EXPECT_EQ(Form(verb, tense, 1), "") << verb << " " << tense;
        EXPECT_EQ(Form(verb, 1, 1), verb);
    }
    EXPECT_EQ(Other("sansmodelo", kPortuguese),
              "Particípio passado\n\t\nGerúndio\n\t\n\nBr = brasileiro\n");
    EXPECT_EQ(Form("falarr", 2, 1), "<-4>");
    EXPECT_EQ(Form("falar", 15, 1), "");
    EXPECT_EQ(Form("falar", 2, 7), "");
    PortugueseConjugator none; // no verb selected
    OutputText out;
    EXPECT_EQ(none.Conjugate(2, 1, out), kConjNoVerb);
    EXPECT_EQ(none.ConjugateFromModel(2, 1, out), kConjNoVerb);
}

TEST(PortugueseLabels, TensesAndPersons) {
    PortugueseConjugator c;
    EXPECT_EQ(c.TenseCount(), 12);
    EXPECT_TRUE(c.HasLabelsIn(kEnglish));
    EXPECT_TRUE(c.HasLabelsIn(kPortuguese));
    EXPECT_FALSE(c.HasLabelsIn(kSpanish));
    struct Case {
        int tense;
        const char* english;
        const char* portuguese;
    } cases[] = {
        {1, "Infinitive", "Infinitivo"}, // the English word among the Portuguese labels
        {2, "Present", "Presente"},
        {5, "Preterite", "Pretérito perfeito"},
        {6, "Pluperfect I", "Pret. mais-que-perfeito"},
        {8, "Imperfect Subjunctive", "Pret. imp. do subjuntivo"},
        {10, "Conditional", "Futuro do pretérito"},
        {12, "P.P. Infinitive", "Infinitivo pessoal"},
        {13, "Gerund", "Gerúndio"},
        {14, "Past Participle", "Particípio passado"},
        {0, "", ""},
        {15, "", ""},
    };
    OutputText out;
    for (const Case& k : cases) {
        c.TenseName(kEnglish, k.tense, out);
        EXPECT_EQ(InternalToUtf8(out.View()), k.english) << k.tense;
        c.TenseName(kPortuguese, k.tense, out);
        EXPECT_EQ(InternalToUtf8(out.View()), k.portuguese) << k.tense;
        c.TenseName(kItalian, k.tense, out);
        EXPECT_EQ(out.View(), "") << k.tense;
    }
    // Twelve is a six-person tense with its button; gerund and participle have one person.
    EXPECT_EQ(c.PersonCount(12), 6);
    EXPECT_EQ(c.PersonCount(13), 1);
    EXPECT_EQ(c.PersonCount(14), 1);
    c.PersonLabel(2, 4, out);
    EXPECT_EQ(InternalToUtf8(out.View()), "nós");
    c.PersonLabel(11, 6, out);
    EXPECT_EQ(InternalToUtf8(out.View()), "(eles)");
    c.PersonLabel(14, 1, out);
    EXPECT_EQ(out.View(), "");
    out.Assign("kept");
    c.PersonLabel(2, 7, out);
    EXPECT_EQ(out.View(), "kept");
}

TEST(PortugueseFactory, LanguageSix) {
    std::unique_ptr<Conjugator> c = CreateConjugator(kPortuguese);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->TenseCount(), 12);
    EXPECT_EQ(ConjugationFileName(kPortuguese), "portuguese.ovt");
    OutputText name;
    c->DataFileName(name);
    EXPECT_EQ(name.View(), "PODATA.OVT");
}

} // namespace
} // namespace ov
