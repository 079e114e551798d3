// The English data: the record the generator's plug-in reads off a source's forms, and
// what `orvanda conjugate --lang en` prints from a data file.

#include "../cli/RunCli.h"
#include "../engine/Fixture.h"
#include "conjugation/DataFile.h"
#include "tools/conjugation/Generator.h"
#include "tools/conjugation/en/EnglishPlugin.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ov::conjgen {
namespace {

// The source lines of a verb as the source script writes them (tenses 2, 3, 4 and 7).
std::string Source(const std::string& verb, const std::string& third, const std::string& preterite,
                   const std::string& participle, const std::string& ing) {
    // Writes seven tab-separated lines (verb, tense, person, form) for tenses 2, 3, 4 and 7. The
    // compound forms carry "have", "has", "am" and "is" as the source writes them.
    return verb + "\t2\t1\t" + verb + "\n" + verb + "\t2\t2\t" + third + "\n" + verb + "\t3\t1\t" +
           preterite + "\n" + verb + "\t4\t1\thave " + participle + "\n" + verb + "\t4\t2\thas " +
           participle + "\n" + verb + "\t7\t1\tam " + ing + "\n" + verb + "\t7\t2\tis " + ing +
           "\n";
}

// Parses the source text. On failure the test records the parser's error and gets an empty vector,
// so the caller's size ASSERT stops it.
std::vector<Paradigm> Read(const std::string& text) {
    std::istringstream in(text);
    std::string error;
    auto verbs = ReadParadigms(in, &error);
    EXPECT_TRUE(verbs) << error;
    return verbs ? *verbs : std::vector<Paradigm>{};
}

// Every verb yields exactly two candidates. The first is the record spelled by markers and text
// fields, and its label lists the tags written. The second is a modal candidate whose label starts
// with "modal: 219".
TEST(EnglishPlugin, RecordTakesTheFirstMarkerThatSpellsEachForm) {
    struct Case {
        std::string source;
        const char* label; // the record's tags
        std::string record;
    } const cases[] = {
        {Source("walk", "walks", "walked", "walked", "walking"), "200 204 210", "\xC8\xCC\xD2"},
        {Source("stop", "stops", "stopped", "stopped", "stopping"), "200 205 211", "\xC8\xCD\xD3"},
        {Source("carry", "carries", "carried", "carried", "carrying"), "201 207 210",
         "\xC9\xCF\xD2"},
        {Source("pay", "pays", "paid", "paid", "paying"), "200 208 210", "\xC8\xD0\xD2"},
        {Source("panic", "panics", "panicked", "panicked", "panicking"), "200 209 213",
         "\xC8\xD1\xD5"},
        {Source("quiz", "quizzes", "quizzed", "quizzed", "quizzing"), "203 205 211",
         "\xCB\xCD\xD3"},
        {Source("go", "goes", "went", "gone", "going"), "202 214 215 210",
         "\xCA\xD6went\xD7gone\xD2"},
        {Source("die", "dies", "died", "died", "dying"), "200 206 216",
         "\xC8\xCE\xD8"
         "dying"},
        {Source("be", "is", "was", "been", "being"), "218 215 210",
         "\xDA\xD7"
         "been\xD2"},
        {Source("have", "has", "had", "had", "having"), "218 212", "\xDA\xD4"},
    };
    // A single plug-in instance is reused for every case.
    const EnglishPlugin plugin;
    for (const Case& c : cases) {
        const std::vector<Paradigm> verbs = Read(c.source);
        ASSERT_EQ(verbs.size(), 1u);
        const std::vector<Candidate> candidates = plugin.Candidates(verbs[0]);
        ASSERT_EQ(candidates.size(), 2u);
        EXPECT_EQ(candidates[0].label, c.label) << verbs[0].infinitive;
        EXPECT_EQ(candidates[0].record, c.record) << verbs[0].infinitive;
        EXPECT_EQ(candidates[1].label.rfind("modal: 219", 0), 0u);
    }
}

// Four source verbs are read but only three are written. No record reproduces "odd", whose third
// person "had" no marker spells, so it is reported. The report groups verbs under their record
// labels, as two-space-indented lines ending in a tab and a count.
TEST(EnglishPlugin, GeneratorWritesModalsAsModalsAndReportsWhatNoRecordGives) {
    const std::vector<Paradigm> verbs =
        Read(Source("walk", "walks", "walked", "walked", "walking") +
             "can\t2\t1\tcan\ncan\t2\t2\tcan\ncan\t3\t1\tcould\n"
             "must\t2\t1\tmust\nmust\t2\t2\tmust\nmust\t3\t1\tmust\n"
             // "had" as a third person: no marker spells it.
             "odd\t2\t1\todd\nodd\t2\t2\thad\n");
    DataFileWriter out;
    const GeneratorReport report = Generate(EnglishPlugin(), verbs, out);
    EXPECT_EQ(report.sourceVerbs, 4u);
    EXPECT_EQ(report.written, 3u);
    ASSERT_EQ(report.unreproduced.size(), 1u);
    EXPECT_EQ(report.unreproduced[0].infinitive, "odd");

    std::ostringstream text;
    WriteReport(report, text);
    // "can" differs in the past and gets 217 beside 219. "must" keeps the verb as its past, so it
    // gets 219 alone.
    for (const char* line : {"  200 204 210\t1", "  modal: 219 217\t1", "  modal: 219\t1"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line << "\n" << text.str();
}

// The data file is written as english.ovt in a temporary folder and read back by the CLI. "to be"
// finds the record stored as "be".
TEST(EnglishConjugateCommand, PrintsBeFromTheDataFile) {
    test::TempDir dir;
    DataFileWriter file;
    RecordBuilder be;
    be.Add(218);
    be.Add(215, "been");
    be.Add(210);
    ASSERT_TRUE(file.Add("be", be.Bytes()));
    ASSERT_TRUE(file.Save(dir.File("english.ovt")));

    test::Result r =
        test::RunCli({"conjugate", "--dir", dir.Path(), "--lang", "en", "--tense", "3", "to be"});
    EXPECT_EQ(r.code, 0) << r.err;
    // Exit code 0, then the tense label, then one "person<TAB>form" line for each of be's five
    // persons.
    EXPECT_EQ(r.out, "Preterit\nI\twas\nYou\twere\nHe/She/It\twas\nWe\twere\nThey\twere\n");

    r = test::RunCli({"conjugate", "--dir", dir.Path(), "--lang", "en", "--list-tenses", "be"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("4\tPresent perfect\n5\tPluperfect\n"), std::string::npos) << r.out;

    // A verb missing from the file gives exit code 1 and an error message naming English.
    r = test::RunCli({"conjugate", "--dir", dir.Path(), "--lang", "en", "walk"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("English"), std::string::npos) << r.err;
}

} // namespace
} // namespace ov::conjgen
