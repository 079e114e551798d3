// orvanda-import run in-process on the small fixtures of tests/data/tools.

#include "tools/ImportCli.h"

#include "../engine/Fixture.h"
#include "engine/FileIo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace ov::tools {
namespace {

// Holds the exit code and both captured streams, so a test can check messages without using the
// process's real streams.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// Each call gets an empty input stream and fresh string streams, so no output carries over from
// one case to the next.
Outcome Import(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    int code = RunImport(args, {in, out, err});
    return {code, out.str(), err.str()};
}

// The trailing slash lets fixture names be appended directly. ORVANDA_TEST_DATA is a macro that
// supplies the data folder.
const std::string kData = ORVANDA_TEST_DATA "/tools/";

TEST(ImportCli, WrongArgumentsExitWithTwoAndTheUsage) {
    // Each case is wrong in one way: no command, an unknown command, too few or too many paths, an
    // unknown option, a missing --from, an unknown or repeated language, or mythes without a
    // usable --language.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"ding", "only-one"},
        {"ding", "a", "b", "c"},
        {"ding", "--bogus", "a", "b"},
        {"freedict", "--to", "fr", "a.index", "out"},
        {"freedict", "--from", "en", "--to", "klingon", "a.index", "out"},
        {"freedict", "--from", "en", "--to", "en", "a.index", "out"},
        {"mythes", "th.dat", "out"},
        {"mythes", "--language", "0", "th.dat", "out"},
    };
    for (const auto& args : cases) {
        Outcome r = Import(args);
        // Printing the whole argument vector shows which case failed.
        EXPECT_EQ(r.code, cli::kUsage) << testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
    }
    // --help alone exits with kOk, so the usage exit code is left for wrong arguments.
    EXPECT_EQ(Import({"--help"}).code, cli::kOk);
}

TEST(ImportCli, WritesSourceLinesAndASummary) {
    test::TempDir dir;
    // The cases leave out the output path. The loop appends it, so both runs write to the same
    // file in one temporary folder.
    const struct {
        std::vector<std::string> args;
        const char* line; // one line the output must hold
    } cases[] = {
        {{"freedict", "--from", "en", "--to", "fr", kData + "sample.index"}, "cave =>= 1 grotte\n"},
        {{"mythes", "--language", "fr", kData + "thes-utf8.dat"}, "\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back(dir.File("out.txt"));
        Outcome r = Import(args);
        ASSERT_EQ(r.code, cli::kOk) << r.err;
        // The summary goes to the output stream, and the line check reads the file that was
        // written.
        EXPECT_NE(r.out.find("source lines in"), std::string::npos) << r.out;
        Result<std::string> text = ReadFileText(dir.File("out.txt"));
        ASSERT_TRUE(text);
        EXPECT_NE(text->find(c.line), std::string::npos) << *text;
        // After a successful run, no "out.txt.part" file may remain beside the output.
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.txt.part")));
    }
}

TEST(ImportCli, AnInputThatCannotBeReadLeavesNoOutput) {
    test::TempDir dir;
    // The cases are a missing ding index, a missing thesaurus, a WordNet folder without all its
    // files, and a thesaurus in an encoding the importer refuses.
    const std::vector<std::vector<std::string>> cases = {
        {"ding", dir.File("absent.index"), dir.File("out.txt")},
        {"mythes", "--language", "en", dir.File("absent.dat"), dir.File("out.txt")},
        // The fixture folder holds nouns and adjectives only.
        {"wordnet", ORVANDA_TEST_DATA "/tools", dir.File("out.txt")},
        {"mythes", "--language", "en", kData + "thes-koi8.dat", dir.File("out.txt")},
    };
    for (const auto& args : cases) {
        Outcome r = Import(args);
        EXPECT_EQ(r.code, cli::kFailure) << args[0];
        // Failure messages start with the tool name and the command, followed by ": ".
        EXPECT_NE(r.err.find("orvanda-import " + args[0] + ": "), std::string::npos) << r.err;
        // A failed run leaves neither the output file nor its ".part" file behind.
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.txt"))) << args[0];
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.txt.part"))) << args[0];
    }
}

} // namespace
} // namespace ov::tools
