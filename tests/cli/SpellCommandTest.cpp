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

TEST(SpellCommand, OneLinePerArgumentKeepingTrailingBlanks) {
    Result r = RunCli({"spell", "--lang", "en", "21", "1000", "0"});
    EXPECT_EQ(r.code, kOk);
    EXPECT_EQ(r.out, "twenty-one\none thousand \nzero\n");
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
    EXPECT_EQ(RunCli({"spell", "--lang", "la", "7"}).out, "seven\n");
}

TEST(SpellCommand, NonDigitsAreDroppedBeforeSpelling) {
    Result r = RunCli({"spell", "--lang", "it", "1.000.000", "-21", "x"});
    EXPECT_EQ(r.code, kOk);
    // "x" has no digit left: the empty input spells as the empty text.
    EXPECT_EQ(r.out, "un milione \nventuno\n\n");
}

TEST(SpellCommand, StdinOneNumberPerLine) {
    Result r = RunCli({"spell", "--lang", "es", "--stdin"}, "100\n1 500 000 000\r\n\n31");
    EXPECT_EQ(r.code, kOk);
    EXPECT_EQ(r.out, "cien\nmil quinientos millones\n\ntreinta y uno\n");
}

TEST(SpellCommand, LanguageCodeZeroPrintsTheEmptyText) {
    Result r = RunCli({"spell", "--lang", "0", "21", "5"});
    EXPECT_EQ(r.code, kOk);
    EXPECT_EQ(r.out, "\n\n");
}

TEST(SpellCommand, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"spell", "21"},                            // no language
        {"spell", "--lang", "klingon", "21"},       // unknown language
        {"spell", "--lang", "9", "21"},             // not an identifier the CLI reads
        {"spell", "--lang"},                        // missing value
        {"spell", "--lang", "en"},                  // nothing to spell
        {"spell", "--lang", "en", "--stdin", "21"}, // both
        {"spell", "--lang", "en", "--frobnicate", "21"},
    };
    for (const auto& args : cases) {
        Result r = RunCli(args);
        EXPECT_EQ(r.code, kUsage) << args.back();
        EXPECT_EQ(r.out, "") << args.back();
        EXPECT_NE(r.err, "") << args.back();
    }
}

TEST(SpellCommand, ListedInTheUsage) {
    Result r = RunCli({"--help"});
    EXPECT_NE(r.out.find("spell --lang L [--stdin] DIGITS..."), std::string::npos);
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

    // A million digits on standard input are refused without being held or spelled.
    r = RunCli({"spell", "--lang", "de", "--stdin"}, "3\n" + std::string(1000000, '5') + "\n4\n");
    EXPECT_EQ(r.code, kFailure);
    EXPECT_EQ(r.out, "drei\nvier\n");
}

} // namespace
} // namespace ov::cli
