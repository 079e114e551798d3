// How the generator reads Portuguese forms against a Brazilian source, which models it
// offers a verb, and what it writes for a few verbs end to end.

#include "tools/conjugation/pt/PortuguesePlugin.h"

#include "conjugation/DataFile.h"
#include "tools/conjugation/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ov::conjgen {
namespace {

TEST(PortuguesePlugin, SameFormReadsOursAsBrazilReadsIt) {
    PortuguesePlugin plugin;
    struct Case {
        const char* ours;
        const char* source;
        bool same;
    } cases[] = {
        {"falo", "falo", true},
        {"-", "-", true},
        {"falámos, -amos (Br)", "falamos", true}, // the Brazilian variant
        {"falámos, -amos (Br)", "falámos", false},
        {"enxaguo, -águo (Br)", "enxáguo", true},
        {"dêmos, -emos (Br)", "demos", true},
        {"diz, -ize (Br)", "dize", true},
        {"diz, -ize (Br)", "diz", false},
        {"abolo (vulg. in Br.)", "-", true}, // colloquial only: no standard form
        {"abolo (vulg. in Br.)", "abolo", false},
        {"frigido, frito", "frito, frigido", true}, // alternatives as sets
        {"frigido, frito", "frigido", false},
        {"falo", "-", false},
        {"", "-", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plugin.SameForm(c.ours, c.source), c.same) << c.ours << " / " << c.source;
}

TEST(PortuguesePlugin, AcceptableWhenTheSourceListsMore) {
    PortuguesePlugin plugin;
    const Candidate model1{PortugueseRecord(1), "model 1"};
    struct Case {
        const char* ours;
        const char* source;
        bool acceptable;
    } cases[] = {
        {"aceitado", "aceitado, aceito", true}, // the source's second participle
        {"aceitado", "aceito", false},
        {"frigido, frito", "frigido", false}, // ours lists more
        {"", "aceitado, aceito", false},      // no form at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(plugin.AcceptableForm(model1, {14, 1, c.source}, c.ours), c.acceptable)
            << c.ours << " / " << c.source;
}

std::vector<int> Models(const PortuguesePlugin& plugin, const char* verb) {
    std::vector<int> models;
    for (const Candidate& c : plugin.Candidates({verb, {}}))
        models.push_back(static_cast<unsigned char>(c.record[1]));
    return models;
}

bool Offers(const std::vector<int>& models, int model) {
    return std::find(models.begin(), models.end(), model) != models.end();
}

TEST(PortuguesePlugin, CandidatesInOrder) {
    PortuguesePlugin plugin;
    std::vector<int> models = Models(plugin, "falar");
    ASSERT_FALSE(models.empty());
    EXPECT_EQ(models.front(), 1);
    // Models with codes come after those without; two codes last.
    EXPECT_LT(std::find(models.begin(), models.end(), 10) - models.begin(),
              std::find(models.begin(), models.end(), 72) - models.begin());
    EXPECT_EQ(models.back(), 49);
    // A model whose ending is longer than the verb cannot give its stem.
    EXPECT_FALSE(Offers(Models(plugin, "ir"), 14));
    EXPECT_TRUE(Offers(Models(plugin, "ir"), 20));
    // The defective model with the colloquial abolo only where that form keeps the stem.
    EXPECT_TRUE(Offers(Models(plugin, "abolir"), 35));
    for (const char* verb : {"emergir", "ungir", "extorquir", "discernir", "competir"})
        EXPECT_FALSE(Offers(Models(plugin, verb), 35)) << verb;
    EXPECT_TRUE(Offers(Models(plugin, "emergir"), 71));
    EXPECT_FALSE(Offers(Models(plugin, "despir"), 71)); // conjugated in full
}

// A verb of the source with the cells the generator compares.
Paradigm Verb(std::string infinitive, std::vector<ParadigmCell> cells) {
    return {std::move(infinitive), std::move(cells)};
}

TEST(PortuguesePlugin, GeneratesFromABrazilianSource) {
    const std::vector<Paradigm> verbs = {
        Verb("falar", {{2, 1, "falo"}, {5, 4, "falamos"}, {14, 1, "falado"}}),
        Verb("dormir", {{2, 1, "durmo"}, {11, 4, "durmamos"}, {11, 5, "dormi"}}),
        Verb("aceitar", {{2, 1, "aceito"}, {14, 1, "aceitado, aceito"}}),
        Verb("despir", {{2, 1, "-"}, {2, 2, "despes"}, {7, 1, "-"}}),
        Verb("saudar", {{2, 1, "saúdo"}}), // no model has code 1
    };
    DataFileWriter out;
    GeneratorReport report = Generate(PortuguesePlugin(), verbs, out);
    EXPECT_EQ(report.written, 4u);
    ASSERT_EQ(report.byRule.size(), 2u);
    EXPECT_EQ(report.byRule[0].infinitive, "aceitar");
    EXPECT_EQ(report.byRule[1].infinitive, "despir");
    EXPECT_NE(report.byRule[1].label.find("model 72"), std::string::npos);
    ASSERT_EQ(report.unreproduced.size(), 1u);
    EXPECT_EQ(report.unreproduced[0].infinitive, "saudar");
    const auto& counts = report.perCandidate;
    EXPECT_NE(std::find(counts.begin(), counts.end(), std::pair<std::string, std::size_t>{"model 49", 1}),
              counts.end());
}

TEST(PortuguesePlugin, BrazilianReading) {
    EXPECT_EQ(BrazilianReading("ouço"), (std::vector<std::vector<std::string>>{{"ouço"}}));
    EXPECT_EQ(BrazilianReading("x (vulg. in Br.)"),
              (std::vector<std::vector<std::string>>{{"-"}}));
    const auto reading = BrazilianReading("dêmos, -emos (Br)");
    ASSERT_EQ(reading.size(), 1u);
    EXPECT_NE(std::find(reading[0].begin(), reading[0].end(), "demos"), reading[0].end());
    EXPECT_EQ(std::find(reading[0].begin(), reading[0].end(), "dêmos"), reading[0].end());
}

} // namespace
} // namespace ov::conjgen
