// orvanda lemma, and the hint that orvanda lookup prints before the entries.

#include "../engine/Fixture.h"
#include "RunCli.h"
#include "engine/FormIndexWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ov {
namespace {

// Tests the lemma command, which maps an inflected form back to its verb, and the hint that lookup
// prints before its entries. SetUp builds an en-fr dictionary module with lookalike headwords. It
// also writes an English form index in a separate conjugators folder, holding forms with tense and
// person numbers and their labels. lemma prints one "verb<TAB>tense label<TAB>person label" line
// per match, leaving the person column empty when that tense and person have no label. lookup
// takes its hint from the same index: an H line names the verb, S lines suggest headwords when
// nothing begins with the word, and E lines are entries. The last test deletes the conjugators
// folder to show that the verb hint depends on it.
class LemmaCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // Both folders must exist before the module and the index are saved into them.
        std::filesystem::create_directories(dir_.File("dictionaries"));
        std::filesystem::create_directories(Conjugators());
        // "hose" sits close to "house" so a misspelling yields two suggestions. "west" is near
        // "went" for the case with no conjugators folder.
        test::BuildModule(dir_.File("dictionaries/en-fr.ovd"), kEnglish, kFrench,
                          {"house [n.] = maison [n.f.]", "house [n.] = domicile [n.m.]",
                           "hose [n.] = tuyau [n.m.]", "to go [v.] = aller [v.]",
                           "west [n.] = ouest [n.m.]", "pass [v.] = passer [v.]"});
        // The arguments are form, verb, tense number and person number. "went" is added twice with
        // persons 1 and 2, and only person 1 gets a label below. That is why lemma prints a second
        // "went" line whose person column is empty.
        FormIndexWriter english(kEnglish);
        english.Add("went", "go", 3, 1);
        english.Add("went", "go", 3, 2);
        english.Add("gone", "go", 60, 0);
        english.Add("passed", "pass", 3, 1);
        english.SetTenseLabel(kEnglish, 3, "Preterit");
        english.SetTenseLabel(kEnglish, 60, "past participle");
        english.SetPersonLabel(3, 1, "(All forms)");
        // The name english.ovf is the file lemma reads for --lang en. A French index is
        // deliberately not written.
        ASSERT_TRUE(english.Save(Conjugators() + "/english.ovf"));
    }
    std::string Conjugators() const { return dir_.File("conjugators"); }
    // Runs lookup on the en-fr pair with one result line. TSV is the default because its tagged
    // first line is easy to compare.
    test::Result Lookup(const std::string& word, bool tsv = true) {
        std::vector<std::string> args{
            "lookup", "--dir", dir_.File("dictionaries"), "--pair", "en-fr", "--lines", "1"};
        if (tsv) args.push_back("--tsv");
        args.push_back(word);
        return test::RunCli(args);
    }

    test::TempDir dir_;
};

TEST_F(LemmaCommand, ListsTheVerbsAndFormsOfAWord) {
    struct Case {
        const char* word;
        const char* out;
    } const cases[] = {
        {"went", "go\tPreterit\t(All forms)\ngo\tPreterit\t\n"},
        {"GONE", "go\tpast participle\t\n"},
        {"house", "(no verb has this form)\n"},
        {"h\xC3\xA9", "(no verb has this form)\n"},
    };
    for (const Case& c : cases) {
        const test::Result r =
            test::RunCli({"lemma", "--dir", Conjugators(), "--lang", "en", c.word});
        // A word that is no verb form still succeeds, with exit code 0 and a "(no verb has this
        // form)" line.
        EXPECT_EQ(r.code, cli::kOk) << c.word << r.err;
        EXPECT_EQ(r.out, c.out) << c.word;
    }
}

TEST_F(LemmaCommand, ArgumentsAndMissingIndexesAreReported) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* err;
    } const cases[] = {
        {{"lemma", "went"}, cli::kUsage, "--lang is required"},
        {{"lemma", "--lang", "no", "gikk"}, cli::kUsage, "no conjugator for 'no'"},
        {{"lemma", "--lang", "en"}, cli::kUsage, "usage: orvanda lemma"},
        {{"lemma", "--lang", "en", "--labels", "xx", "went"}, cli::kUsage, "--labels is en or own"},
        {{"lemma", "--dir", Conjugators(), "--lang", "fr", "allions"},
         cli::kFailure,
         "no french.ovf in"},
    };
    for (const Case& c : cases) {
        const test::Result r = test::RunCli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.back();
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // A file whose contents are not an index must be rejected with its own message rather than
    // read as an empty index.
    std::ofstream(Conjugators() + "/french.ovf") << "damaged";
    const test::Result r =
        test::RunCli({"lemma", "--dir", Conjugators(), "--lang", "fr", "allions"});
    EXPECT_EQ(r.code, cli::kFailure);
    EXPECT_NE(r.err.find("french.ovf: not a form index"), std::string::npos) << r.err;
}

TEST_F(LemmaCommand, LookupPrintsTheHintFirst) {
    struct Case {
        const char* word;
        const char* first;
    } const cases[] = {
        {"went", "H\tgo\tPreterit\n"},    // no entry is "went": the verb
        {"hosue", "S\thouse\nS\those\n"}, // nothing begins with it: the words meant
        {"house", "E\thouse\tn.\n"},      // an entry: no hint
        {"go", "E\tto go\tv.\n"},         // "to go" is the entry "go"
        {"hous", "E\thouse\tn.\n"},       // a word begins with it: no suggestions
        {"passed", "H\tpass\tPreterit\n"},
    };
    for (const Case& c : cases) {
        const test::Result r = Lookup(c.word);
        EXPECT_EQ(r.code, cli::kOk) << r.err;
        // Only the start of the output, as long as the expected first lines, is compared, so later
        // entry lines may vary.
        EXPECT_EQ(r.out.substr(0, std::string(c.first).size()), c.first) << c.word << "\n" << r.out;
    }
    EXPECT_EQ(Lookup("went", false).out, "went \xE2\x86\x92 go, Preterit\nwest [n.]\n");
    EXPECT_EQ(Lookup("hosue", false).out, "Did you mean: house, hose?\nhouse [n.]\n");
    // Without the conjugators folder there is no verb to name: "went" may be "west".
    std::filesystem::remove_all(Conjugators());
    // Without the verb hint, "went" gets a spelling suggestion instead.
    EXPECT_EQ(Lookup("went").out.substr(0, 7), "S\twest\n");
    // --no-hint turns off the suggestions too, so output starts directly at the nearest entry.
    EXPECT_EQ(test::RunCli({"lookup", "--dir", dir_.File("dictionaries"), "--pair", "en-fr",
                            "--lines", "1", "--tsv", "--no-hint", "hosue"})
                  .out,
              "E\thouse\tn.\n");
}

} // namespace
} // namespace ov
