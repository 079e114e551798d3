/*
 * Tests the powersearch command against a French-English module and an English thesaurus built in
 * SetUp. The module sources spell é as the Windows-1252 byte 0xE9, while the command takes and
 * prints UTF-8. Run puts "powersearch --dir <tmp>" in front of each argument list. One table
 * checks how each option shapes the printed lines when there are matches, always with empty
 * standard error. The other checks that refused searches give the expected exit code and message
 * while writing nothing to standard output.
 */
#include "tests/engine/Fixture.h"

#include "cli/Cli.h"
#include "RunCli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ov::cli {
namespace {

using test::BuildModule;
using test::TempDir;

using test::Result;

class PowerSearchCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildModule(dir.File("French-English.ovd"), kFrench, kEnglish,
                    {"chat [n.m.] = cat [n.]", "chat [n.m.] = tomcat [n.]",
                     "le chat noir = the black cat", "chaton [n.m.] = kitten [n.]",
                     "caf\xE9 [n.m.] = coffee [n.]", "Caf\xE9 de Flore = Flore caf\xE9"});
        // The first language is 0 and the source uses the thesaurus line syntax. The
        // "en-thesaurus" pair below refers to this module and must be refused.
        BuildModule(dir.File("English-Thesaurus.ovd"), 0, kEnglish, {"v.\\n[1] go, leave =<= go"});
    }
    Result Run(std::vector<std::string> args) {
        // The command and folder go in front of the caller's arguments. The pattern stays last, so
        // c.args.back() names each case.
        args.insert(args.begin(), {"powersearch", "--dir", dir.Path()});
        return test::RunCli(args);
    }
    TempDir dir;
};

TEST_F(PowerSearchCommandTest, PrintsTheMatchesAsTheOptionsAsk) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // By default matching ignores case and accents and finds substrings, so "chat" also finds
    // chaton and "cafe" finds "Café de Flore". With --definitions each definition is a line
    // indented by four spaces and counts toward --lines, so 4 lines are chat, its two definitions
    // and "le chat noir". The pattern is a regular expression, as "^\\bcaf" shows.
    const Case cases[] = {
        {{"--pair", "fr-en", "chat"}, "chat [n.m.]\nle chat noir\nchaton [n.m.]\n"},
        {{"--pair", "fr-en", "--whole-words", "chat"}, "chat [n.m.]\nle chat noir\n"},
        {{"--pair", "fr-en", "--lines", "1", "chat"}, "chat [n.m.]\n"},
        {{"--pair", "fr-en", "--entries", "1", "--definitions", "chat"},
         "chat [n.m.]\n    cat [n.]\n    tomcat [n.]\n"},
        {{"--pair", "fr-en", "--definitions", "--lines", "4", "chat"},
         "chat [n.m.]\n    cat [n.]\n    tomcat [n.]\nle chat noir\n"},
        {{"--pair", "fr-en", "--tsv", "--lines", "2", "chat"},
         "E\tchat\tn.m.\nE\tle chat noir\t\n"},
        {{"--pair", "fr-en", "cafe"}, "caf\xC3\xA9 [n.m.]\nCaf\xC3\xA9 de Flore\n"},
        {{"--pair", "fr-en", "--match-accents", "caf\xC3\xA9"},
         "caf\xC3\xA9 [n.m.]\nCaf\xC3\xA9 de Flore\n"},
        {{"--pair", "fr-en", "--match-case", "--match-accents", "Caf\xC3\xA9"},
         "Caf\xC3\xA9 de Flore\n"},
        {{"--pair", "fr-en", "^\\bcaf"}, "caf\xC3\xA9 [n.m.]\nCaf\xC3\xA9 de Flore\n"},
        {{"--pair", "en-fr", "black"}, "the black cat\n"},
    };
    for (const Case& c : cases) {
        Result r = Run(c.args);
        std::string shown = c.args.back();
        EXPECT_EQ(r.code, kOk) << shown << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << shown;
        // A successful search writes nothing to standard error.
        EXPECT_EQ(r.err, "") << shown;
    }
}

TEST_F(PowerSearchCommandTest, BadInputIsRefusedClearly) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    const Case cases[] = {
        // Nothing found: exit code 1, the reason on standard error.
        {{"--pair", "fr-en", "zzz"}, kFailure, "no results for 'zzz'"},
        {{"--pair", "fr-en", "--tsv", "zzz"}, kFailure, "no results"},
        {{"--pair", "fr-en", "--match-accents", "cafe"}, kFailure, "no results"},
        {{"--pair", "en-thesaurus", "go"}, kFailure, "a thesaurus is not searched"},
        {{"--pair", "fr-en", "chat("},
         kUsage,
         "invalid expression 'chat(': Unmatched marking parenthesis"},
        {{"--pair", "fr-en", "[ab"}, kUsage, "invalid expression"},
        {{"--pair", "fr-de", "chat"}, kFailure, "no module of the pair"},
        {{"--pair", "fr", "chat"}, kUsage, "cannot read the pair"},
        {{"--pair", "fr-en"}, kUsage, "usage:"},
        {{"chat"}, kUsage, "usage:"},
        {{"--pair", "fr-en", "--lines", "many", "chat"}, kUsage, "--lines wants a number"},
        {{"--pair", "fr-en", ""}, kUsage, "the pattern is empty"},
        {{"--pair", "fr-en", "\xE6\x97\xA5"}, kUsage, "Windows-1252"},
    };
    for (const Case& c : cases) {
        Result r = Run(c.args);
        // The check for an empty argument list keeps back() from running on an empty vector.
        std::string shown = c.args.empty() ? "" : c.args.back();
        EXPECT_EQ(r.code, c.code) << shown;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << ": " << r.err;
        // In every refused case standard output stays empty.
        EXPECT_EQ(r.out, "") << shown;
    }
}

} // namespace
} // namespace ov::cli
