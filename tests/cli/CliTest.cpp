#include "cli/Cli.h"
#include "RunCli.h"

#include "../engine/Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ov::cli {
namespace {

using test::TempDir;

using test::Result;
using test::RunCli;

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream s(text);
    for (std::string l; std::getline(s, l);) lines.push_back(l);
    std::sort(lines.begin(), lines.end());
    return lines;
}

const char* kSource =
    "house [n.] = maison [n.f.]\n"
    "house [n.] = {PRON:}[haus]\n"
    "to break the ice = rompre la glace\n"
    "\xC3\xA9lan [n.] = \xC3\xA9lan [n.m.]\n"                       // élan, UTF-8
    "open sesame =>= s\xC3\xA9same, ouvre-toi\n"
    "sesame [n.] =<= s\xC3\xA9same [n.m.]\n";

TEST(Cli, UsageErrorsExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"build", "--languages", "en"},
        {"build", "--languages", "en", "xx", "a", "b"},
        {"build", "--languages", "en", "fr", "--encoding", "ebcdic", "a", "b"},
        {"export"},
        {"info"},
        {"lookup", "house"},
        {"lookup", "--pair", "english", "house"},
        {"lookup", "--pair", "en-fr", "--lines", "many", "house"},
        {"lookup", "--pair", "en-fr", "--bogus", "house"},
        {"info", "--dir", "/tmp", "m.ovd"},
        {"add", "--pair", "en-thesaurus", "a = b"},
    };
    for (const auto& args : cases) {
        Result r = RunCli(args);
        EXPECT_EQ(r.code, kUsage) << (args.empty() ? "" : args[0]);
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(RunCli({"--help"}).code, kOk);
}

TEST(Cli, BuildThenExportRoundTrips) {
    TempDir dir;
    WriteText(dir.File("src.txt"), kSource);
    Result b = RunCli({"build", "--languages", "en", "fr", "--encoding", "utf-8", dir.File("src.txt"),
                       dir.File("English-French.ovd")});
    ASSERT_EQ(b.code, kOk) << b.err;
    EXPECT_NE(b.out.find("Wrote"), std::string::npos);

    Result e = RunCli({"export", "--encoding", "utf-8", dir.File("English-French.ovd")});
    ASSERT_EQ(e.code, kOk) << e.err;
    std::vector<std::string> exported = SortedLines(e.out);
    EXPECT_EQ(exported, SortedLines(kSource));

    // Windows-1252 by default on both sides.
    Result raw = RunCli({"export", dir.File("English-French.ovd")});
    WriteText(dir.File("again.txt"), raw.out);
    ASSERT_EQ(RunCli({"build", "--languages", "en", "fr", dir.File("again.txt"), dir.File("again.ovd")}).code, kOk);
    EXPECT_EQ(RunCli({"export", "--encoding", "utf-8", dir.File("again.ovd")}).out, e.out);
}

TEST(Cli, BuildReportsDuplicatesAndOldFormat) {
    TempDir dir;
    WriteText(dir.File("src.txt"), "a = b\na = b\n");
    Result b = RunCli({"build", "--languages", "fr", "en", "--format-version", "42", dir.File("src.txt"),
                       dir.File("m.ovd")});
    ASSERT_EQ(b.code, kOk) << b.err;
    EXPECT_NE(b.out.find("Duplicate: b = a"), std::string::npos); // sides swapped: English first
    Result i = RunCli({"info", dir.File("m.ovd")});
    EXPECT_NE(i.out.find("4.2 (needs a format update)"), std::string::npos) << i.out;
}

TEST(Cli, InfoDescribesModulesAndRejectsOtherFiles) {
    TempDir dir;
    WriteText(dir.File("src.txt"), kSource);
    ASSERT_EQ(RunCli({"build", "--languages", "en", "fr", "--user", "--encoding", "utf-8", dir.File("src.txt"),
                      dir.File("m.ovd")}).code, kOk);
    WriteText(dir.File("junk.ovd"), "this is not a module at all, just some text that is long enough for a header");
    Result r = RunCli({"info", dir.File("m.ovd"), dir.File("junk.ovd"), dir.File("missing.ovd")});
    EXPECT_EQ(r.code, kFailure);
    EXPECT_NE(r.out.find("bilingual, user module"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("invalid: not a language module"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("invalid: cannot open"), std::string::npos) << r.out;

    EXPECT_EQ(RunCli({"build", "--languages", "en", "fr", dir.File("missing.txt"), dir.File("x.ovd")}).code,
              kFailure);
    EXPECT_EQ(RunCli({"export", dir.File("junk.ovd")}).code, kFailure);
}

class CliLookup : public ::testing::Test {
protected:
    void SetUp() override {
        WriteText(dir.File("src.txt"), kSource);
        ASSERT_EQ(RunCli({"build", "--languages", "en", "fr", "--encoding", "utf-8", dir.File("src.txt"),
                          dir.File("English-French.ovd")}).code,
                  kOk);
    }
    TempDir dir;
};

TEST_F(CliLookup, PrintsTheMergedLines) {
    Result r = RunCli({"lookup", "--dir", dir.Path(), "--pair", "en-fr", "--lines", "4", "hou"});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_EQ(r.out, "house [n.]\n    {PRON:}[haus]\n    maison [n.f.]\nto break the ice\n");

    r = RunCli({"lookup", "--dir", dir.Path(), "--pair", "fr-en", "--tsv", "--lines", "2", "ELAN"});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_EQ(r.out, "E\t\xC3\xA9lan\tn.m.\nT\t\xC3\xA9lan\tn.\n");
}

TEST_F(CliLookup, AnswersManyQueriesFromStandardInput) {
    Result r = RunCli({"lookup", "--dir", dir.Path(), "--pair", "english-french", "--stdin", "--tsv", "--lines", "1"},
                      "house\nbreak the ice\n\xC3\xA9lan\r\n");
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_EQ(r.out, "E\thouse\tn.\n\nE\tto break the ice\t\n\nE\t\xC3\xA9lan\tn.\n\n");
}

// The folder scan is the window's: a module of an older format is not looked up until the
// format update has converted it, and info --dir says why.
TEST_F(CliLookup, ModulesTheWindowWouldSkipAreSkippedWithTheirReason) {
    ASSERT_EQ(RunCli({"build", "--languages", "en", "fr", "--format-version", "42", dir.File("src.txt"),
                      dir.File("Old.ovd")})
                  .code,
              kOk);
    WriteText(dir.File("Junk.ovd"), "this is not a module at all, just some text that is long enough");
    Result r = RunCli({"lookup", "--dir", dir.Path(), "--pair", "en-fr", "--tsv", "--lines", "1", "house"});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_EQ(r.out, "E\thouse\tn.\n"); // once: the old module's copy is not merged in
    EXPECT_NE(r.err.find("Old.ovd: needs a format update"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Junk.ovd: not a usable module"), std::string::npos) << r.err;

    Result info = RunCli({"info", "--dir", dir.Path()});
    ASSERT_EQ(info.code, kOk) << info.err;
    EXPECT_NE(info.out.find("1 module registered, 2 skipped"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("English-French.ovd: English-French, bilingual, maker module"),
              std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("skipped Old.ovd: needs a format update: its format 4.2"), std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("skipped Junk.ovd: not a usable module: not a language module"),
              std::string::npos)
        << info.out;
    EXPECT_EQ(RunCli({"info", "--dir", dir.File("nope")}).code, kFailure);
}

TEST_F(CliLookup, MissingPairOrFolderIsAFailure) {
    EXPECT_EQ(RunCli({"lookup", "--dir", dir.Path(), "--pair", "de-en", "Haus"}).code, kFailure);
    EXPECT_EQ(RunCli({"lookup", "--dir", dir.File("nope"), "--pair", "en-fr", "x"}).code, kFailure);
}

} // namespace
} // namespace ov::cli
