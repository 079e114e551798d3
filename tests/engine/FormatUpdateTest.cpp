/*
 * Tests the upgrade of modules written with an older format version. BuildOld writes such modules,
 * and each test compares a module before and after UpdateModuleFormat through its raw bytes, its
 * exported lines and the merged lookup walk from its languages. Other tests cover which files in a
 * folder are picked for updating, the ".save" copy of the original, failures that leave files as
 * they were, progress reports, cancelling between files, and carrying on past a file that fails.
 */
#include "Fixture.h"

#include "engine/FormatUpdate.h"
#include "engine/LanguageModule.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleExport.h"
#include "engine/ModuleHeader.h"
#include "engine/ModuleSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace ov {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// Reads the whole file as bytes. A file that does not open gives an empty vector.
Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Like test::BuildModule, but writes format version 0x42 and puts kinds into the header flags, so
// the result is picked up by CollectModulesToUpdate.
void BuildOld(const std::string& path, LanguageCode a, LanguageCode b,
              const std::vector<std::string>& lines, std::uint32_t kinds = 0, bool user = false) {
    BuildOptions options;
    options.first = a;
    options.second = b;
    options.flags = kinds;
    options.formatVersion = 0x42;
    options.userModule = user;
    ModuleBuilder builder(options);
    for (const std::string& l : lines)
        builder.AddLine(l);
    BuildReport report;
    Status written = builder.Write(path, report);
    // An ASSERT inside a void helper returns only from the helper, so the calling test goes on
    // after a failed build.
    ASSERT_TRUE(written) << written.Message();
}

// The module as source lines, in the order ExportModule gives them.
std::vector<std::string> Exported(const std::string& path) {
    LanguageModule m;
    EXPECT_TRUE(m.Open(path)) << path;
    std::vector<std::string> lines;
    ExportModule(m, [&](const std::string& l) { lines.push_back(l); });
    return lines;
}

// The header supplies the module's own language pair, so the set can activate it whatever the pair
// is.
std::vector<std::string> Lookups(const std::string& path, LanguageCode language) {
    Result<ModuleHeader> header = ReadHeader(path);
    EXPECT_TRUE(header) << path;
    // A default header when reading fails lets the walk go on, after the EXPECT above has already
    // reported the failure.
    const ModuleHeader h = header ? *header : ModuleHeader{};
    ModuleSet set(true);
    EXPECT_TRUE(set.Add(path));
    set.SetActivePair(h.firstLanguage, h.secondLanguage);
    std::vector<std::string> out;
    for (MergedCursor c = set.Begin(language); !c.AtEnd(); c.Next())
        out.push_back((c.OnSubLine() ? "    " : "") + c.Text() + " [" + c.Note() + "]");
    return out;
}

// The lines cover notes on either side, a phrase, both one-way separators, bytes above 127 and a
// {PRON:} transcription.
const std::vector<std::string> kLines = {"cat [n.] = chat [n.m.]",
                                         "house [n.] = maison [n.f.]",
                                         "home = maison [n.f.]",
                                         "to break the ice = rompre la glace",
                                         "open sesame =>= s\xE9same, ouvre-toi",
                                         "sesame [n.] =<= s\xE9same [n.m.]",
                                         "run = {PRON:}[r\xE6n]"};

TEST(FormatUpdate, CollectsOnlySoundModulesOfAnOlderFormat) {
    TempDir dir;
    BuildOld(dir.File("b-old.ovd"), kEnglish, kFrench, kLines);
    BuildOld(dir.File("a-old.ovd"), kEnglish, kGerman, {"dog = Hund"});
    test::BuildModule(dir.File("current.ovd"), kEnglish, kSpanish, {"dog = perro"});
    // A file that is not a module must be skipped, not reported as one needing an update.
    std::ofstream(dir.File("broken.ovd")) << "not a module";
    // Copies of an old module under other endings are not picked, so only ".ovd" files count.
    fs::copy_file(dir.File("a-old.ovd"), dir.File("a-old.ovd.save"));
    fs::copy_file(dir.File("a-old.ovd"), dir.File("notes.txt"));
    // The list comes back sorted by path: "a-old" comes first although "b-old" was built first.
    EXPECT_EQ(CollectModulesToUpdate(dir.Path()),
              (std::vector<std::string>{dir.File("a-old.ovd"), dir.File("b-old.ovd")}));
    // A missing folder gives an empty list rather than an error.
    EXPECT_TRUE(CollectModulesToUpdate(dir.File("missing")).empty());
}

TEST(FormatUpdate, ConvertsKeepingTheSaveTwinAndTheLookups) {
    TempDir dir;
    std::string path = dir.File("English-French.ovd");
    // Kind bits 0x00000002 are set, so the test can check that they survive the update.
    BuildOld(path, kEnglish, kFrench, kLines, 0x00000002);
    Bytes old = ReadBytes(path);
    std::vector<std::string> english = Lookups(path, kEnglish);
    std::vector<std::string> french = Lookups(path, kFrench);
    // Bytes, lookups from both sides and exported lines are all taken before the update as the
    // reference.
    std::vector<std::string> lines = Exported(path);

    Status updated = UpdateModuleFormat(path);
    ASSERT_TRUE(updated) << updated.Message();
    // The ".save" copy is byte for byte the file as it was.
    EXPECT_EQ(ReadBytes(path + ".save"), old);
    Result<ModuleHeader> header = ReadHeader(path);
    ASSERT_TRUE(header);
    const ModuleHeader& h = *header;
    EXPECT_FALSE(NeedsFormatUpdate(h.flags));
    // The kind bits given at build time are still in the low part of the flags.
    EXPECT_EQ(h.flags, 0x43000002u); // the kind bits stay
    EXPECT_FALSE(h.IsUserModule());  // the maker's check block
    EXPECT_EQ(Lookups(path, kEnglish), english);
    EXPECT_EQ(Lookups(path, kFrench), french);
    EXPECT_EQ(Exported(path), lines);
    // The one-way line must be present in the export, so the equal exports above are not equal
    // merely by both being empty.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "open sesame =>= s\xE9same, ouvre-toi"),
              lines.end());
    // Once updated, the folder yields nothing more to update, and the ".save" copy is not picked.
    EXPECT_TRUE(CollectModulesToUpdate(dir.Path()).empty());
}

TEST(FormatUpdate, ThesaurusGroupsDefinitionsAndAdditionsKeepWhatTheyAre) {
    struct Case {
        const char* name;
        LanguageCode a, b;
        std::vector<std::string> lines;
        bool user;
    };
    // A thesaurus (neutral first language), a definitions module (one language on both sides) and
    // a user module. Each must keep its kind through the update.
    const Case cases[] = {
        {"thesaurus groups keep their line breaks",
         kNeutral,
         kEnglish,
         {"adj. glad\\n[1] happy, glad, content = glad",
          "adj. glad\\n[1] happy, glad, content = happy"},
         false},
        {"definitions", kEnglish, kEnglish, {"cat = a small animal", "dog =>= an animal"}, false},
        {"an old additions module stays the user's", kEnglish, kFrench, {"cat = chat"}, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string path = dir.File("m.ovd");
        BuildOld(path, c.a, c.b, c.lines, 0, c.user);
        std::vector<std::string> lines = Exported(path);
        // Lookups start from the second language, which is the side with entries for all three
        // kinds.
        std::vector<std::string> looks = Lookups(path, c.b);
        ASSERT_TRUE(UpdateModuleFormat(path)) << c.name;
        EXPECT_EQ(Exported(path), lines) << c.name;
        EXPECT_EQ(Lookups(path, c.b), looks) << c.name;
        Result<ModuleHeader> h = ReadHeader(path);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->IsUserModule(), c.user) << c.name;
    }
    TempDir dir;
    BuildOld(dir.File("t.ovd"), kNeutral, kEnglish, cases[0].lines);
    ASSERT_TRUE(UpdateModuleFormat(dir.File("t.ovd")));
    LanguageModule m;
    ASSERT_TRUE(m.Open(dir.File("t.ovd")));
    // The first record after recordsStart holds real newlines where the source had "\n" escapes.
    EXPECT_EQ(m.Text(m.Header().recordsStart), "adj. glad\n[1] happy, glad, content");
}

TEST(FormatUpdate, AFailedUpdateLeavesTheFileInPlace) {
    TempDir dir;
    std::string path = dir.File("English-French.ovd");
    BuildOld(path, kEnglish, kFrench, kLines);
    Bytes old = ReadBytes(path);

    // The ".save" of an earlier update is neither replaced nor is the module moved.
    std::ofstream(path + ".save") << "earlier copy";
    // An existing ".save" makes the update fail before anything is moved.
    Status updated = UpdateModuleFormat(path);
    EXPECT_FALSE(updated);
    // The message must name the reason, so the caller can tell this failure apart from others.
    EXPECT_NE(updated.Message().find("exists already"), std::string::npos) << updated.Message();
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(ReadBytes(path + ".save"),
              Bytes({'e', 'a', 'r', 'l', 'i', 'e', 'r', ' ', 'c', 'o', 'p', 'y'}));

    // A file that does not open goes back under its own name.
    std::string broken = dir.File("broken.ovd");
    std::ofstream(broken) << "not a module";
    EXPECT_FALSE(UpdateModuleFormat(broken));
    // The broken file keeps all 12 bytes of "not a module" under its own name.
    EXPECT_EQ(ReadBytes(broken).size(), 12u);
    // No ".save" is left behind by an update that failed.
    EXPECT_FALSE(fs::exists(broken + ".save"));
}

TEST(FormatUpdate, ProgressGrowsEvenlyToOne) {
    TempDir dir;
    std::vector<std::string> lines;
    // The 3000 English words share 700 French words, since i % 700 repeats, so the French side has
    // entries with several translations each.
    for (int i = 0; i < 3000; ++i)
        lines.push_back("word" + std::to_string(i) + " [n.] = mot" + std::to_string(i % 700) +
                        " [n.m.]");
    BuildOld(dir.File("big.ovd"), kEnglish, kFrench, lines);
    std::vector<double> seen;
    FormatUpdateCallbacks callbacks;
    callbacks.fraction = [&](double f) { seen.push_back(f); };
    ASSERT_TRUE(UpdateModuleFormat(dir.File("big.ovd"), callbacks));
    // At least 30 reports are needed, so the steps checked below are of a size that matters.
    ASSERT_GE(seen.size(), 30u);
    EXPECT_EQ(seen.back(), 1.0);
    // The last step is left out because the final 1.0 may follow a shorter step.
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) { // the final 1 may come sooner
        // Each step grows by about one hundredth, with 1e-9 allowed for floating-point rounding.
        EXPECT_GE(seen[i] - seen[i - 1], 0.01 - 1e-9) << i;
        EXPECT_LE(seen[i] - seen[i - 1], 0.1) << i; // no long stall followed by a jump
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Every phase moves the bar: the reading and the writing report as they go.
    auto within = [&](double lo, double hi) {
        return std::count_if(seen.begin(), seen.end(), [&](double f) { return f > lo && f < hi; });
    };
    // kExportWeight and kReadWeight are the shares of the bar given to the first two phases. More
    // than five reports must fall inside the reading range and inside the writing range.
    EXPECT_GT(within(kExportWeight, kExportWeight + kReadWeight), 5);
    EXPECT_GT(within(kExportWeight + kReadWeight, 1.0), 5);
}

TEST(FormatUpdate, CancelStopsBeforeTheNextFileAndFinishesTheCurrentOne) {
    TempDir dir;
    std::vector<std::string> paths;
    for (const char* name : {"a.ovd", "b.ovd", "c.ovd"}) {
        paths.push_back(dir.File(name));
        BuildOld(paths.back(), kEnglish, kFrench, kLines);
    }
    Bytes old = ReadBytes(paths[1]);
    // The cancel flag is atomic because it is read by the update loop while a callback or another
    // thread sets it.
    std::atomic<bool> cancel{false};
    std::vector<std::string> started;
    FormatUpdateCallbacks callbacks;
    callbacks.fileStarted = [&](const std::string& p) {
        started.push_back(p);
        // Cancelling during the first file lets that file finish, and no further file is started.
        cancel = true; // pressed while the first file converts
    };
    FormatUpdateResult r = UpdateModuleFormats(paths, cancel, callbacks);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(started, std::vector<std::string>{paths[0]});
    EXPECT_EQ(r.updated, std::vector<std::string>{paths[0]});
    EXPECT_EQ(r.notStarted, (std::vector<std::string>{paths[1], paths[2]}));
    // The files that were not started keep their bytes and get no ".save".
    EXPECT_EQ(ReadBytes(paths[1]), old);
    EXPECT_FALSE(fs::exists(paths[1] + ".save"));
    // The files that were not started are still old, so a later collection finds exactly them.
    EXPECT_EQ(CollectModulesToUpdate(dir.Path()), r.notStarted);
}

TEST(FormatUpdate, AFailureDoesNotStopTheOtherFiles) {
    TempDir dir;
    std::ofstream(dir.File("a.ovd")) << "not a module";
    BuildOld(dir.File("b.ovd"), kEnglish, kFrench, kLines);
    std::atomic<bool> cancel{false};
    // The default callbacks are used, so no callback is needed to go on past a failure.
    FormatUpdateResult r = UpdateModuleFormats({dir.File("a.ovd"), dir.File("b.ovd")}, cancel);
    ASSERT_EQ(r.failed.size(), 1u);
    // Each failure is a pair whose first member is the path of the file that failed.
    EXPECT_EQ(r.failed[0].first, dir.File("a.ovd"));
    EXPECT_EQ(r.updated, std::vector<std::string>{dir.File("b.ovd")});
    EXPECT_FALSE(r.cancelled);
}

} // namespace
} // namespace ov
