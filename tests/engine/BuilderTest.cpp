/*
 * Tests the module builder: lines of "word = translation" text are built into module files with
 * BuildModule or a ModuleBuilder, then read back by exporting every record as sorted lines,
 * reading the header, or searching through a ModuleSet. Round trips check that rebuilding from an
 * export gives the same export again. Other tests check the report's counters, the numbered
 * messages for lines that are not stored, the cap on links per record, splitting into several
 * parts, and how the sides swap when the languages come in the other order.
 */
#include "Fixture.h"

#include "engine/LanguageModule.h"
#include "engine/ModuleExport.h"
#include "engine/ModuleHeader.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ov {
namespace {

using test::BuildModule;
using test::TempDir;

// Opens the module, failing the test if it cannot, and collects each exported line. Sorting makes
// comparisons independent of the order the export produces.
std::vector<std::string> Export(const std::string& path) {
    LanguageModule m;
    EXPECT_TRUE(m.Open(path));
    std::vector<std::string> lines;
    ExportModule(m, [&](const std::string& l) { lines.push_back(l); });
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Covers a plain link, one word with two translations, a first byte above 0x7F, phrases, both
// one-way arrows and a pronunciation field.
const std::vector<std::string> kSample = {
    "chat [n.m.] = cat [n.]",
    "maison [n.f.] = house [n.]",
    "maison [n.f.] = home",
    "\xE9lan [n.m.] = momentum",
    "rompre la glace = to break the ice",
    "s\xE9same, ouvre-toi =>= open sesame",
    "s\xE9same [n.m.] =<= sesame [n.]",
    "prononciation = {PRON:}[pr\xE9]",
};

TEST(Builder, ExportOfABuiltModuleRebuildsTheSameModule) {
    TempDir dir;
    // With French given first the sides are swapped, so the export puts English on the left and
    // each one-way arrow turns round: "=>=" comes back as "=<=", as the checks below expect.
    BuildModule(dir.File("a.ovd"), kFrench, kEnglish, kSample); // French on the left: swapped
    std::vector<std::string> first = Export(dir.File("a.ovd"));
    EXPECT_NE(std::find(first.begin(), first.end(), "cat [n.] = chat [n.m.]"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "open sesame =<= s\xE9same, ouvre-toi"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "sesame [n.] =>= s\xE9same [n.m.]"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "{PRON:}[pr\xE9] = prononciation"), first.end());
    // English is first here, so no swap happens and the export must equal the first one line for
    // line.
    BuildModule(dir.File("b.ovd"), kEnglish, kFrench, first);
    EXPECT_EQ(Export(dir.File("b.ovd")), first);
}

TEST(Builder, LayoutAndCounts) {
    TempDir dir;
    BuildReport r = BuildModule(dir.File("m.ovd"), kEnglish, kFrench,
                                {"cat [n.] = chat [n.m.]", "cat [n.] = chat [n.m.]", "to break the ice = rompre la glace"});
    ASSERT_EQ(r.parts.size(), 1u);
    // The repeated cat line is stored once, which is why each side holds 2 records and not 3.
    EXPECT_EQ(r.duplicates, 1u);
    const auto& p = r.parts[0];
    EXPECT_EQ(p.recordsA, 2u);
    EXPECT_EQ(p.recordsB, 2u);
    // Only cat, break and ice are counted as items; "to" and "the" add none.
    EXPECT_EQ(p.itemsA, 3u); // cat; break and ice
    EXPECT_EQ(p.itemsB, 3u); // chat; rompre and glace
    // Distinct notes are counted once each across both sides.
    EXPECT_EQ(p.notes, 3u);  // empty, n., n.m.
    Result<ModuleHeader> header = ReadHeader(dir.File("m.ovd"));
    ASSERT_TRUE(header);
    const ModuleHeader& h = *header;
    EXPECT_FALSE(h.IsUserModule());
    EXPECT_FALSE(NeedsFormatUpdate(h.flags));
    // The size written into the header must agree with the size the report gives for the only
    // part.
    EXPECT_EQ(h.fileSize, p.fileSize);
}

TEST(Builder, TargetsOfOneWayLinksAreNoEntries) {
    TempDir dir;
    // The pronunciation is only the target of a one-way link, so it gets no entry of its own on
    // the French side.
    BuildReport r = BuildModule(dir.File("m.ovd"), kEnglish, kFrench,
                                {"house [n.] =>= {PRON:}[haus]", "house [n.] = maison [n.f.]"});
    EXPECT_EQ(r.parts[0].itemsA, 1u); // house
    EXPECT_EQ(r.parts[0].itemsB, 1u); // maison; the pronunciation line has nothing under it
    ModuleSet set;
    ASSERT_TRUE(set.Add(dir.File("m.ovd")));
    set.SetActivePair(kEnglish, kFrench);
    // A French-side search for the pronunciation text lands on "maison", the only French entry.
    EXPECT_EQ(set.Find("haus", kFrench).EntryText(), "maison");
}

TEST(Builder, UserModuleHasAZeroCheckBlock) {
    TempDir dir;
    // The trailing true asks for a user module, which Open must then recognise as one.
    BuildModule(dir.File("u.ovd"), kEnglish, kFrench, {"cat = chat"}, true);
    LanguageModule m;
    ASSERT_TRUE(m.Open(dir.File("u.ovd")));
    EXPECT_TRUE(m.IsUserModule());
}

// Builds an English-French module from a text, keeping the builder's messages.
struct Built {
    BuildReport report;
    std::vector<std::string> messages;
};
// The callback writes into built, which is returned after Write, so every message emitted during
// AddText and Write is kept.
Built BuildText(const std::string& path, const std::string& text) {
    BuildOptions o;
    o.first = kEnglish;
    o.second = kFrench;
    ModuleBuilder b(o);
    Built built;
    b.onMessage = [&](const std::string& m) { built.messages.push_back(m); };
    b.AddText(text);
    Status written = b.Write(path, built.report);
    EXPECT_TRUE(written) << written.Message();
    return built;
}

// Each line that is not stored as it stands is reported with its number and cause.
TEST(Builder, ProblemLinesAreReportedByCauseWithTheirNumber) {
    TempDir dir;
    using namespace std::string_literals;
    Built b = BuildText(dir.File("m.ovd"), "cat = chat\r\nno separator here\n\n = nothing\n"
                                           "ca\0t = chat\nlast = dernier\nlast = dernier"s);
    EXPECT_EQ(b.report.lines, 6u);
    EXPECT_EQ(b.report.skipped, 2u);
    EXPECT_EQ(b.report.nulLines, 1u);
    EXPECT_EQ(b.report.duplicates, 1u);
    // Dropped counts skipped and zero-byte lines, 2 + 1 = 3, without the duplicate.
    EXPECT_EQ(b.report.Dropped(), 3u); // a duplicate is not a dropped line
    // In the message the zero byte is shown as a space.
    EXPECT_EQ(b.messages, (std::vector<std::string>{
                              "line 2: no \"=\", not stored: no separator here",
                              "line 4: an empty side, not stored:  = nothing",
                              "line 5: a zero byte in the line, not stored: ca t = chat",
                              "line 7: duplicate of an earlier line: last = dernier",
                          }));
    // "ca\0t" is not stored as "cat".
    EXPECT_EQ(Export(dir.File("m.ovd")),
              (std::vector<std::string>{"cat = chat", "last = dernier"}));
}

TEST(Builder, DuplicatesAreReported) {
    TempDir dir;
    // Only the exact repeat of the first line is reported; lines that differ in note or arrow are
    // not duplicates.
    Built b = BuildText(dir.File("m.ovd"), "a [n.] = b\na [n.] = b\na =>= b\na = b\n");
    EXPECT_EQ(b.messages,
              (std::vector<std::string>{"line 2: duplicate of an earlier line: a [n.] = b"}));
}

// A line whose word (or translation) has no room for another link is left out both ways:
// no translation links back to a word that does not list it.
TEST(Builder, ARecordHoldsAtMost255LinksAndLinksStayMutual) {
    TempDir dir;
    std::vector<std::string> lines;
    // 300 lines give "common" 300 translations, and the next 300 give "shared" 300 words.
    for (int i = 0; i < 300; ++i) lines.push_back("common = t" + std::to_string(i));
    for (int i = 0; i < 300; ++i)
        lines.push_back("w" + std::to_string(i) + " = shared");
    BuildReport r = BuildModule(dir.File("m.ovd"), kEnglish, kFrench, lines);
    // 300 - 255 = 45 links are dropped from each of the two crowded records, 45 * 2 = 90.
    EXPECT_EQ(r.droppedLinks, 90u);
    LanguageModule m;
    ASSERT_TRUE(m.Open(dir.File("m.ovd")));
    // The first record on side A is "common", which sorts before every "w" word.
    EXPECT_EQ(m.LinkCount(m.ItemRecord(m.Header().offsetA)), 255);
    std::vector<std::string> exported = Export(dir.File("m.ovd"));
    // 600 lines minus the 90 dropped ones leave 510, and each must still be a two-way link.
    EXPECT_EQ(exported.size(), 510u);
    for (const std::string& l : exported)
        EXPECT_NE(l.find(" = "), std::string::npos) << l;
}

TEST(Builder, ThesaurusGroupsKeepTheirLines) {
    TempDir dir;
    // Language 0 on the first side holds the thesaurus groups, whose text keeps its literal "\n"
    // sequences.
    BuildModule(dir.File("t.ovd"), 0, kEnglish,
                {"adj.\\n[1] happy, glad\\n[2] happy, content =<= happy", "adj.\\n[1] happy, glad\\n[2] happy, content =<= glad"});
    std::vector<std::string> lines = Export(dir.File("t.ovd"));
    ASSERT_EQ(lines.size(), 2u);
    // After sorting, the "glad" line comes before the "happy" line.
    EXPECT_EQ(lines[0], "adj.\\n[1] happy, glad\\n[2] happy, content =<= glad");
    BuildModule(dir.File("t2.ovd"), 0, kEnglish, lines);
    EXPECT_EQ(Export(dir.File("t2.ovd")), lines);
    LanguageModule m;
    ASSERT_TRUE(m.Open(dir.File("t2.ovd")));
    EXPECT_EQ(m.Header().countA, 0u); // groups are reached through their headwords only
    EXPECT_EQ(m.Header().countB, 2u);
}

TEST(Builder, SplitsWhatOneModuleCannotAddress) {
    TempDir dir;
    std::vector<std::string> lines;
    for (int i = 0; i < 3000; ++i) lines.push_back("w" + std::to_string(i) + " = m" + std::to_string(i));
    BuildOptions o;
    o.first = kEnglish;
    o.second = kFrench;
    // A small offset limit makes 3000 short lines too large for a single part.
    o.maxRecordOffset = 40000; // the 24-bit limit, scaled down
    ModuleBuilder b(o);
    for (const auto& l : lines) b.AddLine(l);
    BuildReport r;
    Status written = b.Write(dir.File("E-F.ovd"), r);
    ASSERT_TRUE(written) << written.Message();
    ASSERT_GT(r.parts.size(), 1u);
    // The second part is named by adding "-2" before the extension.
    EXPECT_EQ(r.parts[1].path, dir.File("E-F-2.ovd"));

    // The parts merge back into one sequence holding every entry.
    ModuleSet set;
    for (const auto& p : r.parts) ASSERT_TRUE(set.Add(p.path));
    set.SetActivePair(kEnglish, kFrench);
    MergedCursor m = set.Begin(kEnglish);
    std::size_t entries = 0;
    // Counting entries across the merged parts must give exactly 3000, so no entry is lost or
    // counted twice.
    for (; !m.AtEnd(); m.NextEntry()) ++entries;
    EXPECT_EQ(entries, lines.size());

    // Since this data needs more than two parts at this limit, Write must fail with a message
    // naming the limit.
    o.maxParts = 2;
    ModuleBuilder small(o);
    for (const auto& l : lines) small.AddLine(l);
    Status tooMany = small.Write(dir.File("X.ovd"), r);
    EXPECT_FALSE(tooMany);
    EXPECT_NE(tooMany.Message().find("more than 2"), std::string::npos);
}

TEST(Builder, HigherLanguageFirstSwapsTheSides) {
    TempDir dir;
    BuildOptions o;
    o.first = kFrench;
    o.second = kEnglish;
    ModuleBuilder b(o);
    b.AddLine("chat [n.m.] =>= cat");
    BuildReport r;
    ASSERT_TRUE(b.Write(dir.File("m.ovd"), r));
    // French given first is swapped to the English side, so "=>=" is exported as "=<=".
    EXPECT_EQ(Export(dir.File("m.ovd")), (std::vector<std::string>{"cat =<= chat [n.m.]"}));
}

TEST(Builder, UnwritableTargetFails) {
    BuildOptions o;
    o.first = kEnglish;
    o.second = kFrench;
    ModuleBuilder b(o);
    b.AddLine("a = b");
    BuildReport r;
    // The folder does not exist, so Write must fail and explain why.
    Status written = b.Write("/nonexistent-folder/x.ovd", r);
    EXPECT_FALSE(written);
    EXPECT_FALSE(written.Message().empty());
}

} // namespace
} // namespace ov
