// Imports one small installed database and builds it into a module, when the package is
// there (the tests never need it).

#include "tools/DictdDatabase.h"
#include "tools/FreedictImporter.h"

#include "../engine/Fixture.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace ov {
namespace {

TEST(RealData, LatinEnglishDatabaseBuildsAndAnswersLookups) {
    const std::string index = "/usr/share/dictd/freedict-lat-eng.index";
    // The test is skipped, not failed, when the package is absent, so it never blocks a build.
    if (!std::filesystem::exists(index)) GTEST_SKIP() << "dict-freedict-lat-eng is not installed";

    DictdDatabase db;
    Status opened = db.Open(index);
    ASSERT_TRUE(opened) << opened.Message();
    // The importer learns from every parsed entry before any entry is written. This test keeps
    // that order: one loop to learn, then one to write.
    FreedictImporter importer(kLatin, kEnglish);
    std::vector<FreedictEntry> entries;
    for (std::string_view text : db.Entries()) {
        if (auto e = ParseFreedictEntry(text)) {
            importer.Learn(*e, kLatin, kEnglish);
            entries.push_back(std::move(*e));
        }
    }
    // More than 1000 entries shows the database was really read, not just opened while yielding
    // almost nothing.
    ASSERT_GT(entries.size(), 1000u);
    std::ostringstream out;
    SourceWriter writer(out);
    for (const FreedictEntry& e : entries)
        importer.Write(e, writer);

    test::TempDir dir;
    BuildOptions options;
    // The builder gets English first and Latin second, the same order later passed to
    // SetActivePair.
    options.first = kEnglish;
    options.second = kLatin;
    ModuleBuilder builder(options);
    builder.AddText(out.str());
    BuildReport report;
    Status written = builder.Write(dir.File("Latin-English.ovd"), report);
    ASSERT_TRUE(written) << written.Message();
    // Zero skipped lines means every written source line parsed. A single part means one module
    // file came out.
    EXPECT_EQ(report.skipped, 0u);
    ASSERT_EQ(report.parts.size(), 1u);

    ModuleSet set(true);
    ASSERT_TRUE(set.Add(dir.File("Latin-English.ovd")));
    set.SetActivePair(kEnglish, kLatin);
    // Find places the cursor on the headword. The lines right after it that answer OnSubLine are
    // its translations, and the loop scans them until the first other line.
    MergedCursor c = set.Find("salmo", kLatin);
    ASSERT_FALSE(c.AtEnd());
    EXPECT_EQ(c.Text(), "salmo");
    bool salmon = false;
    for (c.Next(); !c.AtEnd() && c.OnSubLine(); c.Next())
        salmon = salmon || c.Text() == "salmon";
    EXPECT_TRUE(salmon);
}

} // namespace
} // namespace ov
