/*
 * Exercises the command-line tool end to end through RunCli: argument checks and help text, build
 * and export round trips in both encodings, info on good and bad files, lookup and powersearch
 * output, the pairs listing, and the folder scan that skips unusable modules. kSource is a small
 * source used by several tests. The CliLookup fixture builds it into an English-French module in a
 * fresh TempDir before each of its tests. Exit codes are compared with kOk, kFailure and kUsage;
 * results are read from standard output and messages from standard error.
 */
#include "cli/Cli.h"
#include "RunCli.h"

#include "../engine/Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

// Export need not keep source order, so sorted lines are compared. Repeats still count.
std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream s(text);
    for (std::string l; std::getline(s, l);) lines.push_back(l);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Covers a note on each side, a pronunciation field, a multiword entry, non-ASCII text, and the
// one-way links "=>=" and "=<=".
const char* kSource =
    "house [n.] = maison [n.f.]\n"
    "house [n.] = {PRON:}[haus]\n"
    "to break the ice = rompre la glace\n"
    "\xC3\xA9lan [n.] = \xC3\xA9lan [n.m.]\n"                       // élan, UTF-8
    "open sesame =>= s\xC3\xA9same, ouvre-toi\n"
    "sesame [n.] =<= s\xC3\xA9same [n.m.]\n";

TEST(Cli, UsageErrorsExitWithTwo) {
    // Covered: no arguments, an unknown command, a missing or unknown language or encoding,
    // malformed pairs, bad --lines or --entries values, --entries combined with --lines, --stdin
    // combined with a word, an extra argument, --dir together with a file, and a thesaurus pair
    // for add.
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
        {"lookup", "--pair", "en-frog", "house"},  // not French
        {"lookup", "--pair", "en-fr-de", "house"}, // not a pair
        {"lookup", "--pair", "frenchy-en", "house"},
        {"lookup", "--pair", "en-fr", "--lines", "many", "house"},
        {"lookup", "--pair", "en-fr", "--lines", "0", "house"},
        {"lookup", "--pair", "en-fr", "--entries", "-1", "house"},
        {"lookup", "--pair", "en-fr", "--entries", "2", "--lines", "2", "house"},
        {"lookup", "--pair", "en-fr", "--bogus", "house"},
        {"lookup", "--pair", "en-fr", "--stdin", "house"},
        {"pairs", "extra"},
        {"info", "--dir", "/tmp", "m.ovd"},
        {"add", "--pair", "en-thesaurus", "a = b"},
    };
    for (const auto& args : cases) {
        Result r = RunCli(args);
        EXPECT_EQ(r.code, kUsage) << ::testing::PrintToString(args);
        EXPECT_FALSE(r.err.empty());
        // A usage error prints nothing on standard output.
        EXPECT_EQ(r.out, "");
    }
    Result missing = RunCli({"lookup", "--pair", "en-fr"});
    EXPECT_EQ(missing.code, kUsage);
    // Without a word the message says exactly what is missing.
    EXPECT_NE(missing.err.find("missing WORD"), std::string::npos) << missing.err;
}

// --help and a usage error show the same explanation of the command; every command has one.
TEST(Cli, HelpExplainsEachCommand) {
    Result top = RunCli({"--help"});
    EXPECT_EQ(top.code, kOk);
    // Iterates Commands(), so a command added there is checked here without changes.
    for (const CommandHelp& c : Commands()) {
        const std::string name(c.name);
        EXPECT_NE(top.out.find("  " + name + " "), std::string::npos) << name;
        Result help = RunCli({name, "--help"});
        EXPECT_EQ(help.code, kOk) << name;
        // rfind(x, 0) == 0 is a starts-with test: the help begins with that command's usage line.
        EXPECT_EQ(help.out.rfind("usage: orvanda " + name, 0), 0u) << help.out;
        EXPECT_EQ(RunCli({"help", name}).out, help.out);
        Result wrong = RunCli({name, "--no-such-option"});
        EXPECT_EQ(wrong.code, kUsage) << name;
        EXPECT_EQ(wrong.err.rfind("orvanda " + name + ": ", 0), 0u) << wrong.err;
        // The usage error's first line is prefixed with the command; everything after its first
        // newline equals the command's help.
        EXPECT_EQ(wrong.err.substr(wrong.err.find('\n') + 1), help.out) << name;
    }
    Result lookup = RunCli({"lookup", "--help"});
    for (const char* option :
         {"--pair", "--dir", "--entries", "--lines", "--tsv", "--stdin", "(default: 5)"})
        EXPECT_NE(lookup.out.find(option), std::string::npos) << option;
    Result version = RunCli({"--version"});
    EXPECT_EQ(version.code, kOk);
    EXPECT_EQ(version.out.rfind("orvanda ", 0), 0u);
}

TEST(Cli, BuildThenExportRoundTrips) {
    TempDir dir;
    WriteText(dir.File("src.txt"), kSource);
    Result b = RunCli(
        {"build", "--languages", "en", "fr", dir.File("src.txt"), dir.File("English-French.ovd")});
    ASSERT_EQ(b.code, kOk) << b.err;
    EXPECT_NE(b.out.find("Wrote"), std::string::npos);
    EXPECT_EQ(b.err, "");

    // UTF-8 by default on both sides.
    Result e = RunCli({"export", dir.File("English-French.ovd")});
    ASSERT_EQ(e.code, kOk) << e.err;
    EXPECT_EQ(SortedLines(e.out), SortedLines(kSource));

    // Windows-1252 when asked, on both sides.
    Result raw = RunCli({"export", "--encoding", "cp1252", dir.File("English-French.ovd")});
    EXPECT_NE(raw.out.find("\xE9lan"), std::string::npos);
    WriteText(dir.File("again.txt"), raw.out);
    ASSERT_EQ(RunCli({"build", "--languages", "en", "fr", "--encoding", "cp1252",
                      dir.File("again.txt"), dir.File("again.ovd")})
                  .code,
              kOk);
    EXPECT_EQ(RunCli({"export", dir.File("again.ovd")}).out, e.out);
}

TEST(Cli, BuildReportsDuplicatesAndOldFormat) {
    TempDir dir;
    WriteText(dir.File("src.txt"), "a = b\na = b\n");
    // Languages given as fr then en, yet the module is stored English first, so the duplicate is
    // reported as "b = a".
    Result b = RunCli({"build", "--languages", "fr", "en", "--format-version", "42", dir.File("src.txt"),
                       dir.File("m.ovd")});
    ASSERT_EQ(b.code, kOk) << b.err;
    // Sides swapped: English first.
    EXPECT_NE(b.err.find("src.txt: line 2: duplicate of an earlier line: b = a"), std::string::npos)
        << b.err;
    Result i = RunCli({"info", dir.File("m.ovd")});
    EXPECT_NE(i.out.find("4.2 (needs a format update)"), std::string::npos) << i.out;
}

// A source that is not UTF-8 is refused with the line; a line Windows-1252 cannot hold is
// left out and reported; --strict turns any left-out line into a failure that keeps the
// module written before.
TEST(Cli, BuildReportsEachLineItCannotStore) {
    TempDir dir;
    const std::string out = dir.File("m.ovd");
    WriteText(dir.File("latin1.txt"), "cat = chat\n\xE9lan = \xE9lan\n");
    Result bad = RunCli({"build", "--languages", "en", "fr", dir.File("latin1.txt"), out});
    EXPECT_EQ(bad.code, kFailure);
    EXPECT_NE(bad.err.find("latin1.txt line 2: not UTF-8"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("--encoding cp1252"), std::string::npos) << bad.err;
    EXPECT_FALSE(std::filesystem::exists(out));

    // After a byte-order mark: one good line, one Windows-1252 cannot hold, and one without "=".
    // The last two are reported and left out.
    WriteText(dir.File("src.txt"), "\xEF\xBB\xBF"
                                   "cat = chat\nteacup = \xE8\x8C\xB6\xE6\x9D\xAF\nno separator\n");
    Result lenient = RunCli({"build", "--languages", "en", "fr", dir.File("src.txt"), out});
    ASSERT_EQ(lenient.code, kOk) << lenient.err;
    EXPECT_NE(
        lenient.err.find("src.txt: line 2: characters that Windows-1252 cannot hold, not stored"),
        std::string::npos)
        << lenient.err;
    EXPECT_NE(lenient.err.find("src.txt: line 3: no \"=\""), std::string::npos) << lenient.err;
    EXPECT_NE(
        lenient.err.find("orvanda build: 1 line with characters that Windows-1252 cannot hold"),
        std::string::npos)
        << lenient.err;
    EXPECT_NE(lenient.out.find("3 lines, 2 with a problem"), std::string::npos) << lenient.out;
    EXPECT_EQ(RunCli({"export", out}).out, "cat = chat\n");

    WriteText(dir.File("next.txt"), "dog = chien\nno separator\n");
    // --strict fails on the line without "=" and leaves the module from the previous build as it
    // was.
    Result strict =
        RunCli({"build", "--languages", "en", "fr", "--strict", dir.File("next.txt"), out});
    EXPECT_EQ(strict.code, kFailure);
    EXPECT_NE(strict.err.find("--strict: nothing written"), std::string::npos) << strict.err;
    EXPECT_EQ(RunCli({"export", out}).out, "cat = chat\n");        // the earlier module stays
    WriteText(dir.File("next.txt"), "dog = chien\ndog = chien\n"); // a repeat is no problem
    ASSERT_EQ(
        RunCli({"build", "--languages", "en", "fr", "--strict", dir.File("next.txt"), out}).code,
        kOk);
    EXPECT_EQ(RunCli({"export", out}).out, "dog = chien\n");
    // No temporary ".strict" file is left in the folder, after success or failure.
    for (const auto& f : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(f.path().string().find(".strict"), std::string::npos) << f.path();
}

TEST(Cli, InfoDescribesModulesAndRejectsOtherFiles) {
    TempDir dir;
    WriteText(dir.File("src.txt"), kSource);
    ASSERT_EQ(RunCli({"build", "--languages", "en", "fr", "--user", "--encoding", "utf-8", dir.File("src.txt"),
                      dir.File("m.ovd")}).code, kOk);
    WriteText(dir.File("junk.ovd"), "this is not a module at all, just some text that is long enough for a header");
    // One bad file makes the exit code kFailure, but each file still gets its own report.
    Result r = RunCli({"info", dir.File("m.ovd"), dir.File("junk.ovd"), dir.File("missing.ovd")});
    EXPECT_EQ(r.code, kFailure);
    EXPECT_NE(r.out.find("bilingual, user module"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("invalid: not a language module"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("invalid: cannot open"), std::string::npos) << r.out;

    EXPECT_EQ(RunCli({"build", "--languages", "en", "fr", dir.File("missing.txt"), dir.File("x.ovd")}).code,
              kFailure);
    EXPECT_EQ(RunCli({"export", dir.File("junk.ovd")}).code, kFailure);
}

// Without --lines, both commands print their default of 12 lines.
TEST(Cli, LookupAndPowerSearchPrintTwelveLinesByDefault) {
    TempDir dir;
    std::string source;
    // Twenty entries, w10 to w29, so a limit of 12 cuts the output.
    for (int i = 10; i < 30; ++i)
        source += "w" + std::to_string(i) + " = m" + std::to_string(i) + "\n";
    WriteText(dir.File("src.txt"), source);
    ASSERT_EQ(RunCli({"build", "--languages", "en", "fr", dir.File("src.txt"),
                      dir.File("English-French.ovd")})
                  .code,
              kOk);
    for (const char* command : {"lookup", "powersearch"}) {
        // --tsv prints one row per line, so counting newlines counts the lines printed.
        Result r = RunCli({command, "--dir", dir.Path(), "--pair", "en-fr", "--tsv", "w"});
        ASSERT_EQ(r.code, kOk) << command << ": " << r.err;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 12) << command << ":\n" << r.out;
    }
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
    // Four lines of output: the head, the pronunciation shown as a label, the translation, and the
    // next entry's head.
    Result r = RunCli({"lookup", "--dir", dir.Path(), "--pair", "en-fr", "--lines", "4", "hou"});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_EQ(r.out,
              "house [n.]\n    pronunciation: [haus]\n    maison [n.f.]\nto break the ice\n");

    // Whole entries by default; --tsv keeps the stored text.
    r = RunCli({"lookup", "--dir", dir.Path(), "--pair", "en-fr", "--entries", "2", "hou"});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_EQ(r.out, "house [n.]\n    pronunciation: [haus]\n    maison [n.f.]\nto break the ice\n"
                     "    rompre la glace\n");
    r = RunCli({"lookup", "--dir", dir.Path(), "--pair", "en-fr", "hou"});
    // Takes the last printed line: by default the final entry is not cut short.
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1),
              "    s\xC3\xA9same, ouvre-toi\n")
        << r.out; // the last entry is whole
    r = RunCli(
        {"lookup", "--dir", dir.Path(), "--pair", "en-fr", "--tsv", "--lines", "2", "house"});
    // TSV keeps the stored field text and puts the note in its own column: E for the entry row, T
    // for a translation.
    EXPECT_EQ(r.out, "E\thouse\tn.\nT\t{PRON:}[haus]\t\n");

    // "ELAN" finds "élan", so this search ignores case and accents.
    r = RunCli({"lookup", "--dir", dir.Path(), "--pair", "fr-en", "--tsv", "--lines", "2", "ELAN"});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_EQ(r.out, "E\t\xC3\xA9lan\tn.m.\nT\t\xC3\xA9lan\tn.\n");
}

// Nothing printed is exit code 1 with the reason on standard error, as grep does.
TEST_F(CliLookup, NothingFoundExitsWithOne) {
    struct Case {
        const char* word;
        const char* message;
    };
    const Case cases[] = {
        {"zzz", "no entries for \"zzz\""},
        {"\xE8\x8C\xB6", "has characters the dictionaries cannot hold"},        // Chinese
        {"caf\xF0\x9F\x98\x80", "has characters the dictionaries cannot hold"}, // an emoji
    };
    for (const Case& c : cases) {
        Result r = RunCli({"lookup", "--dir", dir.Path(), "--pair", "en-fr", c.word});
        EXPECT_EQ(r.code, kFailure) << c.word;
        EXPECT_EQ(r.out, "") << c.word;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // With --stdin, each query's rows end with a blank line; "zzz" gives an empty block. The exit
    // code is kOk because one query found something.
    Result some = RunCli(
        {"lookup", "--dir", dir.Path(), "--pair", "en-fr", "--stdin", "--tsv", "--lines", "1"},
        "zzz\nhouse\n");
    EXPECT_EQ(some.code, kOk);
    EXPECT_EQ(some.out, "\nE\thouse\tn.\n\n");
    // Every query empty: failure, as for a single word.
    EXPECT_EQ(RunCli({"lookup", "--dir", dir.Path(), "--pair", "en-fr", "--stdin"}, "zzz\n").code,
              kFailure);
}

TEST_F(CliLookup, AnswersManyQueriesFromStandardInput) {
    // The long pair name is accepted, "break the ice" finds "to break the ice", and the "\r\n"
    // ending is stripped.
    Result r = RunCli({"lookup", "--dir", dir.Path(), "--pair", "english-french", "--stdin", "--tsv", "--lines", "1"},
                      "house\nbreak the ice\n\xC3\xA9lan\r\n");
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_EQ(r.out, "E\thouse\tn.\n\nE\tto break the ice\t\n\nE\t\xC3\xA9lan\tn.\n\n");
}

TEST_F(CliLookup, PairsListsWhatPairTakes) {
    ASSERT_EQ(RunCli({"add", "--dir", dir.Path(), "--pair", "fr-en", "chat = cat"}).code, kOk);
    WriteText(dir.File("th.txt"), "n.\\n[1] go, leave =<= go\n");
    // Languages "0" and en make the module a thesaurus, listed as en-thesaurus.
    ASSERT_EQ(RunCli({"build", "--languages", "0", "en", dir.File("th.txt"),
                      dir.File("English-Thesaurus.ovd")})
                  .code,
              kOk);
    WriteText(dir.File("Junk.ovd"),
              "this is not a module at all, just some text that is long enough");
    Result r = RunCli({"pairs", "--dir", dir.Path()});
    ASSERT_EQ(r.code, kOk) << r.err;
    // Each pair lists both direction names, its modules and whether it has additions. The unusable
    // file is skipped with its reason.
    EXPECT_EQ(
        r.out,
        dir.Path() +
            ": 2 pairs; --pair takes the names before the colon\n"
            "en-thesaurus: English thesaurus, 1 module\n"
            "  English-Thesaurus.ovd: 1 entries\n"
            "en-fr, fr-en: English-French, 2 modules, with your additions\n"
            "  English-French-additions.ovd: 1 English and 1 French entries (additions)\n"
            "  English-French.ovd: 4 English and 5 French entries\n" // sesame links one way
            "skipped Junk.ovd: not a usable module: not a language module (wrong magic number)\n")
        << r.out;
    EXPECT_EQ(RunCli({"pairs", "--dir", dir.File("nope")}).code, kFailure);
}

// The folder scan is the window's: a module of an older format is not looked up until the
// format update has converted it, and info --dir says why.
TEST_F(CliLookup, ModulesTheWindowWouldSkipAreSkippedWithTheirReason) {
    // A copy of the same lines in an older format, which lookup must not merge in.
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
    // Two skipped: the old module and the junk file, each with its reason listed below.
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
    // No German module exists, so this pair cannot be found.
    EXPECT_EQ(RunCli({"lookup", "--dir", dir.Path(), "--pair", "de-en", "Haus"}).code, kFailure);
    EXPECT_EQ(RunCli({"lookup", "--dir", dir.File("nope"), "--pair", "en-fr", "x"}).code, kFailure);
}

} // namespace
} // namespace ov::cli
