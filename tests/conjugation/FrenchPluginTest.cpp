// How the generator reads French forms: alternatives, replacement endings, spellings the
// source writes otherwise, and the order in which models are tried.

#include "tools/conjugation/fr/FrenchPlugin.h"

#include <gtest/gtest.h>

namespace ov::conjgen {
namespace {

TEST(FrenchPlugin, SameFormReadsAlternativesAsTheTablesWriteThem) {
    FrenchPlugin plugin;
    struct Case {
        const char* ours;
        const char* source;
        bool same;
    } cases[] = {
        {"parle", "parle", true},
        {"-", "-", true},
        {"-", "parle", false},
        {"paye, -aie", "paie, paye", true}, // any order
        {"balayerais, -aierais", "balaierais, balayerais", true},
        {"faillissant, -faillant", "faillant, faillissant", true},
        {"rassiérai, -eyerai, -oirai", "rassiérai, rasseyerai, rassoirai", true},
        {"paye, -aie", "paye", false}, // the source lacks a spelling
        {"paye", "paie, paye", false},
        {"faillit, faut", "faillit, faut", true},
        {"parle", "parles", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plugin.SameForm(c.ours, c.source), c.same) << c.ours;
}

TEST(FrenchPlugin, AcceptableSpellings) {
    FrenchPlugin plugin;
    const Candidate model10{FrenchRecord(10), "model 10"};
    const Candidate model48{FrenchRecord(48), "model 48"};
    struct Case {
        const Candidate* candidate;
        int tense;
        const char* ours;
        const char* source;
        bool acceptable;
    } cases[] = {
        // Fewer spellings than the source.
        {&model10, 4, "céderai", "céderai, cèderai", true},
        // The spelling of 1990 in the future and the conditional only.
        {&model10, 4, "hébéterai", "hébèterai", true},
        {&model10, 8, "hébéterais", "hébèterais", true},
        {&model10, 2, "hébéte", "hébète", false},
        // More spellings: only for the models that add them.
        {&model48, 9, "veuille, veux", "veuille", true},
        {&model10, 9, "veuille, veux", "veuille", false},
        // A form the source says does not exist.
        {&model10, 2, "cède", "-", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plugin.AcceptableForm(*c.candidate, {c.tense, 1, c.source}, c.ours), c.acceptable)
            << c.ours << " / " << c.source;
}

TEST(FrenchPlugin, CandidatesTryTheModelOfTheVerbsEndingFirst) {
    FrenchPlugin plugin;
    auto labels = [&](const char* verb) {
        std::vector<std::string> l;
        for (const Candidate& c : plugin.Candidates({verb, {}}))
            l.push_back(c.label);
        return l;
    };
    const std::vector<std::string> acheter = labels("acheter");
    ASSERT_GE(acheter.size(), 3u);
    EXPECT_EQ(acheter[0], "model 12");
    EXPECT_EQ(acheter[1], "model 6");
    EXPECT_EQ(labels("agréer")[0], "model 13");
    EXPECT_EQ(labels("étudier")[0], "model 15");
    const std::vector<std::string> finir = labels("finir");
    EXPECT_EQ(finir[0], "model 6");
    EXPECT_EQ(finir[1], "model 1");
    // Every model once: 116 numbers (142 has two rows).
    EXPECT_EQ(finir.size(), 116u);
    EXPECT_EQ(std::count(finir.begin(), finir.end(), "model 142"), 1);
}

TEST(FrenchPlugin, LigatureSpellingOfOe) {
    FrenchPlugin plugin;
    EXPECT_EQ(plugin.OtherSpellings({"manoeuvrer", {}}), std::vector<std::string>{"manœuvrer"});
    EXPECT_EQ(plugin.OtherSpellings({"désoeuvrer", {}}), std::vector<std::string>{"désœuvrer"});
    EXPECT_TRUE(plugin.OtherSpellings({"coexister", {}}).empty());
}

} // namespace
} // namespace ov::conjgen
