// orvanda conjugate, in-process.

#include "../conjugation/FrenchFixture.h"
#include "../conjugation/PortugueseFixture.h"
#include "../engine/Fixture.h"
#include "RunCli.h"
#include "cli/Cli.h"

#include <gtest/gtest.h>

namespace ov::cli {
namespace {

using test::Result;
using test::RunCli;

// Tests the conjugate subcommand by running it in-process through RunCli and checking the exit
// code, standard output and standard error. The first two tests need no data. Malformed arguments
// must end in kUsage with an "orvanda conjugate: " prefix. Languages that have no conjugator end
// in kFailure. The French and Portuguese fixtures each save a sample data file into their own
// TempDir in SetUp. Their Run helpers put the command, --dir and --lang in front, so each test
// passes only options and the verb. Output is tense labels followed by tab-separated person and
// form lines, with a blank line after each tense and then the participle forms.
TEST(ConjugateCommand, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"conjugate", "parler"},                                 // no language
        {"conjugate", "--lang", "klingon", "parler"},            // unknown language
        {"conjugate", "--lang", "fr"},                           // no verb
        {"conjugate", "--lang", "fr", "a", "b"},                 // two verbs
        {"conjugate", "--lang", "fr", "--tense", "x", "parler"}, // not a number
        {"conjugate", "--lang", "fr", "--all", "--tense", "3", "parler"},
        {"conjugate", "--lang", "fr", "--labels", "de", "parler"},
        {"conjugate", "--lang", "fr", "--bogus", "parler"},
    };
    // Every case must be refused as a usage error, not a failure. The prefix shows the message
    // came from this command. args.back() names the case, which for the "--lang fr" row is just
    // "fr".
    for (const auto& args : cases) {
        Result r = RunCli(args);
        EXPECT_EQ(r.code, kUsage) << args.back();
        EXPECT_NE(r.err.find("orvanda conjugate: "), std::string::npos) << args.back();
    }
}

TEST(ConjugateCommand, LanguageWithoutAConjugator) {
    // These identifiers pass argument parsing, unlike "klingon", so the refusal is kFailure with
    // "no conjugator for" rather than kUsage.
    for (const char* language : {"no", "la", "0"}) {
        Result r = RunCli({"conjugate", "--lang", language, "amare"});
        EXPECT_EQ(r.code, kFailure) << language;
        EXPECT_NE(r.err.find("no conjugator for"), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace ov::cli

namespace ov::cli {
namespace {

// Fixture for the French tests: a French sample table saved as french.ovt in a temporary folder
// that Run points --dir at.
class ConjugateFrench : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT stops the test here if the file cannot be written, so a later conjugation failure
        // is never mistaken for a data problem.
        ASSERT_TRUE(test::FrenchData(test::FrenchSample()).Save(dir_.File("french.ovt")));
    }
    Result Run(std::vector<std::string> args) {
        // Caller options are appended after "--lang fr". For example, Run({"--tense", "9",
        // "payer"}) becomes conjugate --dir <tmp> --lang fr --tense 9 payer.
        std::vector<std::string> full{"conjugate", "--dir", dir_.Path(), "--lang", "fr"};
        full.insert(full.end(), args.begin(), args.end());
        return RunCli(full);
    }
    // A fresh temporary folder for each test, since gtest builds a new fixture per TEST_F.
    test::TempDir dir_;
};

TEST_F(ConjugateFrench, OneTenseThenTheOtherForms) {
    // Without --tense only the first listed tense, Présent, is printed, followed by a blank line
    // and the participles, which are labelled forms with an empty person column.
    Result r = Run({"parler"});
    EXPECT_EQ(r.code, kOk) << r.err;
    EXPECT_EQ(r.out, "Présent\n"
                     "je\tparle\n"
                     "tu\tparles\n"
                     "il/elle\tparle\n"
                     "nous\tparlons\n"
                     "vous\tparlez\n"
                     "ils/elles\tparlent\n"
                     "\n"
                     "Participe présent\n"
                     "\tparlant\n"
                     "Participe passé\n"
                     "\tparlé\n");
    // Tense 9 is the imperative, which has only three persons. "paye, -aie" shows two accepted
    // forms on one line. --labels en switches both the tense and person labels to English.
    r = Run({"--tense", "9", "--labels", "en", "payer"});
    EXPECT_EQ(r.code, kOk);
    EXPECT_EQ(r.out, "Imperative\n"
                     "2nd pers sing\tpaye, -aie\n"
                     "1st pers Plur\tpayons\n"
                     "2nd pers Plur\tpayez\n"
                     "\n"
                     "Present participle\n"
                     "\tpayant\n"
                     "Past participle\n"
                     "\tpayé\n");
}

TEST_F(ConjugateFrench, AllTensesAndTheTenseList) {
    // --all prints every tense of the verb in list order, each followed by a blank line.
    Result r = Run({"--all", "être"});
    EXPECT_EQ(r.code, kOk);
    for (const char* line : {"Présent\nje\tsuis\n", "\nPassé simple\nje\tfus\n",
                             "\nImpératif\n2nd pers sing\tsois\n", "\tété\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    // There are 8 tenses of a label plus 6 persons, which is 7 lines each, or 56. The imperative
    // has 3 persons fewer, giving 53. Adding the 8 blank lines gives 61, and the two participle
    // labels with their forms add 4, for a total of 65.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 8 * 7 - 3 + 8 + 4);

    // --list-tenses needs no verb and prints "number<TAB>name". The numbers run from 2 to 9, the
    // same range --tense accepts.
    r = Run({"--list-tenses"});
    EXPECT_EQ(r.code, kOk);
    EXPECT_EQ(r.out, "2\tPrésent\n3\tImparfait\n4\tFutur\n5\tPassé simple\n"
                     "6\tSubjonctif présent\n7\tSubjonctif imparfait\n8\tConditionnel\n"
                     "9\tImpératif\n");
    // Only the first line is compared. "2\tPresent\n" is exactly 10 bytes.
    EXPECT_EQ(Run({"--list-tenses", "--labels", "en"}).out.substr(0, 10), "2\tPresent\n");
}

TEST_F(ConjugateFrench, ClearFailures) {
    // An unknown verb is a failure, not a usage error. The message names the file without its
    // folder.
    Result r = Run({"parlerr"});
    EXPECT_EQ(r.code, kFailure);
    EXPECT_EQ(r.err, "orvanda conjugate: no French verb 'parlerr' in french.ovt\n");
    // A word with characters outside Windows-1252 is handled like an unknown verb, so it fails
    // rather than being refused as usage.
    r = Run({"日本"}); // not Windows-1252: no such verb either
    EXPECT_EQ(r.code, kFailure);
    // A tense number outside 2 to 9 is a usage error, and the message states the valid range.
    r = Run({"--tense", "10", "parler"});
    EXPECT_EQ(r.code, kUsage);
    EXPECT_NE(r.err.find("tenses 2 to 9"), std::string::npos);
    // RunCli is called directly because Run always passes the fixture folder. A missing folder
    // must be named in the message together with the file looked for.
    r = RunCli({"conjugate", "--dir", dir_.File("nowhere"), "--lang", "fr", "parler"});
    EXPECT_EQ(r.code, kFailure);
    EXPECT_NE(r.err.find("french.ovt"), std::string::npos);
    EXPECT_NE(r.err.find(dir_.File("nowhere")), std::string::npos);
}

TEST_F(ConjugateFrench, ManyRequestsInOneProcess) {
    // Every request loads the file and releases it again.
    for (int i = 0; i < 3000; ++i) {
        // ASSERT rather than EXPECT, so that one broken iteration stops the loop instead of
        // reporting up to 3000 failures. Tense 4 is Futur, where jeter doubles its t.
        Result r = Run({"--tense", "4", "jeter"});
        ASSERT_EQ(r.code, kOk) << i;
        ASSERT_NE(r.out.find("jetterons"), std::string::npos);
    }
}

} // namespace
} // namespace ov::cli

namespace ov::cli {
namespace {

// Same pattern as ConjugateFrench, but with portuguese.ovt and "--lang pt".
class ConjugatePortuguese : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            test::PortugueseData(test::PortugueseSample()).Save(dir_.File("portuguese.ovt")));
    }
    Result Run(std::vector<std::string> args) {
        std::vector<std::string> full{"conjugate", "--dir", dir_.Path(), "--lang", "pt"};
        full.insert(full.end(), args.begin(), args.end());
        return RunCli(full);
    }
    test::TempDir dir_;
};

TEST_F(ConjugatePortuguese, EveryTenseOfPor) {
    // Each searched fragment spans whole lines. In the imperative the first person is shown as
    // "-", and the personal infinitive gets its own tense block.
    Result r = Run({"--all", "pôr"});
    EXPECT_EQ(r.code, kOk) << r.err;
    for (const char* lines :
         {"Presente\neu\tponho\ntu\tpões\nele\tpõe\nnós\tpomos\nvós\tpondes\neles\tpõem\n",
          "\nPretérito perfeito\neu\tpus\ntu\tpuseste\nele\tpôs\n",
          "\nImperativo\n(eu)\t-\n(tu)\tpõe\n(ele)\tponha\n",
          "\nInfinitivo pessoal\neu\tpôr\ntu\tpores\nele\tpôr\nnós\tpormos\n",
          "\n\nParticípio passado\n\tposto\nGerúndio\n\tpondo\n\nBr = brasileiro\n"})
        EXPECT_NE(r.out.find(lines), std::string::npos) << lines;
    // Eleven tenses of a label and six persons, an empty line after each; then the two
    // other forms with their labels, an empty line and the legend.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 11 * 8 + 4 + 2);
    // The "Br = brasileiro" legend comes last, after the blank line that follows the participle
    // and gerund.
    EXPECT_TRUE(r.out.ends_with("\tpondo\n\nBr = brasileiro\n"));

    // Tense 5 with English labels is the Preterite. The Brazilian variant is written after the
    // main form and marked "(Br)".
    r = Run({"--tense", "5", "--labels", "en", "falar"});
    EXPECT_EQ(r.code, kOk);
    EXPECT_NE(r.out.find("Preterite\neu\tfalei\n"), std::string::npos);
    EXPECT_NE(r.out.find("nós\tfalámos, -amos (Br)\n"), std::string::npos);

    r = Run({"--list-tenses"});
    EXPECT_EQ(r.code, kOk);
    // The Portuguese list runs from 2 to 12, eleven tenses, so valid --tense numbers depend on the
    // language.
    EXPECT_TRUE(r.out.starts_with("2\tPresente\n3\tPretérito imperfeito\n")) << r.out;
    EXPECT_TRUE(r.out.ends_with("11\tImperativo\n12\tInfinitivo pessoal\n")) << r.out;

    r = Run({"pôrr"});
    EXPECT_EQ(r.code, kFailure);
    // The message names the language and the Portuguese data file.
    EXPECT_EQ(r.err, "orvanda conjugate: no Portuguese verb 'pôrr' in portuguese.ovt\n");
}

} // namespace
} // namespace ov::cli
