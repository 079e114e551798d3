/*
 * Checks the module format helpers and the classes that open and group modules. The helpers are
 * tested for a byte scramble that must round-trip and a format version judged from the flag word's
 * top byte. LanguageModule must refuse damaged files, load pages only when they are touched, and
 * replace its file whole. ModuleSet must open only the modules of the active pair. ReadBytes and
 * WriteBytes move raw bytes between files and vectors, so that built modules can be damaged on
 * purpose between an open and a reopen.
 */
#include "Fixture.h"

#include "engine/LanguageModule.h"
#include "engine/ModuleCodec.h"
#include "engine/ModuleHeader.h"
#include "engine/ModuleImage.h"
#include "engine/ModuleSet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace ov {
namespace {

using test::BuildModule;
using test::TempDir;

// A missing file gives an empty vector.
std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(ModuleFormat, ScrambleIsABijection) {
    // Each of the 256 values must round-trip through both the function and the table, which makes
    // the scramble one-to-one.
    for (int b = 0; b < 256; ++b) {
        auto byte = static_cast<std::uint8_t>(b);
        EXPECT_EQ(UnscrambleByte(ScrambleByte(byte)), byte);
        EXPECT_EQ(kUnscrambleTable[ScrambleByte(byte)], byte);
    }
    EXPECT_NE(ScrambleByte('a'), 'a');
}

TEST(ModuleFormat, FormatUpdateNeededBelowVersion43) {
    struct Case {
        std::uint32_t flags;
        bool needed;
    };
    // Only the top byte of the flags decides: 0x42FFFFFF still needs an update, and 0x430000FF
    // does not.
    const Case cases[] = {{0x42000000, true}, {0, true}, {0x43000000, false},
                          {0x44000003, false}, {0x430000FF, false}, {0x42FFFFFF, true}};
    for (const Case& c : cases) EXPECT_EQ(NeedsFormatUpdate(c.flags), c.needed) << std::hex << c.flags;
}

TEST(LanguageModule, EmptyModuleOpensAsUserModule) {
    TempDir dir;
    std::string path = dir.File("e.ovd");
    // Given French first, the module opens with English first: the stored pair order is not the
    // argument order.
    ASSERT_TRUE(CreateEmptyModule(path, kFrench, kEnglish, 0x43000000));
    EXPECT_EQ(ReadBytes(path).size(), 64u);
    LanguageModule m;
    ASSERT_TRUE(m.Open(path));
    EXPECT_EQ(m.FirstLanguage(), kEnglish);
    EXPECT_EQ(m.SecondLanguage(), kFrench);
    EXPECT_EQ(m.Header().countA, 0u);
    EXPECT_EQ(m.Header().countB, 0u);
    EXPECT_TRUE(m.IsUserModule());
    EXPECT_FALSE(m.IsThesaurus());
    // Even an empty module has one note, the empty text at index 0.
    EXPECT_STREQ(m.Note(0), "");
    EXPECT_EQ(m.NoteCount(), 1u);
}

TEST(LanguageModule, CheckBlockDecidesWhetherItOpens) {
    TempDir dir;
    std::string path = dir.File("m.ovd");
    BuildModule(path, kEnglish, kFrench, {"cat = chat"});
    LanguageModule m;
    ASSERT_TRUE(m.Open(path));
    EXPECT_FALSE(m.IsUserModule());
    std::uint64_t check = m.Header().CheckBlockOffset();
    // The module is closed before its file is rewritten below.
    m.Close();

    std::vector<char> bytes = ReadBytes(path);
    // Altering this byte of the check block alone is enough for both Open and ReadHeader to refuse
    // the file. ReadHeader's message names the check.
    bytes[check + 1] = static_cast<char>(bytes[check + 1] ^ 0x5A); // another non-zero value
    WriteBytes(path, bytes);
    EXPECT_FALSE(m.Open(path));
    Result<ModuleHeader> h = ReadHeader(path);
    EXPECT_FALSE(h);
    EXPECT_NE(h.Message().find("check"), std::string::npos);
}

TEST(LanguageModule, RejectsFilesThatAreNotModules) {
    TempDir dir;
    std::string good = dir.File("good.ovd");
    BuildModule(good, kEnglish, kFrench, {"cat = chat", "dog = chien"});
    std::vector<char> bytes = ReadBytes(good);

    struct Case {
        const char* name;
        std::vector<char> bytes;
    };
    std::vector<char> wrongMagic = bytes;
    wrongMagic[0] = 0x7F;
    std::vector<char> truncated(bytes.begin(), bytes.end() - 5);
    std::vector<char> tooShort(bytes.begin(), bytes.begin() + 20);
    std::vector<char> badCount = bytes;
    // Byte 20 is set to a record count far larger than the file could hold.
    badCount[20] = 0x40; // count A far beyond the file
    const Case cases[] = {{"magic", wrongMagic}, {"truncated", truncated},
                          {"short", tooShort}, {"count", badCount}, {"empty", {}}};
    for (const Case& c : cases) {
        std::string path = dir.File(std::string(c.name) + ".ovd");
        WriteBytes(path, c.bytes);
        LanguageModule m;
        EXPECT_FALSE(m.Open(path)) << c.name;
        Result<ModuleHeader> h = ReadHeader(path);
        EXPECT_FALSE(h) << c.name;
        EXPECT_FALSE(h.Message().empty()) << c.name;
    }
    LanguageModule m;
    // A path that does not exist fails to open as well.
    EXPECT_FALSE(m.Open(dir.File("missing.ovd")));
}

TEST(LanguageModule, PagesLoadOnFirstTouch) {
    TempDir dir;
    std::string path = dir.File("big.ovd");
    std::vector<std::string> lines;
    for (int i = 0; i < 6000; ++i) lines.push_back("word" + std::to_string(i) + " = mot" + std::to_string(i));
    BuildModule(path, kEnglish, kFrench, lines);
    std::vector<char> bytes = ReadBytes(path);
    // The file must be larger than three times what the first pages cover, so most of it is not
    // loaded at open.
    ASSERT_GT(bytes.size(), 3u * kInitialPages * kPageSize);

    LanguageModule m;
    ASSERT_TRUE(m.Open(path));
    // The offsets straddle 40960 from both sides, sit far beyond it, and include the last byte.
    // Each read must match the file on disk.
    for (std::uint32_t at : {0u, 40960u, 40959u, 70000u, static_cast<std::uint32_t>(bytes.size() - 1)})
        EXPECT_EQ(m.GetByte(at), static_cast<std::uint8_t>(bytes[at])) << at;
    // Reading one past the end gives 0.
    EXPECT_EQ(m.GetByte(static_cast<std::uint32_t>(bytes.size())), 0);
    EXPECT_EQ(m.Text(m.Header().recordsStart).rfind("word", 0), 0u);
}

// A value that straddles two pages, read first on a fresh module: the page it ends on is
// not loaded yet.
TEST(LanguageModule, ReadsAcrossAPageBoundaryLoadBothPages) {
    TempDir dir;
    std::string path = dir.File("big.ovd");
    std::vector<std::string> lines;
    for (int i = 0; i < 3000; ++i)
        lines.push_back("word" + std::to_string(i) + " = mot" + std::to_string(i));
    BuildModule(path, kEnglish, kFrench, lines);
    std::vector<char> bytes = ReadBytes(path);
    auto byte = [&](std::uint32_t at) { return std::uint32_t(static_cast<std::uint8_t>(bytes[at])); };
    for (std::uint32_t page : {kInitialPages, kInitialPages + 3}) {
        for (std::uint32_t back : {1u, 2u}) {
            // The 3-byte read starts 1 or 2 bytes before a page boundary and ends on the next
            // page. Each read uses a newly opened module, so that later page has not been loaded
            // before the read.
            const std::uint32_t at = page * kPageSize - back;
            ASSERT_LT(at + 3, bytes.size());
            LanguageModule m;
            ASSERT_TRUE(m.Open(path));
            EXPECT_EQ(m.Read24(at), (byte(at) << 16) | (byte(at + 1) << 8) | byte(at + 2)) << at;
        }
    }
}

TEST(LanguageModule, LastByteOfAFileOfWholePagesIsReadable) {
    TempDir dir;
    std::string path = dir.File("pages.ovd");
    std::vector<std::string> lines;
    for (int i = 0; i < 3000; ++i) lines.push_back("w" + std::to_string(i) + " = m" + std::to_string(i));
    // Lengthening one unique one-word text by n bytes lengthens the file by n bytes.
    auto build = [&](std::size_t tail) {
        lines.push_back("last = q" + std::string(tail, 'x'));
        BuildModule(path, kEnglish, kFrench, lines);
        lines.pop_back();
        return ReadBytes(path).size();
    };
    std::size_t size = build(1);
    // The padding rounds the size up to whole pages, and the outer modulo makes it 0 when the size
    // already is whole. For example, with a 4096-byte page and a size of 10000, 10000 % 4096 =
    // 1808, so 2288 more x's give 12288, three pages.
    build(1 + (kPageSize - size % kPageSize) % kPageSize);
    std::vector<char> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size() % kPageSize, 0u);
    LanguageModule m;
    ASSERT_TRUE(m.Open(path));
    std::uint32_t last = static_cast<std::uint32_t>(bytes.size() - 1);
    EXPECT_EQ(m.GetByte(last), static_cast<std::uint8_t>(bytes[last]));
    // Even when the file ends exactly on a page boundary, the byte after the last one reads as 0.
    EXPECT_EQ(m.GetByte(last + 1), 0);
}

TEST(LanguageModule, ReplaceWritesTheFileWhole) {
    TempDir dir;
    std::string path = dir.File("u.ovd");
    ASSERT_TRUE(CreateEmptyModule(path, kEnglish, kFrench, 0x43000000));
    LanguageModule m;
    ASSERT_TRUE(m.Open(path));
    auto image = m.WholeImage();
    ASSERT_TRUE(image);
    std::vector<std::uint8_t> bytes(image->begin(), image->end());
    // Changing the flag word's lowest byte shows the new image reaches both the open module and
    // the file on disk.
    bytes[15] = 0x01; // the flag word's lowest byte
    ASSERT_TRUE(m.Replace(bytes));
    EXPECT_EQ(m.Flags(), 0x43000001u);
    Result<ModuleHeader> h = ReadHeader(path);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->flags, 0x43000001u);
    // No temporary file is left behind.
    int files = 0;
    // Counting the folder's entries proves the replace left nothing beside u.ovd.
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(ModuleSet, OnlyTheActivePairIsOpen) {
    TempDir dir;
    BuildModule(dir.File("ef.ovd"), kEnglish, kFrench, {"cat = chat"});
    BuildModule(dir.File("ed.ovd"), kEnglish, kGerman, {"cat = Katze"});
    BuildModule(dir.File("ef2.ovd"), kFrench, kEnglish, {"chat = cat"});
    ModuleSet set;
    ASSERT_TRUE(set.Add(dir.File("ef.ovd")));
    ASSERT_TRUE(set.Add(dir.File("ed.ovd")));
    ASSERT_TRUE(set.Add(dir.File("ef2.ovd")));
    EXPECT_FALSE(set.Add(dir.File("missing.ovd")));
    EXPECT_EQ(set.Count(), 3u);
    // Both ef.ovd and ef2.ovd count toward this pair, whichever language each puts first.
    EXPECT_EQ(set.CountOfPair(kFrench, kEnglish), 2u);
    // Add only registers a module; no module is open until a pair is made active.
    for (std::size_t i = 0; i < set.Count(); ++i) EXPECT_FALSE(set.ModuleAt(i)->IsOpen());

    // Activating the pair opens exactly its modules, at indices 0 and 2. ActiveFirst is English,
    // whatever the argument order.
    set.SetActivePair(kFrench, kEnglish);
    EXPECT_EQ(set.ActiveFirst(), kEnglish);
    EXPECT_TRUE(set.ModuleAt(0)->IsOpen());
    EXPECT_FALSE(set.ModuleAt(1)->IsOpen());
    EXPECT_TRUE(set.ModuleAt(2)->IsOpen());
    EXPECT_EQ(set.OpenModulesOfActivePair().size(), 2u);

    // Switching pairs closes the modules of the old pair and opens those of the new one.
    set.SetActivePair(kGerman, kEnglish);
    EXPECT_FALSE(set.ModuleAt(0)->IsOpen());
    EXPECT_TRUE(set.ModuleAt(1)->IsOpen());
    EXPECT_EQ(set.PathOfPair(kEnglish, kFrench, 1), dir.File("ef2.ovd"));
    // Within a pair, modules are indexed in registration order: index 1 is ef2.ovd, and index 2,
    // past the pair's two modules, gives null.
    EXPECT_EQ(set.ModuleOfPair(kEnglish, kFrench, 2), nullptr);
}

} // namespace
} // namespace ov
