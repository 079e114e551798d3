// The Italian conjugator: models and their stem changes, the record's overrides, labels
// and the other-forms pane, on small data files built by the writer.

#include "conjugation/it/ItalianConjugator.h"
#include "../cli/RunCli.h"
#include "../engine/Fixture.h"
#include "conjugation/ConjugatorFactory.h"
#include "conjugation/DataFile.h"
#include "conjugation/MacRoman.h"
#include "conjugation/it/ItalianTables.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace ov {
namespace {

using Fields = std::map<int, std::string>; // tag → data (UTF-8)

// A record: field 200 with the model, then the given fields in tag order.
std::string Record(int model, const Fields& fields = {}) {
    // Builds record bytes. A model of 0 writes no field 200 at all, which the missing-model test
    // relies on. Any other model goes out as a single byte, so it must fit in one char.
    RecordBuilder record;
    if (model) {
        EXPECT_TRUE(record.Add(200, std::string(1, static_cast<char>(model))));
    }
    // std::map iterates in ascending key order, so fields are added sorted by tag whatever order
    // the initializer lists them in. Their data is converted from UTF-8 to the internal encoding.
    for (const auto& [tag, data] : fields)
        EXPECT_TRUE(record.Add(static_cast<unsigned char>(tag), Utf8ToInternal(data)));
    return record.Bytes();
}

// A conjugator holding a one-entry file, the verb selected.
class Italian {
public:
    // The result of LoadImage is not checked here. A bad file shows up through selected, which
    // keeps SetVerb's status so a test can assert kConjOk.
    Italian(const std::string& verb, const std::string& record) {
        DataFileWriter writer;
        EXPECT_TRUE(writer.Add(Utf8ToInternal(verb), record));
        const std::string bytes = writer.Bytes();
        c.LoadImage({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
        selected = c.SetVerb(Utf8ToInternal(verb));
    }
    // Conjugate's status is ignored. On failure the form comes back empty, as the missing-verb
    // test shows.
    std::string Form(int tense, int person) const {
        OutputText out;
        c.Conjugate(tense, person, out);
        return InternalToUtf8(out.View());
    }
    // The six persons of a tense joined with " | ".
    std::string Tense(int tense) const {
        std::string forms;
        for (int p = 1; p <= 6; ++p)
            forms += (p > 1 ? " | " : "") + Form(tense, p);
        return forms;
    }
    // Writes the participles, the gerund and any auxiliary, labelled in the given language.
    std::string Other(LanguageCode labels) const {
        OutputText out;
        c.OtherForms(labels, out);
        return InternalToUtf8(out.View());
    }

    ItalianConjugator c;
    // Stays kConjNoVerb until the constructor stores SetVerb's result.
    int selected = kConjNoVerb;
};

struct FormCase {
    const char* verb;
    int model;
    int tense;
    int person;
    const char* form;
};

TEST(ItalianConjugator, ModelsAndTheirStemChanges) {
    // Each record holds only field 200, so every form comes from the model's endings and
    // stem-change codes applied to the verb's stem.
    const FormCase cases[] = {
        // Model 1: a stem's final i is not doubled by the ending's.
        {"mangiare", 1, 2, 2, "mangi"},
        {"mangiare", 1, 2, 1, "mangio"},
        {"mangiare", 1, 6, 4, "mangiamo"},
        {"mangiare", 1, 9, 3, "mangi"},
        {"studiare", 1, 6, 6, "studino"},
        // After c and g the i goes before e too; after other letters it stays.
        {"mangiare", 1, 4, 1, "mangerò"},
        {"lasciare", 1, 8, 6, "lascerebbero"},
        {"studiare", 1, 4, 1, "studierò"},
        {"sbagliare", 1, 8, 1, "sbaglierei"},
        // Only a final i: a stem whose last vowel is an inner i keeps it.
        {"arrivare", 1, 2, 2, "arrivi"},
        {"arrivare", 1, 2, 4, "arriviamo"},
        {"arrivare", 1, 6, 1, "arrivi"},
        {"arrivare", 1, 9, 6, "arrivino"},
        {"arrivare", 1, 4, 1, "arriverò"},
        {"parlare", 1, 5, 3, "parlò"},
        // Model 75 keeps the stressed i; model 77 writes the h.
        {"inviare", 75, 2, 2, "invii"},
        {"inviare", 75, 6, 4, "inviamo"},
        {"giocare", 77, 4, 4, "giocheremo"},
        {"pagare", 77, 6, 1, "paghi"},
        // Code 1: u becomes e where the stem is stressed.
        {"uscire", 27, 2, 1, "esco"},
        {"uscire", 27, 2, 4, "usciamo"},
        {"uscire", 27, 9, 2, "esci"},
        {"riuscire", 27, 6, 6, "riescano"},
        // Code 2: e becomes ie there.
        {"sedere", 73, 2, 3, "siede"},
        {"sedere", 73, 2, 5, "sedete"},
        {"possedere", 73, 9, 6, "possiedano"},
        // Alternatives as the tables write them.
        {"credere", 8, 5, 1, "credetti, -ei"},
        {"vedere", 14, 10, 1, "visto, -veduto"},
        // Compounds of a whole-verb model keep their prefix as the stem.
        {"ottenere", 16, 2, 2, "ottieni"},
        {"risapere", 78, 2, 3, "risà"},
        {"condurre", 24, 10, 1, "condotto"},
        // The imperative has no first person.
        {"mangiare", 1, 9, 1, "-"},
        {"potere", 7, 9, 2, "-"},
        // Tense 1 is the verb itself; a tense the conjugator does not know is empty.
        {"mangiare", 1, 1, 3, "mangiare"},
        {"mangiare", 1, 13, 1, ""},
        {"mangiare", 1, 2, 7, ""},
        // A verb shorter than its model's ending has no stem.
        {"dare", 12, 2, 1, ""},
    };
    // A fresh one-entry conjugator per case, so no selection or output carries over between cases.
    for (const FormCase& fc : cases) {
        Italian it(fc.verb, Record(fc.model));
        ASSERT_EQ(it.selected, kConjOk) << fc.verb;
        EXPECT_EQ(it.Form(fc.tense, fc.person), fc.form)
            << fc.verb << " model " << fc.model << " tense " << fc.tense << " person " << fc.person;
    }
}

TEST(ItalianConjugator, AuxiliariesAndAndare) {
    struct TenseCase {
        const char* verb;
        int model;
        int tense;
        const char* forms;
    };
    const TenseCase cases[] = {
        {"essere", 12, 2, "sono | sei | è | siamo | siete | sono"},
        {"essere", 12, 3, "ero | eri | era | eravamo | eravate | erano"},
        {"essere", 12, 4, "sarò | sarai | sarà | saremo | sarete | saranno"},
        {"essere", 12, 5, "fui | fosti | fu | fummo | foste | furono"},
        {"essere", 12, 6, "sia | sia | sia | siamo | siate | siano"},
        {"essere", 12, 7, "fossi | fossi | fosse | fossimo | foste | fossero"},
        {"essere", 12, 8, "sarei | saresti | sarebbe | saremmo | sareste | sarebbero"},
        {"essere", 12, 9, "- | sii | sia | siamo | siate | siano"},
        {"avere", 23, 2, "ho | hai | ha | abbiamo | avete | hanno"},
        {"avere", 23, 4, "avrò | avrai | avrà | avremo | avrete | avranno"},
        {"avere", 23, 5, "ebbi | avesti | ebbe | avemmo | aveste | ebbero"},
        {"avere", 23, 6, "abbia | abbia | abbia | abbiamo | abbiate | abbiano"},
        {"avere", 23, 9, "- | abbi | abbia | abbiamo | abbiate | abbiano"},
        {"andare", 2, 2, "vado | vai | va | andiamo | andate | vanno"},
        {"andare", 2, 4, "andrò | andrai | andrà | andremo | andrete | andranno"},
        {"andare", 2, 6, "vada | vada | vada | andiamo | andiate | vadano"},
        {"andare", 2, 9, "- | va', -vai | vada | andiamo | andate | vadano"},
    };
    // Each case compares all six persons of one tense.
    for (const TenseCase& tc : cases) {
        Italian it(tc.verb, Record(tc.model));
        EXPECT_EQ(it.Tense(tc.tense), tc.forms) << tc.verb << " tense " << tc.tense;
    }
    // Without field 207 the other-forms pane has no auxiliary line.
    EXPECT_EQ(Italian("essere", Record(12)).Other(kItalian),
              "Participio passato\n\tstato\nParticipio presente\n\tente\nGerundio\n\tessendo\n");
    // Tense 10 is the past participle and tense 12 the gerund, each in person 1.
    EXPECT_EQ(Italian("avere", Record(23)).Form(10, 1), "avuto");
    EXPECT_EQ(Italian("andare", Record(2)).Form(12, 1), "andando");
}

TEST(ItalianConjugator, RecordOverridesPassatoRemotoAndPastParticiple) {
    // prendere: the model of credere with its own passato remoto and participle.
    Italian prendere("prendere",
                     Record(8, {{201, "presi"}, {203, "prese"}, {206, "presero"}, {208, "preso"}}));
    EXPECT_EQ(prendere.Tense(5), "presi | prendesti | prese | prendemmo | prendeste | presero");
    EXPECT_EQ(prendere.Form(10, 1), "preso");
    // The overrides leave the present tense to the model.
    EXPECT_EQ(prendere.Form(2, 1), "prendo");

    // Without field 208 the participle is the model's.
    EXPECT_EQ(Italian("credere", Record(8)).Form(10, 1), "creduto");

    // Field 203 without 201: person 3 from the record, person 1 from the model.
    Italian only3("credere", Record(8, {{203, "crebbe"}}));
    EXPECT_EQ(only3.Form(5, 3), "crebbe");
    EXPECT_EQ(only3.Form(5, 1), "credetti, -ei");

    // A field present but empty is still the form; the model is not consulted.
    Italian empty("credere", Record(8, {{208, ""}}));
    EXPECT_EQ(empty.Form(10, 1), "");
    // The overrides belong to their tense only.
    EXPECT_EQ(prendere.Form(7, 1), "prendessi");
}

TEST(ItalianConjugator, OtherFormsAndTheAuxiliary) {
    Italian without("credere", Record(8));
    EXPECT_EQ(without.Other(kItalian), "Participio passato\n\tcreduto\n"
                                       "Participio presente\n\tcredente\n"
                                       "Gerundio\n\tcredendo\n");

    // Field 207 adds an "aux: " line with its data after the three forms.
    Italian with("cadere", Record(15, {{207, "essere"}}));
    EXPECT_EQ(with.Other(kItalian), "Participio passato\n\tcaduto\n"
                                    "Participio presente\n\tcadente\n"
                                    "Gerundio\n\tcadendo\n"
                                    "aux: essere\n");
    EXPECT_EQ(with.Other(kEnglish), "Past Participle\n\tcaduto\n"
                                    "Present Participle\n\tcadente\n"
                                    "Gerund\n\tcadendo\n"
                                    "aux: essere\n");
    // Another label language has no labels, nor "aux: ".
    EXPECT_EQ(with.Other(kFrench), "\n\tcaduto\n\n\tcadente\n\n\tcadendo\nessere\n");

    // AuxLabel replaces the output's contents on each call. Languages without labels give an empty
    // label.
    OutputText out;
    with.c.AuxLabel(kItalian, out);
    EXPECT_EQ(out.View(), "aux: ");
    with.c.AuxLabel(kGerman, out);
    EXPECT_EQ(out.View(), "");
}

TEST(ItalianConjugator, LabelsAndPersons) {
    ItalianConjugator c;
    OutputText out;
    const std::array<const char*, 12> english = {"Infinitive",
                                                 "Present",
                                                 "Imperfect",
                                                 "Future",
                                                 "Preterite",
                                                 "Present Subjunctive",
                                                 "Imperfect Subjunctive",
                                                 "Conditional",
                                                 "Imperative",
                                                 "Past Participle",
                                                 "Present Participle",
                                                 "Gerund"};
    const std::array<const char*, 12> italian = {"Infinito",
                                                 "Presente",
                                                 "Imperfetto",
                                                 "Futuro",
                                                 "Passato remoto",
                                                 "Congiuntivo Presente",
                                                 "Congiuntivo Imperfetto",
                                                 "Condizionale",
                                                 "Imperativo",
                                                 "Participio passato",
                                                 "Participio presente",
                                                 "Gerundio"};
    // Tenses 1 to 12 are named in English and Italian only; Spanish gets an empty name for every
    // one.
    for (int t = 1; t <= 12; ++t) {
        c.TenseName(kEnglish, t, out);
        EXPECT_EQ(out.View(), english[t - 1]);
        c.TenseName(kItalian, t, out);
        EXPECT_EQ(out.View(), italian[t - 1]);
        c.TenseName(kSpanish, t, out);
        EXPECT_EQ(out.View(), "");
    }
    // Out-of-range tenses, negative included, give an empty name rather than an error.
    for (int t : {0, 13, -1}) {
        c.TenseName(kItalian, t, out);
        EXPECT_EQ(out.View(), "") << t;
    }
    EXPECT_TRUE(c.HasLabelsIn(kEnglish));
    EXPECT_TRUE(c.HasLabelsIn(kItalian));
    EXPECT_FALSE(c.HasLabelsIn(kFrench));
    // TenseCount is 9 although names exist for 12; tenses 10 to 12 take a single person each.
    EXPECT_EQ(c.TenseCount(), 9);

    EXPECT_EQ(c.PersonCount(2), 6);
    EXPECT_EQ(c.PersonCount(9), 6);
    for (int t : {10, 11, 12})
        EXPECT_EQ(c.PersonCount(t), 1);
    // Imperative person labels are wrapped in parentheses, first person included.
    c.PersonLabel(2, 3, out);
    EXPECT_EQ(out.View(), "lui, lei");
    c.PersonLabel(9, 6, out);
    EXPECT_EQ(out.View(), "(loro)");
    c.PersonLabel(9, 1, out);
    EXPECT_EQ(out.View(), "(io)");
    // The participles have an empty person label, which is why the command prints "\tstato". A
    // person past 6 is also empty.
    c.PersonLabel(10, 1, out);
    EXPECT_EQ(out.View(), "");
    c.PersonLabel(2, 7, out);
    EXPECT_EQ(out.View(), "");

    c.DataFileName(out);
    EXPECT_EQ(out.View(), "ITDATA.OVT");
    // Accent gives a byte for a and u, and returns a letter such as x unchanged.
    EXPECT_EQ(c.Accent('a'), 0x87);
    EXPECT_EQ(c.Accent('u'), 0x9C);
    EXPECT_EQ(c.Accent('x'), 'x');
}

TEST(ItalianConjugator, MissingVerbModelOrField) {
    // No verb selected.
    ItalianConjugator none;
    // The output starts as "x", so the test shows that Conjugate clears it even when it fails.
    OutputText out("x");
    EXPECT_EQ(none.Conjugate(2, 1, out), kConjNoVerb);
    EXPECT_EQ(out.View(), "");
    EXPECT_EQ(none.ConjugateFromModel(2, 1, out), kConjNoVerb);

    // A verb the file does not hold.
    Italian it("mangiare", Record(1));
    // A failed SetVerb drops the earlier selection, so the next Conjugate fails too.
    EXPECT_EQ(it.c.SetVerb("parlare"), kConjNoVerb);
    EXPECT_EQ(it.c.Conjugate(2, 1, out), kConjNoVerb);

    // A record without field 200, or with a model the table does not have: empty forms,
    // no error.
    for (const std::string& record : {Record(0, {{207, "avere"}}), Record(99)}) {
        Italian bare("mangiare", record);
        EXPECT_EQ(bare.c.Conjugate(2, 1, out), kConjOk);
        EXPECT_EQ(out.View(), "");
        EXPECT_EQ(bare.Form(1, 1), "mangiare");
    }
}

TEST(ItalianTables, ShapeAndTellingRows) {
    const auto& endings = italian::Endings();
    // Both tables end with an extra row whose model is 0: 3468 ending rows plus one, and 68 models
    // plus one.
    EXPECT_EQ(endings.kRows, 3468u + 1);
    EXPECT_EQ(endings.rows.back().model, 0);
    EXPECT_EQ(italian::Models().size(), 68u + 1);
    EXPECT_EQ(italian::Models().back().model, 0);

    // Model 1's endings for tenses 2 to 12. The imperative's first person is an empty ending, and
    // the last three tenses have one person each.
    const std::vector<std::vector<const char*>> model1 = {
        {"o", "i", "a", "iamo", "ate", "ano"},
        {"avo", "avi", "ava", "avamo", "avate", "avano"},
        {"erò", "erai", "erà", "eremo", "erete", "eranno"},
        {"ai", "asti", "ò", "ammo", "aste", "arono"},
        {"i", "i", "i", "iamo", "iate", "ino"},
        {"assi", "assi", "asse", "assimo", "aste", "assero"},
        {"erei", "eresti", "erebbe", "eremmo", "ereste", "erebbero"},
        {"", "a", "i", "iamo", "ate", "ino"},
        {"ato"},
        {"ante"},
        {"ando"},
    };
    for (int t = 2; t <= 12; ++t) {
        const auto& forms = model1[static_cast<std::size_t>(t - 2)];
        for (std::size_t p = 0; p < forms.size(); ++p) {
            // Find looks up a row by model, tense and person. A missing row stops the test before
            // it is dereferenced.
            const EndingRow* row = endings.Find(1, t, static_cast<int>(p + 1));
            ASSERT_NE(row, nullptr) << t << " " << p + 1;
            EXPECT_EQ(InternalToUtf8(row->ending), forms[p]) << t << " " << p + 1;
        }
    }

    ItalianConjugator c;
    std::string_view ending;
    int codes[3];
    // FindModel fills the model's infinitive ending and its three stem-change codes. Model 73's
    // first code is 2, the e to ie change seen with sedere.
    c.FindModel(73, ending, codes[0], codes[1], codes[2]);
    EXPECT_EQ(ending, "ere");
    EXPECT_EQ(codes[0], 2);
    c.FindModel(1, ending, codes[0], codes[1], codes[2]);
    EXPECT_EQ(codes[0], 3);
    // An unknown model leaves an empty ending and all three codes set to zero.
    c.FindModel(99, ending, codes[0], codes[1], codes[2]);
    EXPECT_EQ(ending, "");
    EXPECT_EQ(codes[0] + codes[1] + codes[2], 0);
}

TEST(ItalianConjugator, FromTheFactoryAndTheCommandLine) {
    // The factory builds an ItalianConjugator for kItalian.
    std::unique_ptr<Conjugator> c = CreateConjugator(kItalian);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<ItalianConjugator*>(c.get()), nullptr);

    test::TempDir dir;
    DataFileWriter writer;
    writer.Add("avere", Record(23));
    writer.Add("essere", Record(12));
    ASSERT_TRUE(writer.Save(dir.File("italian.ovt")));

    // --all may follow the verb. The nine finite tenses each end with a blank line, and the
    // participles and gerund follow without one.
    test::Result r =
        test::RunCli({"conjugate", "--dir", dir.Path(), "--lang", "it", "essere", "--all"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Presente\nio\tsono\ntu\tsei\nlui, lei\tè\nnoi\tsiamo\nvoi\tsiete\n"
                     "loro\tsono\n\n"
                     "Imperfetto\nio\tero\ntu\teri\nlui, lei\tera\nnoi\teravamo\nvoi\teravate\n"
                     "loro\terano\n\n"
                     "Futuro\nio\tsarò\ntu\tsarai\nlui, lei\tsarà\nnoi\tsaremo\nvoi\tsarete\n"
                     "loro\tsaranno\n\n"
                     "Passato remoto\nio\tfui\ntu\tfosti\nlui, lei\tfu\nnoi\tfummo\n"
                     "voi\tfoste\nloro\tfurono\n\n"
                     "Congiuntivo Presente\nio\tsia\ntu\tsia\nlui, lei\tsia\nnoi\tsiamo\n"
                     "voi\tsiate\nloro\tsiano\n\n"
                     "Congiuntivo Imperfetto\nio\tfossi\ntu\tfossi\nlui, lei\tfosse\n"
                     "noi\tfossimo\nvoi\tfoste\nloro\tfossero\n\n"
                     "Condizionale\nio\tsarei\ntu\tsaresti\nlui, lei\tsarebbe\n"
                     "noi\tsaremmo\nvoi\tsareste\nloro\tsarebbero\n\n"
                     "Imperativo\n(io)\t-\n(tu)\tsii\n(lui, lei)\tsia\n(noi)\tsiamo\n"
                     "(voi)\tsiate\n(loro)\tsiano\n\n"
                     "Participio passato\n\tstato\nParticipio presente\n\tente\n"
                     "Gerundio\n\tessendo\n");

    // --labels en changes the tense names only; person labels stay Italian. --tense 5 limits the
    // output to the passato remoto, compared up to the first blank line.
    r = test::RunCli({"conjugate", "--dir", dir.Path(), "--lang", "it", "--labels", "en", "--tense",
                      "5", "avere"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find("\n\n")),
              "Preterite\nio\tebbi\ntu\tavesti\nlui, lei\tebbe\nnoi\tavemmo\nvoi\taveste\n"
              "loro\tebbero");

    // A verb missing from the file makes the command exit with 1 and name it on stderr.
    r = test::RunCli({"conjugate", "--dir", dir.Path(), "--lang", "it", "parlare"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("no Italian verb 'parlare'"), std::string::npos) << r.err;
}

} // namespace
} // namespace ov
