#include "RunCli.h"
#include "cli/Cli.h"
#include "numbers/NumberSpeller.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ov::cli {
namespace {

using test::Result;
using test::RunCli;

TEST(SpellCommand, GermanInUtf8) {
    Result r = RunCli({"spell", "--lang", "de", "2345"});
    EXPECT_EQ(r.code, kOk);
    EXPECT_EQ(r.out, "zweitausenddreihundertfünfundvierzig\n");
    EXPECT_EQ(r.err, "");
}

// The library's "one thousand " is printed without its trailing blank.
TEST(SpellCommand, OneLinePerArgumentWithoutTrailingBlanks) {
    Result r = RunCli({"spell", "--lang", "en", "21", "1000", "0", "007"});
    EXPECT_EQ(r.code, kOk);
    EXPECT_EQ(r.out, "twenty-one\none thousand\nzero\nseven\n");
    EXPECT_EQ(RunCli({"spell", "--lang", "it", "1000000"}).out, "un milione\n");
}

TEST(SpellCommand, LanguageAsCodeNameOrTwoLetterCode) {
    for (const char* language : {"2", "French", "french", "fr", "--lang=fr"}) {
        std::vector<std::string> args{"spell"};
        if (std::string(language).rfind("--", 0) == 0) {
            args.push_back(language);
        } else {
            args.push_back("--lang");
            args.push_back(language);
        }
        args.push_back("0");
        Result r = RunCli(args);
        EXPECT_EQ(r.code, kOk) << language;
        EXPECT_EQ(r.out, "zéro\n") << language;
    }
    EXPECT_EQ(RunCli({"spell", "--lang", "pt", "50"}).out, "cinqüenta\n");
}

TEST(SpellCommand, StdinOneNumberPerLine) {
    Result r = RunCli({"spell", "--lang", "es", "--stdin"}, "100\n1500000000\r\n\n31");
    EXPECT_EQ(r.code, kOk);
    EXPECT_EQ(r.out, "cien\nmil quinientos millones\n\ntreinta y uno\n");
    // A line that is not a number is reported; the others are still answered, in place.
    r = RunCli({"spell", "--lang", "de", "--stdin"}, "2\n-5\n3\n");
    EXPECT_EQ(r.code, kUsage);
    EXPECT_EQ(r.out, "zwei\n\ndrei\n");
    EXPECT_NE(r.err.find("line 2: '-5' is not a number"), std::string::npos) << r.err;
}

TEST(SpellCommand, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"spell", "21"},                      // no language
        {"spell", "--lang", "klingon", "21"}, // unknown language
        {"spell", "--lang", "frog", "21"},    // begins like French, but is not
        {"spell", "--lang", "9", "21"},       // not an identifier the CLI reads
        {"spell", "--lang", "0", "21"},       // no speller for these
        {"spell", "--lang", "no", "21"},
        {"spell", "--lang", "la", "21"},
        {"spell", "--lang"},                        // missing value
        {"spell", "--lang", "en"},                  // nothing to spell
        {"spell", "--lang", "en", "--stdin", "21"}, // both
        {"spell", "--lang", "en", "--frobnicate", "21"},
        {"spell", "--lang", "fr", "-5"},  // not "cinq"
        {"spell", "--lang", "fr", "1,5"}, // not "quinze"
        {"spell", "--lang", "fr", "abc"}, // not the empty text
        {"spell", "--lang", "it", "1.000.000"},
        {"spell", "--lang", "en", ""},
    };
    for (const auto& args : cases) {
        Result r = RunCli(args);
        EXPECT_EQ(r.code, kUsage) << ::testing::PrintToString(args);
        EXPECT_EQ(r.out, "") << args.back();
        EXPECT_NE(r.err, "") << args.back();
    }
    EXPECT_NE(RunCli({"spell", "--lang", "no", "21"}).err.find("no number speller for Norwegian"),
              std::string::npos);
}

TEST(SpellCommand, ListedInTheUsage) {
    Result r = RunCli({"--help"});
    EXPECT_NE(r.out.find("  spell "), std::string::npos);
    EXPECT_EQ(RunCli({"spell", "--help"}).code, kOk);
}

TEST(SpellCommand, NumbersTooLongToNameAreRefusedAtOnce) {
    const std::string longest(kMaxSpelledDigits, '9');
    const std::string tooLong = "1" + std::string(kMaxSpelledDigits, '0');
    // Leading zeros name nothing and do not count.
    EXPECT_EQ(RunCli({"spell", "--lang", "en", std::string(500, '0') + "7"}).out, "seven\n");
    EXPECT_EQ(RunCli({"spell", "--lang", "fr", longest}).code, kOk);

    Result r = RunCli({"spell", "--lang", "en", "2", tooLong});
    EXPECT_EQ(r.code, kFailure);
    EXPECT_EQ(r.out, "two\n");
    EXPECT_NE(r.err.find("cannot be spelled"), std::string::npos);

    // A million digits on standard input are refused without being held or spelled; the
    // output keeps one line per input line.
    r = RunCli({"spell", "--lang", "de", "--stdin"}, "3\n" + std::string(1000000, '5') + "\n4\n");
    EXPECT_EQ(r.code, kFailure);
    EXPECT_EQ(r.out, "drei\n\nvier\n");
}

} // namespace
} // namespace ov::cli
