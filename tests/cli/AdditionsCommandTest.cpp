/*
 * Drives the command-line tool's add, import, delete and update-format commands through RunCli
 * against a temporary folder, checking exit codes, printed messages and the files left behind. A
 * user's lines go into a separate additions module named after the pair, beside the maker's
 * modules. Lookups through the same tool confirm what that module adds to the results. Refused
 * input is checked to leave files byte for byte as they were, and deletions to touch only the
 * additions. The last test points XDG_DATA_HOME at per-user folders to show where additions go
 * when the program folder is read-only.
 */
#include "cli/Cli.h"
#include "RunCli.h"

#include "../engine/Fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace ov::cli {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

using test::Result;
using test::RunCli;

// Binary mode so "\r\n" and raw non-UTF-8 bytes reach the file unchanged. The temporary stream is
// closed at the end of the statement, before any command reads the file.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Reads the whole file as bytes, for exact before-and-after comparisons. A file that cannot be
// opened yields an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class AdditionsCommands : public ::testing::Test {
protected:
    // A small default line count keeps expected outputs down to the first entries found.
    Result Lookup(const std::string& pair, const std::string& word, int lines = 3) {
        return RunCli({"lookup", "--dir", dir.Path(), "--pair", pair, "--lines",
                       std::to_string(lines), word});
    }
    std::string Additions() const { return dir.File("English-French-additions.ovd"); }

    TempDir dir;
    // Shared by tests that reassign one result many times.
    Result r_;
};

TEST_F(AdditionsCommands, UsageErrorsExitWithTwo) {
    // The cases in order: no pair, no line, two lines, a thesaurus pair, an unknown language,
    // import without --right, a right side of "0", an unknown encoding, delete without a word, an
    // empty --translation, an extra argument, and an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {"add", "--dir", dir.Path(), "cat = chat"},
        {"add", "--dir", dir.Path(), "--pair", "en-fr"},
        {"add", "--dir", dir.Path(), "--pair", "en-fr", "cat = chat", "dog = chien"},
        {"add", "--dir", dir.Path(), "--pair", "en-thesaurus", "cat = chat"},
        {"add", "--dir", dir.Path(), "--pair", "klingon-fr", "cat = chat"},
        {"import", "--dir", dir.Path(), "--left", "en", "file.txt"},
        {"import", "--dir", dir.Path(), "--left", "en", "--right", "0", "file.txt"},
        {"import", "--dir", dir.Path(), "--left", "en", "--right", "fr", "--encoding", "ebcdic",
         "f"},
        {"delete", "--dir", dir.Path(), "--pair", "en-fr"},
        {"delete", "--dir", dir.Path(), "--pair", "en-fr", "--translation", "", "cat"},
        {"update-format", "--dir", dir.Path(), "extra"},
        {"update-format", "--bogus"},
    };
    for (const auto& args : cases) {
        Result r = RunCli(args);
        EXPECT_EQ(r.code, kUsage) << args[0] << " " << args.back();
        EXPECT_FALSE(r.err.empty());
    }
    // A usage error must not create the additions module or anything else.
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST_F(AdditionsCommands, AddCreatesTheModuleAndLookupsShowTheEntry) {
    Result r = RunCli({"add", "--dir", dir.Path(), "--pair", "en-fr", "cat [n.] = chat [n.m.]"});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_EQ(r.out, "Added to English-French-additions.ovd\n");
    EXPECT_EQ(Lookup("en-fr", "cat").out, "cat [n.]\n    chat [n.m.]\n");
    // One add serves both directions: the French side is found under fr-en.
    EXPECT_EQ(Lookup("fr-en", "chat").out, "chat [n.m.]\n    cat [n.]\n");

    // Adding the same line again succeeds with exit code kOk but writes nothing new.
    r = RunCli({"add", "--dir", dir.Path(), "--pair", "en-fr", "cat [n.] = chat [n.m.]"});
    EXPECT_EQ(r.code, kOk);
    EXPECT_EQ(r.out, "Already in English-French-additions.ovd\n");

    // UTF-8 in, Windows-1252 stored; the line is read in the order the pair names.
    r = RunCli({"add", "--dir", dir.Path(), "--pair", "fr-en", "\xC3\xA9lan [n.m.] = momentum"});
    ASSERT_EQ(r.code, kOk) << r.err;
    EXPECT_EQ(Lookup("en-fr", "momentum").out, "momentum\n    \xC3\xA9lan [n.m.]\n");

    // Snapshot to prove that each refused line below leaves the additions file untouched.
    std::string before = ReadText(Additions());
    for (const char* bad : {"no equals", "cat =", "\xE2\x82\xAC\xE2\x98\x83 = snow"}) {
        r = RunCli({"add", "--dir", dir.Path(), "--pair", "en-fr", bad});
        EXPECT_EQ(r.code, kFailure) << bad;
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(ReadText(Additions()), before);
    // No module is created for a line that is refused.
    r = RunCli({"add", "--dir", dir.Path(), "--pair", "en-de", "no equals"});
    EXPECT_EQ(r.code, kFailure);
    EXPECT_FALSE(fs::exists(dir.File("English-German-additions.ovd")));
    // A --dir that does not exist is a failure, not a usage error.
    EXPECT_EQ(RunCli({"add", "--dir", dir.File("missing"), "--pair", "en-fr", "a = b"}).code,
              kFailure);
}

TEST_F(AdditionsCommands, ImportPrintsTheFirstWordAndSwapsTheSides) {
    // Six lines: two entries, the second ending in "\r\n", and four that are skipped (the blank
    // line, one without "=", and one with each side empty).
    WriteText(dir.File("fr.txt"), "\xEF\xBB\xBF\n" // a byte-order mark, then a blank line
                                  "chat [n.m.] = cat [n.]\n"
                                  "\xC3\xA9lan = momentum\r\n"
                                  "not an entry\n"
                                  "= seul\n"
                                  "seul =\n");
    Result r = RunCli(
        {"import", "--dir", dir.Path(), "--left", "fr", "--right", "en", dir.File("fr.txt")});
    ASSERT_EQ(r.code, kOk) << r.err;
    // The reported first word is the file's left column, as written, even though the module stores
    // the sides swapped to English-French.
    EXPECT_EQ(r.out, "2 added, 0 already there, 4 skipped (blank, without \"=\" or with an empty "
                     "side) in English-French-additions.ovd\nFirst word added: chat\n");
    EXPECT_EQ(Lookup("en-fr", "cat", 2).out, "cat [n.]\n    chat [n.m.]\n");
    // "elan" without the accent finds "élan", so the lookup here matches regardless of accents.
    EXPECT_EQ(Lookup("fr-en", "elan").out, "\xC3\xA9lan\n    momentum\n");

    // Windows-1252 files on request; a file that is not UTF-8 is refused with a hint.
    WriteText(dir.File("cp.txt"), "\xE9t\xE9 [n.] = summer\n");
    r = RunCli(
        {"import", "--dir", dir.Path(), "--left", "fr", "--right", "en", dir.File("cp.txt")});
    EXPECT_EQ(r.code, kFailure);
    // The refusal names the failing line and suggests the option that would read the file.
    EXPECT_NE(r.err.find("line 1"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--encoding cp1252"), std::string::npos) << r.err;
    r = RunCli({"import", "--dir", dir.Path(), "--encoding", "cp1252", "--left", "fr", "--right",
                "en", dir.File("cp.txt")});
    ASSERT_EQ(r.code, kOk) << r.err;
    // The first word is printed in UTF-8 even though the file was read as Windows-1252.
    EXPECT_NE(r.out.find("\nFirst word added: \xC3\xA9t\xC3\xA9\n"), std::string::npos) << r.out;

    EXPECT_EQ(RunCli({"import", "--dir", dir.Path(), "--left", "fr", "--right", "en",
                      dir.File("missing.txt")})
                  .code,
              kFailure);
}

TEST_F(AdditionsCommands, ImportStopsAtTheFirstFailingLine) {
    std::string text;
    for (int i = 0; i < 256; ++i)
        text += "cat = t" + std::to_string(i) + "\n";
    text += "dog = chien\n";
    WriteText(dir.File("many.txt"), text);
    Result r = RunCli(
        {"import", "--dir", dir.Path(), "--left", "en", "--right", "fr", dir.File("many.txt")});
    EXPECT_EQ(r.code, kFailure);
    EXPECT_NE(r.err.find("stopped at line 256"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("the lines before it were added"), std::string::npos) << r.err;
    EXPECT_EQ(Lookup("fr-en", "t254", 2).out, "t254\n    cat\n");
    // The "dog" line after the failing one was never reached.
    EXPECT_EQ(Lookup("en-fr", "dog", 1).out.find("dog"), std::string::npos);
}

TEST_F(AdditionsCommands, DeleteRemovesOnlyTheUsersLines) {
    WriteText(dir.File("src.txt"), "dog = chien\ncat = chat\n");
    ASSERT_EQ(RunCli({"build", "--languages", "en", "fr", dir.File("src.txt"),
                      dir.File("English-French.ovd")})
                  .code,
              kOk);
    std::string maker = ReadText(dir.File("English-French.ovd"));
    // "cat = chat" repeats a maker's line, which the deletions later rely on. The two "bat" lines
    // differ only in their notes.
    WriteText(dir.File("mine.txt"),
              "cat [n.] = chat [n.m.]\ncat [n.] = matou\ncat [v.] = fouetter\n"
              "cat = chat\nbat [n.] = chauve-souris\nbat [v.] = battre\n");
    ASSERT_EQ(RunCli({"import", "--dir", dir.Path(), "--left", "en", "--right", "fr",
                      dir.File("mine.txt")})
                  .code,
              kOk);
    // Twelve lines so the whole "cat" block stays in view.
    auto cats = [&] { return Lookup("en-fr", "cat", 12).out; };
    ASSERT_NE(cats().find("cat [n.]\n    chat [n.m.]\n    matou\n"), std::string::npos) << cats();

    // --translation removes one translation line and leaves the rest of the entry.
    r_ = RunCli(
        {"delete", "--dir", dir.Path(), "--pair", "en-fr", "--translation", "matou", "cat [n.]"});
    ASSERT_EQ(r_.code, kOk) << r_.err;
    EXPECT_EQ(r_.out, "Deleted 'matou' from English-French-additions.ovd\n");
    EXPECT_NE(cats().find("cat [n.]\n    chat [n.m.]\n"), std::string::npos) << cats();
    EXPECT_EQ(cats().find("matou"), std::string::npos) << cats();

    // From the other side: the French entry goes, and with it cat [v.], left without a link.
    r_ = RunCli({"delete", "--dir", dir.Path(), "--pair", "fr-en", "fouetter"});
    ASSERT_EQ(r_.code, kOk) << r_.err;
    EXPECT_EQ(cats().find("[v.]"), std::string::npos) << cats();

    // Without a note a word names its entry without a note, or else any entry of that text.
    r_ = RunCli({"delete", "--dir", dir.Path(), "--pair", "en-fr", "bat"});
    EXPECT_EQ(r_.code, kFailure);
    EXPECT_NE(r_.err.find("several lines:"), std::string::npos) << r_.err;
    EXPECT_NE(r_.err.find("'bat [n.]'"), std::string::npos) << r_.err;
    EXPECT_NE(r_.err.find("'bat [v.]'"), std::string::npos) << r_.err;
    // A line in both the maker's module and the additions leaves the additions only.
    r_ = RunCli({"delete", "--dir", dir.Path(), "--pair", "en-fr", "cat"});
    ASSERT_EQ(r_.code, kOk) << r_.err;
    EXPECT_NE(r_.out.find("stays in English-French.ovd"), std::string::npos) << r_.out;

    // The maker's lines are refused with a reason; nothing changes.
    std::string additions = ReadText(Additions());
    // Both words now exist only in the maker's module, so both are refused.
    for (const char* word : {"cat", "dog"}) {
        r_ = RunCli({"delete", "--dir", dir.Path(), "--pair", "en-fr", word});
        EXPECT_EQ(r_.code, kFailure) << word;
        EXPECT_NE(r_.err.find("only lines you added can be deleted"), std::string::npos) << r_.err;
    }
    // "ca" only begins entries, and the exact word is required.
    r_ = RunCli({"delete", "--dir", dir.Path(), "--pair", "en-fr", "ca"});
    EXPECT_EQ(r_.code, kFailure);
    EXPECT_NE(r_.err.find("no entry 'ca'"), std::string::npos) << r_.err;
    EXPECT_EQ(ReadText(dir.File("English-French.ovd")), maker);
    EXPECT_EQ(ReadText(Additions()), additions);
}

// A file written by the additions is a module like any other: info accepts it and its
// export is what the builder's module of the same lines exports.
TEST_F(AdditionsCommands, AdditionsReadBackLikeABuiltModule) {
    // A note on each side, a multiword entry, non-ASCII text, and two English words sharing one
    // French entry.
    const std::string lines = "house [n.] = maison [n.f.]\nto break the ice = rompre la glace\n"
                              "\xC3\xA9lan [n.] = \xC3\xA9lan [n.m.]\nhome = maison [n.f.]\n";
    WriteText(dir.File("src.txt"), lines);
    ASSERT_EQ(RunCli({"import", "--dir", dir.Path(), "--left", "en", "--right", "fr",
                      dir.File("src.txt")})
                  .code,
              kOk);
    Result info = RunCli({"info", Additions()});
    EXPECT_EQ(info.code, kOk) << info.out << info.err;
    EXPECT_NE(info.out.find("user module"), std::string::npos) << info.out;

    TempDir other;
    // The same lines built as a user module, in UTF-8, into another folder.
    ASSERT_EQ(RunCli({"build", "--languages", "en", "fr", "--user", "--encoding", "utf-8",
                      dir.File("src.txt"), other.File("built.ovd")})
                  .code,
              kOk);
    Result mine = RunCli({"export", "--encoding", "utf-8", Additions()});
    ASSERT_EQ(mine.code, kOk);
    EXPECT_EQ(mine.out, RunCli({"export", "--encoding", "utf-8", other.File("built.ovd")}).out);
    // Beyond equal exports, the two files must be identical byte for byte.
    EXPECT_EQ(ReadText(Additions()), ReadText(other.File("built.ovd")));
}

TEST_F(AdditionsCommands, UpdateFormatConvertsWithAProgressBar) {
    WriteText(dir.File("src.txt"), "cat = chat\ndog = chien\n");
    // --format-version 42 writes a module that info later reports as format 4.2, in need of an
    // update.
    ASSERT_EQ(RunCli({"build", "--languages", "en", "fr", "--format-version", "42",
                      dir.File("src.txt"), dir.File("English-French.ovd")})
                  .code,
              kOk);
    std::string old = ReadText(dir.File("English-French.ovd"));
    Result r = RunCli({"update-format", "--dir", dir.Path()});
    ASSERT_EQ(r.code, kOk) << r.err;
    // The progress bar line ends with the percentage and the module's file name.
    EXPECT_NE(r.out.find("] 100%  English-French.ovd"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1 updated"), std::string::npos) << r.out;
    // The old bytes are kept in a .save file next to the converted module.
    EXPECT_EQ(ReadText(dir.File("English-French.ovd.save")), old);
    EXPECT_NE(RunCli({"info", dir.File("English-French.ovd")}).out.find("4.3"), std::string::npos);
    EXPECT_EQ(Lookup("en-fr", "dog", 2).out, "dog\n    chien\n");

    // With nothing left at the old format, a second run succeeds and says so.
    r = RunCli({"update-format", "--dir", dir.Path()});
    EXPECT_EQ(r.code, kOk);
    EXPECT_NE(r.out.find("No module"), std::string::npos);

    // A conversion that fails is reported and leaves the module where it was.
    ASSERT_EQ(RunCli({"build", "--languages", "en", "de", "--format-version", "42",
                      dir.File("src.txt"), dir.File("English-German.ovd")})
                  .code,
              kOk);
    // A .save file with other content is already present for this module, and the conversion of
    // English-German fails.
    WriteText(dir.File("English-German.ovd.save"), "an earlier copy");
    r = RunCli({"update-format", "--dir", dir.Path()});
    EXPECT_EQ(r.code, kFailure);
    EXPECT_NE(r.err.find("English-German.ovd"), std::string::npos) << r.err;
    // The failed module is still in place under its own name.
    EXPECT_TRUE(fs::exists(dir.File("English-German.ovd")));
    EXPECT_EQ(RunCli({"update-format", "--dir", dir.File("missing")}).code, kFailure);
}

// A system-wide install: the program's folder is read-only. Each user's additions are
// made in and read from their own folder; the program's folder is never written.
TEST_F(AdditionsCommands, AReadOnlyFolderKeepsEachUsersAdditionsInTheirOwnFolder) {
    test::BuildModule(dir.File("English-French.ovd"), kEnglish, kFrench, {"cat = chat"});
    // From here on the program folder cannot be written, so each add, import and delete must go to
    // the user's folder.
    test::ReadOnly locked(dir.Path());
    TempDir first, second;
    // Where the additions are expected: under XDG_DATA_HOME for the first user.
    const std::string mine = first.Path() + "/orvanda/dictionaries";
    {
        test::EnvVar xdg("XDG_DATA_HOME", first.Path());
        r_ = RunCli({"add", "--dir", dir.Path(), "--pair", "en-fr", "dog = chien"});
        ASSERT_EQ(r_.code, kOk) << r_.err;
        EXPECT_TRUE(fs::exists(mine + "/English-French-additions.ovd"));
        WriteText(first.File("more.txt"), "cow = vache\n");
        r_ = RunCli({"import", "--dir", dir.Path(), "--left", "en", "--right", "fr",
                     first.File("more.txt")});
        ASSERT_EQ(r_.code, kOk) << r_.err;
        // The user's lines and the program's merge.
        EXPECT_EQ(Lookup("en-fr", "c", 4).out, "cat\n    chat\ncow\n    vache\n");
        EXPECT_EQ(Lookup("en-fr", "dog").out, "dog\n    chien\n");
        // Deleting works on the user's additions, though the program folder is read-only.
        r_ = RunCli({"delete", "--dir", dir.Path(), "--pair", "en-fr", "cow"});
        ASSERT_EQ(r_.code, kOk) << r_.err;
        EXPECT_EQ(Lookup("en-fr", "cow").out.find("vache"), std::string::npos);
    }
    {
        // Another user sees the program's modules and none of the first user's additions.
        test::EnvVar xdg("XDG_DATA_HOME", second.Path());
        EXPECT_EQ(Lookup("en-fr", "dog").out.find("chien"), std::string::npos);
        EXPECT_EQ(Lookup("en-fr", "cat").out, "cat\n    chat\n");
    }
    {
        // A user folder that cannot be made is named in the message.
        WriteText(second.File("file"), "");
        test::EnvVar xdg("XDG_DATA_HOME", second.File("file"));
        r_ = RunCli({"add", "--dir", dir.Path(), "--pair", "en-fr", "dog = chien"});
        EXPECT_EQ(r_.code, kFailure);
        EXPECT_NE(r_.err.find("in " + second.File("file") + "/orvanda/dictionaries"),
                  std::string::npos)
            << r_.err;
    }
    // The program folder still holds only the maker's module.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

} // namespace
} // namespace ov::cli
