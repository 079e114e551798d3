// A module taken apart in memory and laid out again must give back the same bytes, and a
// file that does not fit the format must be refused with its reason.

#include "Fixture.h"

#include "engine/FileIo.h"
#include "engine/ModuleCodec.h"
#include "engine/ModuleImage.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::BuildModule;
using test::TempDir;

// Builds the module into m.ovd, overwriting any earlier one in the same folder, and returns its
// bytes. A failed read is recorded as a non-fatal failure, and an empty vector comes back, so a
// later Parse meets empty input rather than crashing.
Bytes Built(const TempDir& dir, LanguageCode a, LanguageCode b,
            const std::vector<std::string>& lines, bool user = false) {
    BuildModule(dir.File("m.ovd"), a, b, lines, user);
    Result<Bytes> bytes = ReadFileBytes(dir.File("m.ovd"));
    EXPECT_TRUE(bytes) << bytes.Message();
    return bytes ? *bytes : Bytes();
}

TEST(ModuleImage, ParseAndSerializeGiveBackTheFile) {
    const struct {
        const char* what;
        LanguageCode a, b;
        bool user;
        std::vector<std::string> lines;
    } cases[] = {
        {"bilingual",
         kEnglish,
         kFrench,
         false,
         {"cat [n.] = chat [n.m.]", "cat [n.] = matou", "to break the ice = rompre la glace",
          "open sesame =>= s\xE9same", "sesame =<= s\xE9same [n.m.]"}},
        {"user module", kEnglish, kGerman, true, {"dog = Hund", "dog = K\xF6ter"}},
        {"thesaurus", kNeutral, kEnglish, false, {"adj.\\n[1] happy, glad =<= glad"}},
        {"definitions", kEnglish, kEnglish, false, {"cat =>= a small domestic animal"}},
    };
    // Each case gets a fresh folder. The check is that Parse, then LayOut with no limit, then
    // Serialize with that layout reproduces the builder's file byte for byte, so the recomputed
    // offsets must equal the ones the builder wrote. The cases cover a neutral first language
    // (thesaurus) and the same language on both sides (definitions).
    for (const auto& c : cases) {
        TempDir dir;
        Bytes file = Built(dir, c.a, c.b, c.lines, c.user);
        Result<ModuleImage> image = ModuleImage::Parse(file);
        ASSERT_TRUE(image) << c.what << ": " << image.Message();
        std::optional<ModuleImage::Layout> layout = image->LayOut();
        ASSERT_TRUE(layout) << c.what;
        EXPECT_EQ(image->Serialize(*layout), file) << c.what;
    }
}

TEST(ModuleImage, RecordsPastTheOffsetLimitHaveNoLayout) {
    TempDir dir;
    Result<ModuleImage> image =
        ModuleImage::Parse(Built(dir, kEnglish, kFrench, {"a = b", "c = d"}));
    ASSERT_TRUE(image);
    // offsets is indexed by record number, and areas[1].back() is the last record of the second
    // area. lastStart is therefore the highest start offset in this layout. The two lines below
    // show the limit is inclusive: a limit equal to it lays out, and a limit one lower does not.
    const std::uint32_t lastStart = image->LayOut()->offsets[image->areas[1].back()];
    EXPECT_TRUE(image->LayOut(lastStart));
    EXPECT_FALSE(image->LayOut(lastStart - 1));
}

TEST(ModuleImage, FilesThatDoNotFitTheFormatAreRefused) {
    TempDir dir;
    const Bytes good =
        Built(dir, kEnglish, kFrench, {"cat [n.] = chat [n.m.]", "dog = chien"}, true);
    // The header of the good file gives each change the positions it aims at, so the cases follow
    // the layout the builder chose.
    const ModuleHeader h = ReadHeaderFields(ByteReader(good));
    const struct {
        const char* what;
        void (*change)(Bytes&, const ModuleHeader&);
        const char* reason;
    } cases[] = {
        {"cut short", [](Bytes& b, const ModuleHeader&) { b.resize(b.size() - 3); }, "length"},
        {"a note index past the table",
         [](Bytes& b, const ModuleHeader& h) { b[h.recordsStart] = 9; }, "note"},
        {"a link to no record",
         [](Bytes& b, const ModuleHeader& h) {
             // Puts at the third byte of the first record a 24-bit offset that points one byte
             // inside that same record, where no record starts.
             Store24(&b[h.recordsStart + 2], h.recordsStart + 1);
         },
         "link"},
        {"an item into the other area",
         [](Bytes& b, const ModuleHeader& h) { Store24(&b[h.offsetA], h.secondRecordsStart); },
         "item"},
        {"a text without its end",
         [](Bytes& b, const ModuleHeader&) { b.back() = ScrambleByte('x'); }, "end"},
    };
    // The untouched bytes must parse, so each refusal below comes from its one change alone. Each
    // case works on its own copy, so changes never pile up.
    ASSERT_TRUE(ModuleImage::Parse(good));
    for (const auto& c : cases) {
        Bytes bytes = good;
        c.change(bytes, h);
        Result<ModuleImage> image = ModuleImage::Parse(bytes);
        ASSERT_FALSE(image) << c.what;
        EXPECT_NE(image.Message().find(c.reason), std::string::npos)
            << c.what << ": " << image.Message();
    }
}

// Reads are big-endian: bytes 1 and 2 give 0x0203. A read that runs past the end yields 0 as a
// whole, not the bytes that do exist. Has refuses a range whose end would overflow.
TEST(ModuleCodec, ReadsPastTheEndAsZeroAndFindsNoRecordThere) {
    const Bytes bytes = {0x01, 0x02, 0x03};
    ByteReader r(bytes);
    EXPECT_EQ(r.U16(1), 0x0203);
    EXPECT_EQ(r.U24(1), 0u);
    EXPECT_EQ(r.U32(0), 0u);
    EXPECT_FALSE(r.Has(2, 2));
    EXPECT_FALSE(r.Has(~0ull, 2)); // no wrap-around
    // A record with one link (3 bytes) but only 2 bytes after its header.
    const Bytes record = {0x00, 0x01, 0x00, 0x00};
    // The header's second byte announces one 3-byte link, but only 2 bytes follow it, so no record
    // view is given.
    EXPECT_FALSE(ReadRecord(ByteReader(record), 0));
    const Bytes text = {0x00, 0x00, ScrambleByte('a'), kScrambledZero};
    // With no links, the text starts right after the 2-byte header at offset 2. end is 4, one past
    // the scrambled zero that closes the text.
    std::optional<RecordView> view = ReadRecord(ByteReader(text), 0);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->text, 2u);
    EXPECT_EQ(view->end, 4u);
}

} // namespace
} // namespace ov
