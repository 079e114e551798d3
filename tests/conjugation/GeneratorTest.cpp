// The data generator's core: the neutral paradigm file, the choice of a record for each
// verb, and its report.

#include "tools/conjugation/Generator.h"
#include "RecordConjugator.h"
#include "conjugation/DataFile.h"
#include "tools/conjugation/Paradigm.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ov::conjgen {
namespace {

// Parler's two lines are split by aller's, yet they end up in one verb with its cells in line
// order, so the three verbs come out as parler, aller, pensar.
TEST(Paradigms, ReadGroupsLinesByVerbInFirstAppearanceOrder) {
    // Aller's line ends in CR LF and its form is still read as "vais", so the CR does not stay in
    // the last field; the comment line and the blank line add no verb.
    std::istringstream in("# comment\n"
                          "parler\t2\t1\tparle\n"
                          "aller\t2\t1\tvais\r\n"
                          "\n"
                          "parler\t9\t1\tparle, -e\n"
                          "pensar\t2\t1\tpenso\tlacks e>ie e>i\n");
    std::string error;
    auto verbs = ReadParadigms(in, &error);
    ASSERT_TRUE(verbs) << error;
    ASSERT_EQ(verbs->size(), 3u);
    EXPECT_EQ((*verbs)[0].infinitive, "parler");
    ASSERT_EQ((*verbs)[0].cells.size(), 2u);
    EXPECT_EQ((*verbs)[0].cells[1].form, "parle, -e");
    EXPECT_EQ((*verbs)[1].cells[0].form, "vais");

    std::ostringstream out;
    // WriteParadigm writes one tab-separated line per cell in cell order, the same shape
    // ReadParadigms takes.
    WriteParadigm(out, (*verbs)[0]);
    EXPECT_EQ(out.str(), "parler\t2\t1\tparle\nparler\t9\t1\tparle, -e\n");
    // The fifth field "lacks e>ie e>i" is read into a list of names split at spaces, without the
    // word "lacks" itself.
    const ParadigmCell& marked = (*verbs)[2].cells[0];
    EXPECT_EQ(marked.form, "penso");
    EXPECT_EQ(marked.lacks, (std::vector<std::string>{"e>ie", "e>i"}));
    out.str("");
    WriteParadigm(out, (*verbs)[2]);
    EXPECT_EQ(out.str(), "pensar\t2\t1\tpenso\tlacks e>ie e>i\n");
}

TEST(Paradigms, MalformedLinesAreErrorsWithTheirNumber) {
    const char* cases[] = {
        "parler\t2\tparle\n",                 // three fields
        "parler\tx\t1\tparle\n",              // not a number
        "parler\t2\t0\tparle\n",              // person 0
        "\t2\t1\tparle\n",                    // no infinitive
        "parler\t2\t1\ta\tb\n",               // five fields
        "parler\t2\t1\ta\tlacks\n",           // a fifth field without a change
        "parler\t2\t1\ta\tlacks e>ie \n",     // an empty name
        "parler\t2\t1\ta\tlacks x\ty\n",      // six fields
        "parler\t2\t1\ta\nparler\t2\t1\tb\n", // a cell twice
    };
    // Each text gets its own stream, so every case must fail by itself; the last shows that two
    // lines for one tense and person are refused even when their forms differ.
    for (const char* text : cases) {
        std::istringstream in(text);
        std::string error;
        EXPECT_FALSE(ReadParadigms(in, &error)) << text;
        // rfind from position 0 only looks at the very start, so this checks that the message
        // begins with "line ".
        EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    }
}

// Records of the test conjugator: field 200 + p is the ending of person p.
std::string Record(const std::vector<std::string>& endings) {
    // The loop index starts at 0, hence 201 + p: Record({"o", "as"}) holds "o" in field 201 for
    // person 1 and "as" in field 202 for person 2.
    RecordBuilder r;
    for (std::size_t p = 0; p < endings.size(); ++p)
        r.Add(static_cast<unsigned char>(201 + p), endings[p]);
    return r.Bytes();
}

class TestPlugin : public LanguagePlugin {
public:
    LanguageCode Language() const override { return kSpanish; }
    std::unique_ptr<Conjugator> NewConjugator() const override {
        return std::make_unique<test::RecordConjugator>();
    }
    // The same three records in the same order for every verb; they differ only in person 2's
    // ending.
    std::vector<Candidate> Candidates(const Paradigm&) const override {
        return {{Record({"o", "as"}), "model A"},
                {Record({"o", "es"}), "model B"},
                {Record({"o", "is"}), "model C"}};
    }
    // Alternatives compare in any order.
    bool SameForm(std::string_view ours, std::string_view source) const override {
        // Beyond equality, only two alternatives swapped are accepted: each side is split once, at
        // its first ", ", and the halves are compared crosswise, so "xas, xes" matches "xes, xas".
        if (ours == source) return true;
        std::size_t a = ours.find(", "), b = source.find(", ");
        return a != ours.npos && b != source.npos && ours.substr(0, a) == source.substr(b + 2) &&
               ours.substr(a + 2) == source.substr(0, b);
    }
    std::optional<Candidate> Unreproduced(const Paradigm& verb, const Candidate& closest,
                                          const std::vector<CellDifference>&) const override {
        // rfind from 0 tests for the prefix "ob"; any other verb stays unreproduced, while an "ob"
        // verb is written with the closest candidate's record under a new label.
        if (verb.infinitive.rfind("ob", 0) != 0) return std::nullopt;
        return Candidate{closest.record, closest.label + " (compound rule)"};
    }
};

Paradigm Verb(const std::string& infinitive, const std::string& p1, const std::string& p2) {
    return {infinitive, {{2, 1, infinitive + p1}, {2, 2, infinitive + p2}}};
}

TEST(Generator, WritesTheFirstRecordThatReproducesEveryForm) {
    std::vector<Paradigm> verbs = {
        Verb("am", "o", "as"),           // A
        Verb("com", "o", "es"),          // B (A differs in person 2)
        Verb("viv", "o", "is"),          // C
        Verb("fu", "i", "iste"),         // none: left out
        Verb("ob", "o", "xs"),           // none, but the plug-in's rule writes it
        Verb("am", "o", "as"),           // a second time: the first is kept
        Verb("na\xC3\xAF", "o", "as"),   // ï: written in the internal set
        Verb("\xE6\x97\xA5", "o", "as"), // not Windows-1252
    };
    // Built by hand with the forms "alto" and "altas", which model A reproduces; as the ninth verb
    // it makes sourceVerbs 9.
    verbs.push_back({"alt", {{2, 1, "alto"}, {2, 2, "altas"}}});
    DataFileWriter writer;
    TestPlugin plugin;
    GeneratorReport report = Generate(plugin, verbs, writer);

    EXPECT_EQ(report.language, "Spanish");
    EXPECT_EQ(report.sourceVerbs, verbs.size());
    // Written: am, com, viv, ob, naï and alt; left out: fu, the second am and the verb that
    // Windows-1252 cannot hold.
    EXPECT_EQ(report.written, 6u);
    EXPECT_EQ(writer.Count(), 6u);
    ASSERT_EQ(report.perCandidate.size(), 3u);
    // Model A counts am, naï and alt, so the ob verb written by rule is not among its 3.
    EXPECT_EQ(report.perCandidate[0], (std::pair<std::string, std::size_t>("model A", 3)));
    EXPECT_EQ(report.perCandidate[1].first, "model B");

    ASSERT_EQ(report.byRule.size(), 1u);
    EXPECT_EQ(report.byRule[0].infinitive, "ob");
    EXPECT_EQ(report.byRule[0].label, "model A (compound rule)");
    // For "ob" every candidate gets "obo" right and its person 2 form wrong; A, the first of these
    // ties, is taken as closest and its one differing cell is kept.
    ASSERT_EQ(report.byRule[0].differences.size(), 1u);

    ASSERT_EQ(report.unreproduced.size(), 3u);
    const VerbNote& fu = report.unreproduced[0];
    EXPECT_EQ(fu.infinitive, "fu");
    EXPECT_EQ(fu.label, "model A"); // every candidate differs in both cells: the first
    ASSERT_EQ(fu.differences.size(), 2u);
    EXPECT_EQ(fu.differences[0].ours, "fuo");
    EXPECT_EQ(fu.differences[0].source, "fui");
    EXPECT_EQ(report.unreproduced[1].reason, "the same key as an earlier verb");
    EXPECT_EQ(report.unreproduced[2].reason, "a character that the conjugation files cannot hold");

    // The file holds what the report says, in source order.
    test::RecordConjugator c;
    const std::string bytes = writer.Bytes();
    c.LoadImage({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
    OutputText form;
    ASSERT_EQ(c.SetVerb("com"), kConjOk);
    c.Conjugate(2, 2, form);
    EXPECT_EQ(form.View(), "comes");
    // The key for naï is looked up as the writer stored it, converted to the internal set rather
    // than in UTF-8.
    ASSERT_EQ(c.SetVerb("na\x95"), kConjOk);
    EXPECT_EQ(c.SetVerb("fu"), kConjNoVerb);

    std::ostringstream text;
    WriteReport(report, text);
    EXPECT_NE(text.str().find("Spanish: 9 verbs in the source, 6 written (1 of them by rule), 3 "
                              "left out."),
              std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find("tense 2 person 1: ours \"fuo\", source \"fui\""), std::string::npos);
}

TEST(Generator, ThePlugInDecidesWhatSameFormMeans) {
    std::vector<Paradigm> verbs = {{"x", {{2, 1, "xo"}, {2, 2, "xas"}}}};
    class Alternatives : public TestPlugin {
        std::vector<Candidate> Candidates(const Paradigm&) const override {
            return {{Record({"o", "as, xes"}), "with alternatives"}};
        }
    } plugin;
    verbs[0].cells[1].form = "xes, xas";
    DataFileWriter writer;
    // The derived plug-in keeps TestPlugin's SameForm, whose swap rule is what lets "xas, xes"
    // match the source's "xes, xas", so the verb is written.
    EXPECT_EQ(Generate(plugin, verbs, writer).written, 1u);
}

} // namespace
} // namespace ov::conjgen
