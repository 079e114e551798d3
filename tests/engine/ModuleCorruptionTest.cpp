// Module files are outside input: cut or damaged files must either be refused by Open or
// give lookups and walks that read only what the bytes hold, and always end.

#include "Fixture.h"

#include "engine/EntryCursor.h"
#include "engine/EntryKey.h"
#include "engine/LanguageModule.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleExport.h"
#include "engine/ModuleCodec.h"
#include "engine/ModuleHeader.h"
#include "engine/ModuleSet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

namespace ov {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::vector<std::string> kLines = {
    "cat [n.] = chat [n.m.]",
    "cat [n.] = matou [n.m.]",
    "house [n.] = maison [n.f.]",
    "go [v.] = aller [v.]",
    "go [v.] = 1 partir",
    "go [n.] = tentative [n.f.]",
    "to break the ice = rompre la glace",
    "open sesame =>= s\xE9same, ouvre-toi",
    "momentum = \xE9lan [n.m.]",
};

// Lines a walk visits at most in each direction: far more than the module holds.
constexpr int kWalkLimit = 400;

class ModuleCorruption : public ::testing::Test {
protected:
    void SetUp() override {
        // The module is built fresh for each test from kLines, and its bytes and header fields are
        // kept so each test can damage its own copy.
        path_ = dir_.File("m.ovd");
        test::BuildModule(path_, kEnglish, kFrench, kLines);
        std::ifstream in(path_, std::ios::binary);
        original_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The file must be longer than a header, or reading the header fields from the vector
        // would run past its end.
        ASSERT_GT(original_.size(), kHeaderSize);
        header_ = ReadHeaderFields(ByteReader(original_));
    }

    // Writes the bytes as the module file of the test. A new file each time: rewriting one
    // in place makes some file systems flush it to disk on close.
    const std::string& Write(const Bytes& bytes) {
        std::remove(path_.c_str());
        std::ofstream out(path_, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path_;
    }

    // Neither helper checks bounds: at must leave 4 (or 3) bytes inside b, since operator[] does
    // not check.
    static void Put32(Bytes& b, std::size_t at, std::uint32_t v) { Store32(&b[at], v); }
    static void Put24(Bytes& b, std::size_t at, std::uint32_t v) { Store24(&b[at], v); }
    // The undamaged module, opened.
    LanguageModule& Original() {
        // The undamaged module is opened once, from its own file, so that tests rewriting m.ovd
        // with damaged bytes never change what Original() reads.
        if (!opened_.IsOpen()) {
            std::string path = dir_.File("original.ovd");
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(original_.data()),
                       static_cast<std::streamsize>(original_.size()));
            // EXPECT rather than ASSERT: gtest's ASSERT macros can only be used in functions that
            // return void.
            EXPECT_TRUE(opened_.Open(path));
        }
        return opened_;
    }
    // The record that ends the file.
    std::uint32_t LastRecord() {
        LanguageModule& m = Original();
        // Records lie back to back from recordsStart, so each RecordEnd is the next record's
        // offset; the record whose end reaches the stated file size is the last.
        std::uint32_t r = header_.recordsStart;
        for (;;) {
            std::uint32_t next = static_cast<std::uint32_t>(m.RecordEnd(r));
            if (next >= header_.fileSize) return r;
            r = next;
        }
    }
    // Offset of the record filed by the i-th item of index A.
    std::uint32_t RecordOfItemA(std::uint32_t i) const {
        // Index items are kIndexItemSize bytes apart, and the record offset is the 24-bit value at
        // the start of each item.
        return Load24(&original_[header_.offsetA + kIndexItemSize * i]);
    }

    test::TempDir dir_;
    std::string path_;
    Bytes original_;
    ModuleHeader header_;
    LanguageModule opened_;
};

// Everything a results pane does with a module, bounded; the number of lines visited.
// No text or note can be longer than the file holds.
std::size_t WalkEverything(const std::string& path) {
    LanguageModule module;
    // A refused file gives 0, so tests expect 0 for files that must be refused and more than 0 for
    // files that must open.
    if (!module.Open(path)) return 0;
    const std::size_t size = module.FileSize();
    std::size_t lines = 0;
    ExportModule(module, [&lines](const std::string&) { ++lines; });
    ModuleSet set;
    set.Add(path);
    set.Add(path); // the same entries twice: equal streams merge
    set.SetActivePair(module.FirstLanguage(), module.SecondLanguage());
    for (LanguageCode language : {module.FirstLanguage(), module.SecondLanguage()}) {
        // Walks start from both ends, from a lookup of each word (including the empty one and one
        // past every headword), and from a proportional seek.
        std::vector<MergedCursor> starts = {set.Begin(language), set.End(language)};
        for (const char* word : {"", "go", "cat", "break the ice", "elan", "zz"})
            starts.push_back(set.Find(word, language));
        MergedCursor seek = set.Begin(language);
        seek.SeekProportional(1, 2);
        starts.push_back(seek);
        // c is a copy, so each walk starts from its own cursor and the starting points stay as
        // they were.
        for (MergedCursor c : starts) {
            // kWalkLimit bounds each direction, so a damaged link that loops back still lets the
            // walk end; every other step first jumps to the sub-line count before moving on.
            for (int i = 0; i < kWalkLimit && !c.AtEnd(); ++i, ++lines) {
                EXPECT_LE(c.Text().size(), size);
                if (i % 2) c.GoToSubLine(c.SubLineCount());
                c.Next();
            }
            // The backward walk starts wherever the forward walk stopped, which is the end when
            // the forward walk ran out before the limit.
            for (int i = 0; i < kWalkLimit && !c.AtStart(); ++i, ++lines) {
                EXPECT_LE(c.Text().size() + c.Note().size(), size);
                c.Previous();
            }
            c.StartOfEntry();
        }
    }
    return lines;
}

TEST_F(ModuleCorruption, TheUndamagedModuleOpensAndWalks) {
    EXPECT_GT(WalkEverything(Write(original_)), 0u);
}

TEST_F(ModuleCorruption, CutFilesAreRefused) {
    // The cuts fall inside the header, at its end, at the start of each index or record block, and
    // one byte short of the whole file.
    const std::size_t cuts[] = {0,
                                4,
                                kHeaderSize - 1,
                                kHeaderSize,
                                header_.offsetA,
                                header_.offsetB + 2,
                                header_.recordsStart - 1,
                                header_.secondRecordsStart,
                                original_.size() - 1};
    for (std::size_t cut : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        Bytes bytes(original_.begin(), original_.begin() + static_cast<std::ptrdiff_t>(cut));
        // The cut prefix replaces the file, and both the header reader and Open must refuse it.
        EXPECT_FALSE(ReadHeader(Write(bytes)));
        LanguageModule m;
        EXPECT_FALSE(m.Open(path_));
        EXPECT_EQ(WalkEverything(path_), 0u);
    }
}

TEST_F(ModuleCorruption, HeaderFieldsThatDoNotFitTheFileAreRefused) {
    // 0xFFFFFFF0 wraps 32 bits when added to an offset or multiplied by an item size of 4 or more.
    const std::uint32_t big = 0xFFFFFFF0;
    const struct {
        const char* what;
        std::size_t at;
        std::uint32_t value;
    } cases[] = {
        {"magic", 0, kModuleMagic ^ 1},
        {"file size beyond the file", 4, header_.fileSize + 1},
        {"file size 0", 4, 0},
        {"offset A", 16, header_.offsetA + 4},
        {"count A past the file", 20, big},
        {"offset B", 24, header_.offsetB - 4},
        {"count B past the file", 28, big},
        {"records start", 32, header_.recordsStart + 1},
        {"second records start past the end", 36, header_.fileSize + 1},
        {"second records start before the records", 36, header_.recordsStart - 1},
        {"note count", 40, big},
        {"note count one more", 40, header_.noteCount + 1},
        {"check block", header_.CheckBlockOffset(),
         (std::uint32_t(CheckValue(kEnglish)) << 16) | (CheckValue(kEnglish) ^ 0x40u)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = original_;
        // Each case overwrites one 32-bit header field and leaves every other byte as built.
        Put32(bytes, c.at, c.value);
        LanguageModule m;
        EXPECT_FALSE(m.Open(Write(bytes)));
        EXPECT_FALSE(ReadHeader(path_));
    }
}

TEST_F(ModuleCorruption, AFileSizeShortOfTheFileReadsOnlyThatFar) {
    // The last record's terminator is left outside: its text runs to the stated end.
    std::uint32_t last = LastRecord();
    std::string text = Original().Text(last);
    Bytes bytes = original_;
    // The stated size is now one byte short of the file, so the last record's terminator at
    // fileSize - 1 lies past it; a byte read there comes back as 0 and still ends the text.
    Put32(bytes, 4, header_.fileSize - 1);
    LanguageModule m;
    ASSERT_TRUE(m.Open(Write(bytes)));
    EXPECT_EQ(m.Text(last), text);
    EXPECT_EQ(m.GetByte(header_.fileSize - 1), 0);
    EXPECT_GT(WalkEverything(path_), 0u);
}

TEST_F(ModuleCorruption, DamagedRecordsAreWalkedWithoutReadingOutsideTheFile) {
    // As the cases below treat it, a record begins with a note index byte and a link count byte,
    // followed by 3-byte links.
    const std::uint32_t first = RecordOfItemA(0), last = LastRecord(), end = header_.fileSize;
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"item beyond the file", [&](Bytes& b) { Put24(b, header_.offsetA, kMaxRecordOffset); }},
        {"item into the header", [&](Bytes& b) { Put24(b, header_.offsetB, 4); }},
        {"link count running past the end", [&](Bytes& b) { b[last + 1] = 255; }},
        {"link count 255 in the first record", [&](Bytes& b) { b[first + 1] = 255; }},
        {"link beyond the file", [&](Bytes& b) { Put24(b, first + 2, kMaxRecordOffset); }},
        {"link to itself", [&](Bytes& b) { Put24(b, first + 2, first); }},
        {"note index beyond the note table", [&](Bytes& b) { b[first] = 200; }},
        {"last text without terminator", [&](Bytes& b) { b[end - 1] = ScrambleByte('x'); }},
        {"no text terminated",
         [&](Bytes& b) {
             // kScrambledZero is the stored form of a terminator; every byte equal to it after
             // recordsStart is replaced, including any inside links, so no text ends before the
             // file does.
             for (std::uint32_t i = header_.recordsStart; i < end; ++i)
                 if (b[i] == kScrambledZero) b[i] = ScrambleByte('y');
         }},
        {"word offsets past their texts",
         [&](Bytes& b) {
             // The fourth byte of every 4-byte item, from index A up to the check block, is set to
             // 250.
             for (std::uint32_t i = header_.offsetA; i < header_.CheckBlockOffset(); i += 4)
                 b[i + 3] = 250;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = original_;
        c.damage(bytes);
        // Each damaged file must still open and give at least one line; the walk's own checks keep
        // every text within the file size.
        EXPECT_GT(WalkEverything(Write(bytes)), 0u);
    }
}

TEST_F(ModuleCorruption, ALinkCountPastTheEndReadsMissingLinksAsOffsetZero) {
    std::uint32_t last = LastRecord();
    Bytes bytes = original_;
    // With 255 links, the link bytes and the text after them would start at last + 2 + 3 * 255 =
    // last + 767, beyond the file; the missing bytes read as 0, so the last link is 0 and the text
    // is empty.
    bytes[last + 1] = 255;
    LanguageModule m;
    ASSERT_TRUE(m.Open(Write(bytes)));
    EXPECT_EQ(m.LinkCount(last), 255);
    EXPECT_EQ(m.Link(last, 254), 0u);
    EXPECT_EQ(m.Text(last), "");
}

TEST_F(ModuleCorruption, UnsortedIndexesStillGiveEveryItemOnceEachWay) {
    Bytes bytes = original_;
    // Reverse index A.
    for (std::uint32_t i = 0, j = header_.countA - 1; i < j; ++i, --j)
        for (int k = 0; k < 4; ++k)
            std::swap(bytes[header_.offsetA + 4 * i + k], bytes[header_.offsetA + 4 * j + k]);
    LanguageModule m;
    ASSERT_TRUE(m.Open(Write(bytes)));
    for (const char* word : {"cat", "go", "zz", "a"}) {
        SCOPED_TRACE(word);
        EntryCursor c = FindInModule(&m, word, kEnglish);
        // In an unsorted index, a lookup need not land on its word, but the position must stay
        // within index A.
        EXPECT_GE(c.Position(), header_.offsetA);
        EXPECT_LE(c.Position(), header_.offsetB);
    }
    EntryCursor c = StartCursor(&m, kEnglish);
    std::uint32_t entries = 0;
    // The guard allows one step more than countA, so a walk that never reaches the end fails the
    // check below instead of running on.
    while (!c.AtEnd() && entries <= header_.countA) {
        c.NextEntry();
        ++entries;
    }
    EXPECT_EQ(entries, header_.countA);
    // Walking back must take exactly as many steps as walking forward did.
    while (!c.AtStart() && entries > 0) {
        c.PreviousEntry();
        --entries;
    }
    EXPECT_EQ(entries, 0u);
    EXPECT_GT(WalkEverything(path_), 0u);
}

TEST_F(ModuleCorruption, AnEmptyTextWithAWordOffsetHasNoWordBeforeIt) {
    // An item filed under a later word of a record whose text is now empty: counting the
    // words before the offset must stop at the empty text's terminator.
    LanguageModule m;
    ASSERT_TRUE(m.Open(Write(original_)));
    std::uint32_t item = header_.offsetA;
    // Finds the first item filed under a word after the first of its record.
    while (item < header_.offsetB && m.ItemWordOffset(item) == 0)
        item += 4;
    ASSERT_LT(item, header_.offsetB);
    Bytes bytes = original_;
    // A terminator written at the start of the record's text leaves that text empty while the item
    // still holds a nonzero word offset.
    bytes[m.TextOffset(m.ItemRecord(item))] = kScrambledZero;
    ASSERT_TRUE(m.Open(Write(bytes)));
    EntryKey key;
    key.text = "a b c d e f"; // leaves words in the string's storage once cleared
    MakeItemKey(m, item, key);
    EXPECT_EQ(key.text, "");
    EXPECT_EQ(key.wordNumber, 0);
    // The empty text is also checked directly: an offset past it still counts no words.
    EXPECT_EQ(WordNumberAt("", 5), 0);
}

TEST_F(ModuleCorruption, EveryDamagedByteIsRefusedOrWalked) {
    for (std::size_t at = 0; at < original_.size(); ++at) {
        // 0xFF flips every bit of the byte and 0x01 only its lowest; each of the 2 * size files
        // must be refused or walked to the end, and the result is not otherwise checked.
        for (std::uint8_t flip : {0xFF, 0x01}) {
            SCOPED_TRACE("byte " + std::to_string(at) + " ^ " + std::to_string(flip));
            Bytes bytes = original_;
            bytes[at] ^= flip;
            WalkEverything(Write(bytes));
        }
    }
}

// A text whose terminator is overwritten runs on to the end of the file; each of the
// many links to it used to write it out again.
TEST(ModuleCorruptionExport, OutputStaysProportionalToTheFile) {
    test::TempDir dir;
    std::vector<std::string> lines;
    // 200 headwords all translate to "aaa", and 200 more lines share the headword "zed", so many
    // links lead to the same records.
    for (int i = 0; i < 200; ++i)
        lines.push_back("word" + std::to_string(i) + " = aaa");
    for (int i = 0; i < 200; ++i)
        lines.push_back("zed = zzz" + std::to_string(i));
    const std::string path = dir.File("m.ovd");
    test::BuildModule(path, kEnglish, kFrench, lines);
    std::uint32_t damagedFrom = 0;
    {
        LanguageModule m;
        ASSERT_TRUE(m.Open(path));
        // "aaa" is the first record of the second language.
        const std::uint32_t target = m.Header().secondRecordsStart;
        ASSERT_EQ(m.Text(target), "aaa");
        // RecordEnd(target) - 1 is the last byte of the "aaa" record, and damage starts there.
        damagedFrom = static_cast<std::uint32_t>(m.RecordEnd(target) - 1);
    }
    std::vector<char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Every byte from there to the end becomes a scrambled 'x', so the "aaa" text is never
    // terminated and runs on to the end of the file.
    std::fill(bytes.begin() + damagedFrom, bytes.end(), static_cast<char>(ScrambleByte('x')));
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    LanguageModule m;
    ASSERT_TRUE(m.Open(path));
    std::size_t written = 0;
    std::size_t count = 0;
    ExportModule(m, [&](const std::string& l) {
        written += l.size() + 1;
        ++count;
    });
    // Rewriting the text once per link would give about 200 times the file size; the bound allows
    // only twice its size.
    EXPECT_LE(written, 2 * bytes.size());
    EXPECT_EQ(count, 0u) << "every line led to the damaged record";
}

} // namespace
} // namespace ov
