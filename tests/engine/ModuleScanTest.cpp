// The one folder scan that the command line and the window both register through.

#include "Fixture.h"

#include "engine/MergedCursor.h"
#include "engine/ModuleScan.h"
#include "engine/ModuleSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace ov {
namespace {

using test::BuildModule;
using test::TempDir;

// Keeps what follows the last '/'; a path with no '/' comes back whole, since npos + 1 wraps to 0.
std::string NameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

TEST(ModuleScan, RegistersUsableModulesAndSaysWhyOthersAreSkipped) {
    TempDir first, second;
    BuildModule(first.File("b-English-French.ovd"), kEnglish, kFrench, {"cat = chat"});
    BuildModule(first.File("a-English-German.ovd"), kEnglish, kGerman, {"dog = Hund"}, true);
    BuildOptions old;
    old.first = kEnglish;
    old.second = kSpanish;
    old.formatVersion = 0x42;
    ModuleBuilder builder(old);
    builder.AddLine("cat = gato");
    BuildReport report;
    ASSERT_TRUE(builder.Write(first.File("c-old.ovd"), report).Ok());
    std::ofstream(first.File("d-damaged.ovd")) << "not a module, but long enough to hold a header";
    // Neither notes.txt nor the .save copy, which stands beside its existing module, gives any
    // registered, skipped or restored entry. The exact counts below depend on that.
    std::ofstream(first.File("notes.txt")) << "not a module file name";
    // The copy a format update keeps beside the module it converted.
    BuildModule(first.File("c-old.ovd.save"), kEnglish, kSpanish, {"cat = gato"});
    // The second folder repeats a name of the first and adds a module of its own.
    BuildModule(second.File("b-English-French.ovd"), kEnglish, kFrench, {"cat = matou"});
    BuildModule(second.File("f-French-German.ovd"), kFrench, kGerman, {"chat = Katze"});

    ModuleSet set;
    // Folders are taken in the order given. A missing folder is reported in unreadableFolders
    // rather than failing the scan.
    ModuleScan scan = ScanModuleFolders({first.Path(), second.Path(), first.File("missing")}, set);

    std::vector<std::string> registered;
    for (const FoundModule& m : scan.registered)
        registered.push_back(NameOf(m.path));
    // Names come out folder by folder, and by name within a folder. The first folder's
    // b-English-French.ovd wins, and the second's copy of that name is skipped, not swapped in.
    EXPECT_EQ(registered, (std::vector<std::string>{"a-English-German.ovd", "b-English-French.ovd",
                                                    "f-French-German.ovd"}));
    ASSERT_EQ(set.Count(), 3u);
    // Index 1 in the set is the first folder's b-English-French.ovd: registration follows the scan
    // order, and the kept duplicate is the earlier one.
    EXPECT_EQ(set.PathAt(1), first.File("b-English-French.ovd"));
    EXPECT_EQ(scan.registered[0].header.secondLanguage, kGerman);

    const struct {
        const char* name;
        SkipReason reason;
        const char* detail;
    } expected[] = {
        {"c-old.ovd", SkipReason::NeedsFormatUpdate, "4.2"},
        {"d-damaged.ovd", SkipReason::Damaged, "magic"},
        {"b-English-French.ovd", SkipReason::Duplicate, "b-English-French.ovd"},
    };
    // The skipped list follows scan order too: the first folder's two bad files, then the second
    // folder's duplicate.
    ASSERT_EQ(scan.skipped.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const SkippedModule& s = scan.skipped[i];
        EXPECT_EQ(NameOf(s.module.path), expected[i].name);
        EXPECT_EQ(s.reason, expected[i].reason) << expected[i].name;
        EXPECT_NE(s.detail.find(expected[i].detail), std::string::npos) << s.detail;
    }
    EXPECT_EQ(scan.unreadableFolders, std::vector<std::string>{first.File("missing")});
    EXPECT_TRUE(scan.restored.empty());
}

TEST(ModuleScan, ALookupMergesTheAdditionsWhateverTheNumberOfModules) {
    TempDir dir;
    // Ten maker modules whose names sort before the additions'.
    for (char c = '0'; c <= '9'; ++c)
        BuildModule(dir.File(std::string(1, c) + ".ovd"), kEnglish, kFrench,
                    {"cat = chat " + std::string(1, c)});
    BuildModule(dir.File("English-French-additions.ovd"), kEnglish, kFrench, {"cat = minou"}, true);
    ModuleSet set;
    ScanModuleFolders({dir.Path()}, set);
    set.SetActivePair(kEnglish, kFrench);
    // Eleven modules share the pair, and 7, 8 and 9 are left out. The cap these assertions expect
    // is therefore eight: modules 0 to 6 plus the additions, which are kept and placed last even
    // though their name sorts after the rest.
    std::vector<LanguageModule*> merged = set.OpenModulesOfActivePair();
    ASSERT_EQ(merged.size(), ModuleSet::kMaxMergedModules);
    EXPECT_EQ(NameOf(merged.back()->Path()), "English-French-additions.ovd");
    std::vector<std::string> leftOut;
    // The pair is given here in the reverse order and still finds the left-out modules, so pairs
    // match whatever their order.
    for (const std::string& p : set.LeftOutOfPair(kFrench, kEnglish))
        leftOut.push_back(NameOf(p));
    EXPECT_EQ(leftOut, (std::vector<std::string>{"7.ovd", "8.ovd", "9.ovd"}));
    EXPECT_TRUE(set.LeftOutOfPair(kEnglish, kGerman).empty());

    std::vector<std::string> translations;
    MergedCursor c = set.Find("cat", kEnglish);
    // Next is called first to reach the entry's first line. Sub-line texts are collected until the
    // cursor leaves them. "minou" among them shows the additions are merged into the lookup.
    for (c.Next(); !c.AtEnd() && c.OnSubLine(); c.Next())
        translations.push_back(c.Text());
    EXPECT_NE(std::find(translations.begin(), translations.end(), "minou"), translations.end());
}

TEST(ModuleScan, AFileThatCannotBeReadIsSkipped) {
    // Root can read a file with no permissions, so the chmod below could not make it unreadable.
    if (::geteuid() == 0) GTEST_SKIP() << "every file is readable to root";
    TempDir dir;
    BuildModule(dir.File("m.ovd"), kEnglish, kFrench, {"cat = chat"});
    ASSERT_EQ(::chmod(dir.File("m.ovd").c_str(), 0), 0);
    ModuleSet set;
    ModuleScan scan = ScanModuleFolders({dir.Path()}, set);
    ASSERT_EQ(scan.skipped.size(), 1u);
    EXPECT_EQ(scan.skipped[0].reason, SkipReason::Unreadable);
    // The unreadable file is skipped, with a reason saying so, and nothing is registered.
    EXPECT_EQ(set.Count(), 0u);
}

} // namespace
} // namespace ov
