// The Spanish data: the generator's plug-in (which model a source's verb gets) and what
// `orvanda conjugate --lang es` prints from a data file.

#include "../cli/RunCli.h"
#include "../engine/Fixture.h"
#include "conjugation/DataFile.h"
#include "tools/conjugation/Generator.h"
#include "tools/conjugation/es/SpanishPlugin.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace ov::conjgen {
namespace {

std::vector<Paradigm> Read(const std::string& text) {
    std::istringstream in(text);
    std::string error;
    auto verbs = ReadParadigms(in, &error);
    EXPECT_TRUE(verbs) << error;
    return verbs ? *verbs : std::vector<Paradigm>{};
}

TEST(SpanishPlugin, SameFormAcceptsOneOfOurAlternatives) {
    const SpanishPlugin plugin;
    struct Case {
        const char* ours;
        const char* source;
        bool same;
    } const cases[] = {
        {"hablo", "hablo", true},
        {"ha, hay", "hay", true},
        {"ha, hay", "ha", true},
        {"vamos, vayamos", "vayamos", true},
        {"ha, hay", "ha, hay", true},
        {"hablo", "habló", false},
        {"ha, hay", "h", false},
        {"ha, hay", "ha,", false},
        {"", "-", false},
        {"-", "-", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plugin.SameForm(c.ours, c.source), c.same) << c.ours << " / " << c.source;
}

TEST(SpanishPlugin, CandidatesFitTheInfinitiveFewerCodesFirst) {
    const SpanishPlugin plugin;
    auto labels = [&](const char* verb) {
        std::vector<std::string> out;
        for (const Candidate& c : plugin.Candidates({verb, {}}))
            out.push_back(c.label);
        return out;
    };
    const auto tener = labels("contener");
    // -er models and tener's own; no -ar or -ir model.
    EXPECT_NE(std::find(tener.begin(), tener.end(), "model 41"), tener.end());
    EXPECT_NE(std::find(tener.begin(), tener.end(), "model 23"), tener.end());
    EXPECT_EQ(std::find(tener.begin(), tener.end(), "model 3"), tener.end());
    EXPECT_EQ(std::find(tener.begin(), tener.end(), "model 48"), tener.end());
    // The regular model comes before the models whose codes change the stem.
    const auto contar = labels("contar");
    ASSERT_FALSE(contar.empty());
    EXPECT_EQ(contar.front(), "model 3");
    EXPECT_LT(std::find(contar.begin(), contar.end(), "model 3"),
              std::find(contar.begin(), contar.end(), "model 1"));
}

// A regular verb is written with the regular model, not with one whose code happens to
// change nothing in it; a verb that the source gets wrong is left out with its cells.
TEST(SpanishPlugin, GeneratorKeepsTheModelThatReproducesTheSource) {
    const std::vector<Paradigm> verbs = Read("hablar\t2\t1\thablo\n"
                                             "hablar\t5\t1\thablé\n"
                                             "contar\t2\t1\tcuento\n"
                                             "contar\t2\t4\tcontamos\n"
                                             "enviar\t11\t4\tenviemos\n"
                                             "enviar\t2\t1\tenvío\n"
                                             "haber\t2\t3\thay\n"
                                             "pensar\t2\t1\tpienso\n"
                                             "pensar\t2\t4\tpensamo\n");
    DataFileWriter out;
    const GeneratorReport report = Generate(SpanishPlugin(), verbs, out);
    EXPECT_EQ(report.sourceVerbs, 5u);
    EXPECT_EQ(report.written, 4u);
    ASSERT_EQ(report.unreproduced.size(), 1u);
    EXPECT_EQ(report.unreproduced[0].infinitive, "pensar");
    EXPECT_EQ(report.unreproduced[0].label, "model 2");

    std::ostringstream text;
    WriteReport(report, text);
    for (const char* line : {"  model 3\t1", "  model 1\t1", "  model 13\t1", "  model 26\t1"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line << "\n" << text.str();
}

// A source that conjugates a stem-changing verb by its regular rule marks its forms with
// the changes they lack: the verb gets the first model that makes exactly those changes
// and differs from the source nowhere else, the source's form being ours with the change
// undone. Anything else leaves the verb out.
TEST(SpanishPlugin, GeneratorAddsTheStemChangeTheSourceLacks) {
    // The forms the regular rule gives pensar, each marked "lacks" unless unmarked names it.
    auto pensar = [](const char* lacks, std::map<std::string, std::string> changed = {},
                     const std::string& unmarked = "") {
        std::map<std::string, std::string> forms = {
            {"2\t1", "penso"}, {"2\t4", "pensamos"}, {"5\t1", "pensé"},  {"5\t3", "pensó"},
            {"6\t1", "pense"}, {"6\t4", "pensemos"}, {"11\t2", "pensa"}, {"11\t4", "pensemos"}};
        for (const auto& [cell, form] : changed)
            forms[cell] = form;
        std::string text;
        for (const auto& [cell, form] : forms)
            text += "pensar\t" + cell + "\t" + form +
                    (cell == unmarked ? "" : std::string("\tlacks ") + lacks) + "\n";
        return text;
    };
    struct Case {
        const char* what;
        std::string source;
        const char* model; // nullptr: left out
    } const cases[] = {
        {"the package-style forms: e → ie added", pensar("e>ie"), "model 2"},
        {"a cell the code does not touch differs", pensar("e>ie", {{"5\t1", "pensí"}}), nullptr},
        {"the change undone is not the source's form", pensar("e>ie", {{"2\t1", "panso"}}),
         nullptr},
        {"a form the source lists itself counts as it stands", pensar("e>ie", {}, "2\t1"), nullptr},
        // Model 1's o → ue changes nothing in pensar: its forms would be the wrong ones.
        {"a change the verb cannot take", pensar("o>ue"), nullptr},
        // Models 47 (e → i) and 62 (e → ie) come first but make one change of the two.
        {"both changes of sentir",
         "sentir\t2\t1\tsento\tlacks e>ie e>i\n"
         "sentir\t2\t4\tsentimos\tlacks e>ie e>i\n"
         "sentir\t5\t3\tsentió\tlacks e>ie e>i\n"
         "sentir\t6\t4\tsentamos\tlacks e>ie e>i\n",
         "model 54"},
        // dormir's o → ue is there already (the source's o → ue rule), its o → u is not.
        {"one change made, one lacked",
         "dormir\t2\t1\tduermo\tlacks o>ue o>u\n"
         "dormir\t5\t3\tdormió\tlacks o>ue o>u\n"
         "dormir\t5\t4\tdormimos\tlacks o>ue o>u\n",
         "model 60"},
        {"the accent of enviar",
         "enviar\t2\t1\tenvio\tlacks accent\n"
         "enviar\t2\t4\tenviamos\tlacks accent\n"
         "enviar\t5\t1\tenvié\tlacks accent\n",
         "model 13"},
    };
    for (const Case& c : cases) {
        DataFileWriter out;
        const GeneratorReport report = Generate(SpanishPlugin(), Read(c.source), out);
        if (c.model) {
            EXPECT_EQ(report.written, 1u) << c.what;
            ASSERT_EQ(report.lackingChange.size(), 1u) << c.what;
            EXPECT_EQ(report.lackingChange[0].label, c.model) << c.what;
            EXPECT_FALSE(report.lackingChange[0].differences.empty()) << c.what;
        } else {
            EXPECT_EQ(report.written, 0u) << c.what;
            EXPECT_EQ(report.unreproduced.size(), 1u) << c.what;
        }
    }

    // The report lists the cells the change explains.
    DataFileWriter out;
    std::ostringstream text;
    WriteReport(Generate(SpanishPlugin(), Read(pensar("e>ie")), out), text);
    EXPECT_NE(text.str().find("1 with changes the source lacks"), std::string::npos) << text.str();
    for (const char* line : {"  pensar: written as model 2, 3 cells differ\n",
                             "    tense 2 person 1: ours \"pienso\", source \"penso\"\n"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line << text.str();
}

TEST(SpanishConjugateCommand, PrintsTheTenseFromTheDataFile) {
    test::TempDir dir;
    DataFileWriter file;
    for (const auto& [verb, model] : {std::pair{"tener", 41}, {"enviar", 13}}) {
        RecordBuilder record;
        record.Add(200, std::string(1, static_cast<char>(model)));
        ASSERT_TRUE(file.Add(verb, record.Bytes()));
    }
    ASSERT_TRUE(file.Save(dir.File("spanish.ovt")));

    test::Result r =
        test::RunCli({"conjugate", "--dir", dir.Path(), "--lang", "es", "--tense", "5", "tener"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Pretérito perfecto simple\n"
                     "yo\ttuve\n"
                     "tú\ttuviste\n"
                     "él, ella, Vd\ttuvo\n"
                     "nosotros\ttuvimos\n"
                     "vosotros\ttuvisteis\n"
                     "ellos, ellas, Vdes\ttuvieron\n"
                     "\n"
                     "Participio\n"
                     "\ttenido\n"
                     "Gerundio\n"
                     "\tteniendo\n");

    r = test::RunCli({"conjugate", "--dir", dir.Path(), "--lang", "es", "--tense", "11", "--labels",
                      "en", "enviar"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(
        r.out.find("Imperative\n(yo)\t-\n(tú)\tenvía\n(él, ella, Vd)\tenvíe\n"
                   "(nosotros)\tenviemos\n(vosotros)\tenviad\n(ellos, ellas, Vdes)\tenvíen\n"),
        std::string::npos)
        << r.out;

    r = test::RunCli({"conjugate", "--dir", dir.Path(), "--lang", "es", "pensar"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Spanish"), std::string::npos) << r.err;
}

} // namespace
} // namespace ov::conjgen
