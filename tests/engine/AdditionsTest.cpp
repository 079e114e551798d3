/*
 * Exercises the additions module: the writable user module of a language pair that lines are added
 * to, deleted from and imported into. Every save is checked byte for byte against what the module
 * builder makes of the surviving lines. The fixture opens the module in a temporary folder through
 * a ModuleSet, so lookups through the set see each change. Helpers turn outcomes into comparable
 * values, walk a file against the format's rules, and list lookups and exports for model
 * comparisons. Further cases cover refusals, limits, damaged or cut files, failing saves, two
 * instances on one file and kept permissions.
 */
#include "Fixture.h"

#include "engine/Additions.h"
#include "engine/EntryKey.h"
#include "engine/EntryText.h"
#include "engine/LanguageModule.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleExport.h"
#include "engine/ModuleCodec.h"
#include "engine/ModuleHeader.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace ov {
namespace {

// The outcome of an addition, failures included, as the cases compare it.
enum class AddResult { Added, Present, Failed };

// Folds the Result into one of three values. Any error becomes Failed and, when a problem string
// is given, passes on its message. A successful outcome other than Added counts as Present.
AddResult Add(LanguageModule& m, std::string_view line, std::string* problem = nullptr) {
    Result<AddOutcome> r = AddEntryLine(m, line);
    if (!r) {
        if (problem) *problem = r.Message();
        return AddResult::Failed;
    }
    return *r == AddOutcome::Added ? AddResult::Added : AddResult::Present;
}

// The pair's additions module or null; name receives its file name.
LanguageModule* OpenModule(ModuleSet& set, LanguageCode a, LanguageCode b, const std::string& folder,
                           std::string& name, std::string* problem = nullptr) {
    // The name is set before opening, so a caller still knows which file was meant when the open
    // fails, as the thesaurus and missing-folder case checks.
    name = AdditionsFileName(a, b);
    Result<LanguageModule*> m = OpenAdditionsModule(set, a, b, folder);
    if (!m) {
        if (problem) *problem = m.Message();
        return nullptr;
    }
    return *m;
}

using test::BuildModule;
using test::TempDir;
namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// Reads the whole file as raw bytes; a file that cannot be opened reads as an empty vector.
Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncates first, so the file holds exactly these bytes afterwards even when it was longer
// before.
void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// What the builder makes of the same lines as a user module: the reference for every
// file the additions write.
Bytes Built(const TempDir& dir, LanguageCode a, LanguageCode b,
            const std::vector<std::string>& lines) {
    // Built in the given folder and removed again, so repeated calls in one test reuse the name
    // and the folder keeps no stray module.
    std::string path = dir.File("reference.ovd");
    BuildModule(path, a, b, lines, true);
    Bytes bytes = ReadBytes(path);
    fs::remove(path);
    return bytes;
}

// Checks a module file against the rules of the format by walking it: header fields that
// fit, records that tile their areas in translation order, links and items that lead to
// records, indexes in entry order with one item per indexed keyword.
::testing::AssertionResult FollowsModuleRules(const std::string& path) {
    // The header gives the area and index bounds used below; without it nothing else can be
    // checked.
    Result<ModuleHeader> header = ReadHeader(path);
    if (!header) return ::testing::AssertionFailure() << header.Message();
    const ModuleHeader& h = *header;
    // The size the header records must match the file on disk, so a cut or grown file fails here.
    if (h.fileSize != fs::file_size(path)) return ::testing::AssertionFailure() << "file size";
    LanguageModule m;
    if (!m.Open(path)) return ::testing::AssertionFailure() << "does not open";
    // area tells which offsets start a record and which side each is on. Links and items are
    // checked against it, so one pointing into the middle of a record is not found.
    std::map<std::uint32_t, int> area; // record offset -> area
    std::map<int, std::vector<std::uint32_t>> records;
    // Walks record by record from recordsStart, each RecordEnd giving the next start. Offsets
    // below secondRecordsStart belong to area 0, the first language; the rest belong to area 1.
    for (std::uint32_t at = h.recordsStart; at < h.fileSize;) {
        int a = at < h.secondRecordsStart ? 0 : 1;
        area[at] = a;
        records[a].push_back(at);
        std::uint32_t next = static_cast<std::uint32_t>(m.RecordEnd(at));
        // A first-area record must end at or before the second area begins, or the two areas would
        // overlap.
        if (a == 0 && next > h.secondRecordsStart)
            return ::testing::AssertionFailure() << "record crosses the second area";
        at = next;
    }
    auto lang = [&](int a) { return a == 0 ? h.firstLanguage : h.secondLanguage; };
    // Within each area, every record must come before the next under TranslationBefore, judged
    // with that area's language and each record's note.
    for (auto& [a, list] : records)
        for (std::size_t i = 1; i < list.size(); ++i) {
            std::string x = m.Text(list[i - 1]), y = m.Text(list[i]);
            TranslationView vx{lang(a), x.c_str(), m.NoteOf(list[i - 1])};
            TranslationView vy{lang(a), y.c_str(), m.NoteOf(list[i])};
            if (!TranslationBefore(vx, vy))
                return ::testing::AssertionFailure() << "records out of order: " << x << " / " << y;
        }
    // Counts the index items that point at each record, for the keyword check at the end; records
    // without items read as 0 there.
    std::map<std::uint32_t, int> items;
    // Every link of every record must lead to the start of some record.
    for (auto& [offset, a] : area)
        for (int j = 0; j < m.LinkCount(offset); ++j)
            if (!area.count(m.Link(offset, j)))
                return ::testing::AssertionFailure() << "a link leads nowhere";
    // Index 0 spans offsetA up to offsetB. Index 1 starts at offsetB and holds countB items of 4
    // bytes each, so a countB of 3 ends at offsetB + 12.
    for (int index = 0; index < 2; ++index) {
        std::uint32_t start = index == 0 ? h.offsetA : h.offsetB;
        std::uint32_t end = index == 0 ? h.offsetB : h.offsetB + 4 * h.countB;
        EntryKey prev, key;
        for (std::uint32_t pos = start; pos < end; pos += 4) {
            std::uint32_t record = m.ItemRecord(pos);
            auto it = area.find(record);
            // An item of index 0 must name a first-area record and an item of index 1 a
            // second-area one.
            if (it == area.end() || it->second != index)
                return ::testing::AssertionFailure() << "an item leads outside its area";
            ++items[record];
            // The key built from each item must never fall before the key of the item before it.
            MakeItemKey(m, pos, key);
            if (pos > start && KeyBefore(key, prev))
                return ::testing::AssertionFailure() << "index out of order at " << key.text;
            prev = key;
        }
    }
    // Each record needs exactly one item per keyword its text yields at a byte offset of at most
    // 255, the highest an item's one-byte word offset can hold.
    for (auto& [offset, a] : area) {
        // Records in the second area of a definitions module are not indexed, so they have no
        // items to count.
        if (a == 1 && h.IsDefinitions()) continue;
        std::size_t keywords = 0;
        for (const Keyword& k : ExtractKeywords(m.Text(offset).c_str(), lang(a)))
            if (k.offset <= 255) ++keywords;
        if (items[offset] != static_cast<int>(keywords))
            return ::testing::AssertionFailure() << "items of " << m.Text(offset);
    }
    return ::testing::AssertionSuccess();
}

// Every line that lookups show, both directions, in order.
std::vector<std::string> Lookups(const std::string& path) {
    Result<ModuleHeader> header = ReadHeader(path);
    EXPECT_TRUE(header);
    // A default header lets the function still return after a failed read has been recorded by the
    // EXPECT above.
    const ModuleHeader h = header ? *header : ModuleHeader{};
    ModuleSet set(true);
    EXPECT_TRUE(set.Add(path));
    set.SetActivePair(h.firstLanguage, h.secondLanguage);
    std::vector<std::string> out;
    // Lists the first language's lines, then the second's. Each translation shows as a sub-line
    // indented by four blanks, and every line carries its note in brackets.
    for (LanguageCode language : {h.firstLanguage, h.secondLanguage}) {
        for (MergedCursor c = set.Begin(language); !c.AtEnd(); c.Next())
            out.push_back((c.OnSubLine() ? "    " : "") + c.Text() + " [" + c.Note() + "]");
        // A definitions module has the same language on both sides, so a second pass would list
        // the same lines again.
        if (h.IsDefinitions()) break;
    }
    return out;
}

// Collects the lines ExportModule hands to the callback, in the order it gives them.
std::vector<std::string> Exported(const std::string& path) {
    LanguageModule m;
    EXPECT_TRUE(m.Open(path));
    std::vector<std::string> lines;
    ExportModule(m, [&](const std::string& l) { lines.push_back(l); });
    return lines;
}

// The merged cursor on a line: the entry (text, note) of a language, or one of its
// translations; at the end when there is no such line.
MergedCursor LineCursor(const ModuleSet& set, LanguageCode language, const std::string& text,
                        const std::string& note, const std::string* translation = nullptr,
                        const std::string& translationNote = "") {
    // Scans the merged lines from the start. Sub-lines are translations, not entries, so they are
    // passed over while looking for the entry.
    MergedCursor c = set.Begin(language);
    for (; !c.AtEnd(); c.Next()) {
        if (c.OnSubLine() || c.Text() != text || c.Note() != note) continue;
        if (!translation) return c;
        // Only the sub-lines right after the matching entry are its translations; the scan stops
        // at the next entry.
        for (c.Next(); !c.AtEnd() && c.OnSubLine(); c.Next())
            if (c.Text() == *translation && c.Note() == translationNote) return c;
        // The entry exists but lacks that translation; the end is returned without looking at
        // later entries.
        return set.End(language);
    }
    return c;
}

// Both orders of a pair give one file name. A pair of one language gives a name with that language
// alone.
TEST(AdditionsFileName, LowerCodeFirstAndOneNameForDefinitions) {
    struct Case {
        LanguageCode a, b;
        const char* name;
    };
    for (const Case& c : {Case{kEnglish, kFrench, "English-French-additions.ovd"},
                          Case{kFrench, kEnglish, "English-French-additions.ovd"},
                          Case{kGerman, kSpanish, "Spanish-German-additions.ovd"},
                          Case{kFrench, kFrench, "French-additions.ovd"}})
        EXPECT_EQ(AdditionsFileName(c.a, c.b), c.name);
}

// Each test gets an additions folder, a folder for reference builds and a module set. Open records
// in path the file the opened module lives in.
class Additions : public ::testing::Test {
protected:
    LanguageModule* Open(LanguageCode a = kEnglish, LanguageCode b = kFrench) {
        std::string name, problem;
        set.SetActivePair(a, b);
        LanguageModule* m = OpenModule(set, a, b, dir.Path(), name, &problem);
        EXPECT_TRUE(m) << problem;
        path = dir.File(name);
        return m;
    }
    // Present counts as success, so re-adding a held line does not fail the test; a failure is
    // reported with its line and problem.
    void AddAll(LanguageModule& m, const std::vector<std::string>& lines) {
        for (const std::string& l : lines) {
            std::string problem;
            EXPECT_NE(Add(m, l, &problem), AddResult::Failed) << l << ": " << problem;
        }
    }

    // Holds the additions module under test.
    TempDir dir;
    // Receives reference builds and stray files, so they never sit beside the module under test.
    TempDir other;
    // Holds the opened additions module; lookups in the tests go through it and see each change.
    ModuleSet set;
    std::string path;
};

TEST_F(Additions, NewModuleIsTheEmptyUserModuleOfTheCurrentFormat) {
    LanguageModule* m = Open();
    ASSERT_TRUE(m);
    // A new module with no entries is 64 bytes on disk.
    EXPECT_EQ(fs::file_size(path), 64u);
    EXPECT_TRUE(m->IsUserModule());
    EXPECT_EQ(m->Header().countA + m->Header().countB, 0u);
    // Even an empty module has note 0, the empty note.
    EXPECT_EQ(m->NoteCount(), 1u);
    EXPECT_STREQ(m->Note(0), "");
    // The set was empty: no slot 0 could lend its flag word, yet the format is current.
    EXPECT_FALSE(NeedsFormatUpdate(m->Flags()));
    EXPECT_EQ(set.CountOfPair(kEnglish, kFrench), 1u);
    std::string name;
    // Opening again, even with the pair reversed, returns the module already in the set instead of
    // adding a second one.
    EXPECT_EQ(OpenModule(set, kFrench, kEnglish, dir.Path(), name), m);
}

TEST_F(Additions, NewModuleTakesTheKindBitsOfSlotZero) {
    BuildOptions options;
    options.first = kEnglish;
    options.second = kGerman;
    // The builder's module sits in slot 0 with kind bit 0x2. The new additions module must carry
    // that bit in its flag word, beside the high bits it sets itself.
    options.flags = 0x00000002;
    ModuleBuilder builder(options);
    builder.AddLine("dog = Hund");
    BuildReport report;
    ASSERT_TRUE(builder.Write(dir.File("English-German.ovd"), report).Ok());
    ASSERT_TRUE(set.Add(dir.File("English-German.ovd")));
    LanguageModule* m = Open();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Flags(), 0x43000002u);
}

TEST_F(Additions, ExistingFilesAreNeverReplaced) {
    // A sound additions file that the set does not hold is taken as it is.
    BuildModule(dir.File("English-French-additions.ovd"), kEnglish, kFrench, {"cat = chat"}, true);
    Bytes kept = ReadBytes(dir.File("English-French-additions.ovd"));
    LanguageModule* m = Open();
    ASSERT_TRUE(m);
    EXPECT_EQ(ReadBytes(path), kept);
    EXPECT_EQ(set.CountOfPair(kEnglish, kFrench), 1u);

    // Files of that name that are no additions module are refused and left alone.
    BuildModule(other.File("maker.ovd"), kEnglish, kGerman, {"dog = Hund"});
    BuildModule(other.File("french.ovd"), kEnglish, kFrench, {"cat = chat"}, true);
    BuildOptions old;
    old.first = kEnglish;
    old.second = kGerman;
    old.formatVersion = 0x42;
    old.userModule = true;
    ModuleBuilder builder(old);
    builder.AddLine("dog = Hund");
    BuildReport report;
    ASSERT_TRUE(builder.Write(other.File("old.ovd"), report).Ok());
    // Four files placed under the additions name: bytes that are no module, a maker's module, a
    // user module of another pair, and a user module built with an older format version.
    const std::pair<const char*, Bytes> cases[] = {
        {"not a module", Bytes(100, 'x')},
        {"a maker's module", ReadBytes(other.File("maker.ovd"))},
        {"another pair's additions", ReadBytes(other.File("french.ovd"))},
        {"additions of an older format", ReadBytes(other.File("old.ovd"))},
    };
    // Each case gets its own folder and an empty set, so no earlier module can be reused in place
    // of the file.
    for (const auto& [what, bytes] : cases) {
        TempDir folder;
        ModuleSet empty;
        empty.SetActivePair(kEnglish, kGerman);
        std::string target = folder.File("English-German-additions.ovd");
        WriteBytes(target, bytes);
        std::string name, problem;
        EXPECT_EQ(OpenModule(empty, kEnglish, kGerman, folder.Path(), name, &problem),
                  nullptr)
            << what;
        // The refusal must say that the file is left alone, and its bytes must indeed stay the
        // same.
        EXPECT_NE(problem.find("left as it is"), std::string::npos) << what;
        EXPECT_EQ(ReadBytes(target), bytes) << what;
    }
}

TEST_F(Additions, FileNamesMatchIgnoringCase) {
    // Only the case of the name differs from what AdditionsFileName gives. The module already in
    // the set is returned, and no second file is made.
    BuildModule(dir.File("english-french-ADDITIONS.ovd"), kEnglish, kFrench, {"cat = chat"}, true);
    ASSERT_TRUE(set.Add(dir.File("english-french-ADDITIONS.ovd")));
    LanguageModule* m = Open();
    EXPECT_EQ(m, set.ModuleAt(0));
    EXPECT_FALSE(fs::exists(dir.File("English-French-additions.ovd")));
}

TEST_F(Additions, NoneForAThesaurusOrAFolderThatCannotBeWritten) {
    std::string name, problem;
    // A pair whose second language is kNeutral gets no additions module, nor does a folder that
    // does not exist. Neither failure adds a module to the set.
    EXPECT_EQ(OpenModule(set, kEnglish, kNeutral, dir.Path(), name, &problem), nullptr);
    EXPECT_EQ(OpenModule(set, kEnglish, kFrench, dir.File("missing"), name, &problem),
              nullptr);
    EXPECT_EQ(name, "English-French-additions.ovd");
    EXPECT_EQ(set.Count(), 0u);
}

TEST_F(Additions, CatChatGivesExactlyTheRecordsAndItemsOfTheLine) {
    LanguageModule* m = Open();
    // One line with a note on each side. Notes 1 and 2 join the table after the empty note 0, in
    // the order they appear.
    ASSERT_EQ(Add(*m, "cat [n.] = chat [n.m.]"), AddResult::Added);
    LanguageModule f;
    ASSERT_TRUE(f.Open(path));
    const ModuleHeader& h = f.Header();
    ASSERT_EQ(f.NoteCount(), 3u);
    EXPECT_STREQ(f.Note(1), "n.");
    EXPECT_STREQ(f.Note(2), "n.m.");
    ASSERT_EQ(h.countA, 1u);
    ASSERT_EQ(h.countB, 1u);
    std::uint32_t cat = h.recordsStart, chat = h.secondRecordsStart;
    EXPECT_EQ(f.Text(cat), "cat");
    EXPECT_EQ(f.Text(chat), "chat");
    // The first byte of a record is its note index: 1 for n., 2 for n.m.
    EXPECT_EQ(f.GetByte(cat), 1);
    EXPECT_EQ(f.GetByte(chat), 2);
    ASSERT_EQ(f.LinkCount(cat), 1);
    ASSERT_EQ(f.LinkCount(chat), 1);
    EXPECT_EQ(f.Link(cat, 0), chat);
    EXPECT_EQ(f.Link(chat, 0), cat);
    EXPECT_EQ(f.ItemRecord(h.offsetA), cat);
    EXPECT_EQ(f.ItemWordOffset(h.offsetA), 0);
    EXPECT_EQ(f.ItemRecord(h.offsetB), chat);
    EXPECT_EQ(f.ItemWordOffset(h.offsetB), 0);
    // chat is the last record, so the file ends just after it. It takes 2 leading bytes, 3 for its
    // one link and 5 for the four letters with their end byte, 10 in all.
    EXPECT_EQ(h.fileSize, chat + 2 + 3 + 5);
    EXPECT_EQ(ReadBytes(path), Built(other, kEnglish, kFrench, {"cat [n.] = chat [n.m.]"}));
    // The module in memory is the file: lookups see the entry at once.
    MergedCursor c = set.Find("cat", kEnglish);
    ASSERT_FALSE(c.AtEnd());
    EXPECT_EQ(c.Text(), "cat");
    EXPECT_TRUE(c.IsUserEntry());
}

TEST_F(Additions, AddingTheSameLineTwiceWritesNothing) {
    LanguageModule* m = Open();
    ASSERT_EQ(Add(*m, "cat [n.] = chat [n.m.]"), AddResult::Added);
    Bytes once = ReadBytes(path);
    struct stat before {
    }, after{};
    ::stat(path.c_str(), &before);
    // The note-first order of an imported file names the same entry.
    for (const char* line : {"cat [n.] = chat [n.m.]", "  [n.] cat =  [n.m.]  chat "}) {
        // A line already held is Present, and AddEntry still succeeds for it.
        EXPECT_EQ(Add(*m, line), AddResult::Present) << line;
        EXPECT_TRUE(AddEntry(*m, line));
    }
    ::stat(path.c_str(), &after);
    EXPECT_EQ(ReadBytes(path), once);
    EXPECT_EQ(before.st_ino, after.st_ino); // not even rewritten
}

TEST_F(Additions, SecondTranslationAddsOneRecordOneLinkAndOneItem) {
    LanguageModule* m = Open();
    AddAll(*m, {"cat [n.] = matou [n.m.]"});
    // Header and size are taken before the second line, so the growth can be measured exactly.
    ModuleHeader before = m->Header();
    std::uint32_t sizeBefore = m->FileSize();
    AddAll(*m, {"cat [n.] = chat [n.m.]"});
    LanguageModule f;
    ASSERT_TRUE(f.Open(path));
    const ModuleHeader& h = f.Header();
    // cat already exists, so only the French side gains a record, and the notes are already in the
    // table.
    EXPECT_EQ(h.countA, before.countA);
    EXPECT_EQ(h.countB, before.countB + 1);
    EXPECT_EQ(h.noteCount, before.noteCount);
    // One record of 2 + 3 + 5 bytes, one link of 3, one item of 4.
    EXPECT_EQ(h.fileSize, sizeBefore + 10 + 3 + 4);
    std::uint32_t cat = f.ItemRecord(h.offsetA);
    // cat's links list chat before matou, although matou was added first.
    ASSERT_EQ(f.LinkCount(cat), 2);
    EXPECT_EQ(f.Text(f.Link(cat, 0)), "chat"); // link order
    EXPECT_EQ(f.Text(f.Link(cat, 1)), "matou");
    EXPECT_EQ(ReadBytes(path), Built(other, kEnglish, kFrench,
                                     {"cat [n.] = matou [n.m.]", "cat [n.] = chat [n.m.]"}));
}

TEST_F(Additions, MultiWordHeadwordIsFiledUnderEachKeyword) {
    LanguageModule* m = Open();
    AddAll(*m, {"to break the ice = rompre la glace"});
    const ModuleHeader& h = m->Header();
    // One record with two items: the headword is filed under break and under ice. Each item gives
    // that word's offset in the text, so the substring from it starts with the word.
    ASSERT_EQ(h.countA, 2u);
    std::set<std::string> words;
    for (std::uint32_t pos = h.offsetA; pos < h.offsetB; pos += 4) {
        EXPECT_EQ(m->ItemRecord(pos), h.recordsStart);
        words.insert(m->Text(h.recordsStart).substr(m->ItemWordOffset(pos)));
    }
    EXPECT_EQ(words, (std::set<std::string>{"break the ice", "ice"}));
    // Finding by a later keyword lands on the whole headword.
    MergedCursor c = set.Find("ice", kEnglish);
    ASSERT_FALSE(c.AtEnd());
    EXPECT_EQ(c.Text(), "to break the ice");
    EXPECT_TRUE(FollowsModuleRules(path));
}

// Lines added one by one give the very file the builder makes of them.
TEST_F(Additions, LinesAddedOneByOneGiveTheBuildersFile) {
    struct Case {
        const char* name;
        LanguageCode a, b;
        std::vector<std::string> lines;
    };
    // Three pairs. The first has notes, accented and multi-word lines and a repeated line. The
    // second has links ordered by leading numbers, braced marks and an asterisk. The third is a
    // French definitions module whose second side is not indexed.
    const std::vector<Case> cases = {
        {"notes, accents, multi-word, duplicates",
         kEnglish,
         kFrench,
         {"house [n.] = maison [n.f.]", "house [v.] = loger [v.]", "home = maison [n.f.]",
          "\xC9lan [n.] = \xE9lan [n.m.]", "elan = \xE9lan [n.m.]",
          "to break the ice = rompre la glace", "to break [v.] = casser [v.]",
          "break [n.] = pause [n.f.]", "house [n.] = maison [n.f.]", "ice [n.] = glace [n.f.]",
          "l'amour = love", "the Hague = La Haye"}},
        {"prefixes, sense numbers and marks order the links",
         kEnglish,
         kGerman,
         {"run = 10 laufen", "run = 2 rennen", "run = 1 gehen", "run = {USAGE:} informal",
          "run = {ETYM:} old", "run = {PRON:}[r\xE6n]", "run = *Lauf", "run = {FORMS:} ran, run",
          "run [n.] = Lauf [n.m.]"}},
        {"definitions index their headwords only",
         kFrench,
         kFrench,
         {"chat = petit f\xE9lin domestique", "chien = animal domestique", "chat = mammif\xE8re"}},
    };
    // Each case starts from an empty module in its own folder. The result must follow the format's
    // rules and equal the builder's file for the same lines in the same order.
    for (const Case& c : cases) {
        TempDir folder;
        ModuleSet s;
        s.SetActivePair(c.a, c.b);
        std::string name;
        LanguageModule* m = OpenModule(s, c.a, c.b, folder.Path(), name);
        ASSERT_TRUE(m) << c.name;
        AddAll(*m, c.lines);
        std::string file = folder.File(name);
        EXPECT_TRUE(FollowsModuleRules(file)) << c.name;
        EXPECT_EQ(ReadBytes(file), Built(other, c.a, c.b, c.lines)) << c.name;
    }
}

TEST_F(Additions, DeletingReturnsTheModuleToItsEarlierSize) {
    LanguageModule* m = Open();
    // The empty module's bytes, for comparing once the only entry is gone.
    Bytes empty = ReadBytes(path);
    AddAll(*m, {"cat [n.] = chat [n.m.]"});
    MergedCursor c = set.Find("cat", kEnglish);
    ASSERT_TRUE(c.IsUserEntry());
    // Deleting the only entry must give back exactly the empty file.
    EXPECT_TRUE(c.DeleteCurrentEntry());
    EXPECT_EQ(ReadBytes(path), empty);

    AddAll(*m, {"dog [n.] = chien [n.m.]", "cat [n.] = chat [n.m.]"});
    Bytes two = ReadBytes(path);
    // bird gets two French records. Deleting both leaves bird with no link, and the file must then
    // equal the one before bird was added, so bird's own record goes too.
    AddAll(*m, {"bird [n.] = oiseau [n.m.]", "bird [n.] = volatile [adj.]"});
    // From the other side: each French record is its own entry.
    for (const char* french : {"oiseau", "volatile"}) {
        // The note picks the right record: oiseau was added as n.m. and volatile as adj.
        MergedCursor f = LineCursor(set, kFrench, french, french[0] == 'o' ? "n.m." : "adj.");
        ASSERT_FALSE(f.AtEnd()) << french;
        EXPECT_TRUE(f.DeleteCurrentEntry()) << french;
    }
    EXPECT_EQ(ReadBytes(path), two);
    // Once bird is gone, Find lands on some other entry.
    EXPECT_NE(set.Find("bird", kEnglish).Text(), "bird");
}

TEST_F(Additions, DeletingATranslationLineKeepsTheOtherTranslations) {
    LanguageModule* m = Open();
    AddAll(*m, {"cat [n.] = chat [n.m.]", "cat [n.] = matou [n.m.]", "tomcat = matou [n.m.]"});
    std::string chat = "chat";
    // The cursor is on cat's sub-line for chat [n.m.], not on an entry, so only that translation
    // goes.
    MergedCursor c = LineCursor(set, kEnglish, "cat", "n.", &chat, "n.m.");
    ASSERT_FALSE(c.AtEnd());
    ASSERT_TRUE(c.OnSubLine());
    EXPECT_TRUE(c.DeleteCurrentEntry());
    EXPECT_EQ(ReadBytes(path), Built(other, kEnglish, kFrench,
                                     {"cat [n.] = matou [n.m.]", "tomcat = matou [n.m.]"}));
    // matou keeps its other link when cat's line to it goes.
    std::string matou = "matou";
    c = LineCursor(set, kEnglish, "cat", "n.", &matou, "n.m.");
    ASSERT_FALSE(c.AtEnd());
    EXPECT_TRUE(c.DeleteCurrentEntry());
    EXPECT_EQ(ReadBytes(path), Built(other, kEnglish, kFrench, {"tomcat = matou [n.m.]"}));
    EXPECT_TRUE(FollowsModuleRules(path));
}

TEST_F(Additions, OnlyUserModulesLoseALine) {
    BuildModule(dir.File("English-French.ovd"), kEnglish, kFrench, {"cat = chat", "dog = chien"});
    ASSERT_TRUE(set.Add(dir.File("English-French.ovd")));
    Bytes maker = ReadBytes(dir.File("English-French.ovd"));
    LanguageModule* m = Open();
    // cat = chat is held by both the maker's module and the additions; cow = vache only by the
    // additions.
    AddAll(*m, {"cat = chat", "cow = vache"});

    // A line that both hold is one line; it goes from the additions only.
    MergedCursor c = set.Find("cat", kEnglish);
    ASSERT_EQ(c.Text(), "cat");
    EXPECT_TRUE(c.DeleteCurrentEntry());
    EXPECT_EQ(ReadBytes(path), Built(other, kEnglish, kFrench, {"cow = vache"}));
    // cat is still found, now from the maker's module.
    EXPECT_EQ(set.Find("cat", kEnglish).Text(), "cat");

    // A maker's line stays, and so does every file.
    Bytes additions = ReadBytes(path);
    c = set.Find("dog", kEnglish);
    ASSERT_EQ(c.Text(), "dog");
    EXPECT_FALSE(c.IsUserEntry());
    // DeleteCurrentEntry refuses an entry that is not a user entry.
    EXPECT_FALSE(c.DeleteCurrentEntry());
    EXPECT_EQ(ReadBytes(dir.File("English-French.ovd")), maker);
    EXPECT_EQ(ReadBytes(path), additions);
    // ModuleAt(0) is the maker's module; adding to it fails and leaves its file as it was.
    EXPECT_EQ(Add(*set.ModuleAt(0), "ant = fourmi"), AddResult::Failed);
    EXPECT_EQ(ReadBytes(dir.File("English-French.ovd")), maker);
}

TEST_F(Additions, LimitsRefuseTheLineAndChangeNothing) {
    LanguageModule* m = Open();
    // 255 links fill a record; the 256th cannot be counted in its one byte.
    std::string lines;
    for (int i = 0; i < 255; ++i)
        lines += "cat = t" + std::to_string(1000 + i) + "\n";
    // 255 links from cat, one per line, imported in one go, with t1000 to t1254 as targets.
    ASSERT_TRUE(AddEntriesFromText(lines, set, dir.Path(), kEnglish, kFrench, nullptr));
    Bytes full = ReadBytes(path);
    std::string problem;
    EXPECT_EQ(Add(*m, "cat = t2000", &problem), AddResult::Failed);
    // The refusal names the limit.
    EXPECT_NE(problem.find("255"), std::string::npos);
    // t2000 is new and dog has room, so this line goes in. The limit is per record, and cat's
    // record is still full.
    EXPECT_EQ(Add(*m, "dog = t2000", &problem), AddResult::Added);
    EXPECT_EQ(Add(*m, "cat = t2000", &problem), AddResult::Failed);
    // A line already held still counts as Present, not as a failure, when its record is full.
    EXPECT_EQ(Add(*m, "cat = t1000"), AddResult::Present);

    // 256 notes fill the table (note 0 is the empty one).
    TempDir folder;
    ModuleSet s;
    s.SetActivePair(kEnglish, kGerman);
    lines.clear();
    // Notes 1 to 255 and note 0 make 256, the whole table.
    for (int i = 1; i < 256; ++i)
        lines += "w [" + std::to_string(i) + "] = x [" + std::to_string(i) + "]\n";
    ASSERT_TRUE(AddEntriesFromText(lines, s, folder.Path(), kEnglish, kGerman, nullptr));
    std::string name;
    LanguageModule* g = OpenModule(s, kEnglish, kGerman, folder.Path(), name);
    ASSERT_EQ(g->NoteCount(), 256u);
    Bytes notes = ReadBytes(folder.File(name));
    // A new note cannot enter a full table, and the file stays as it was.
    EXPECT_EQ(Add(*g, "w [new] = x [1]", &problem), AddResult::Failed);
    EXPECT_EQ(ReadBytes(folder.File(name)), notes);
    // Notes already in the table still go in.
    EXPECT_EQ(Add(*g, "v [7] = y [9]", &problem), AddResult::Added) << problem;
}

TEST_F(Additions, MalformedLinesAndZeroBytes) {
    LanguageModule* m = Open();
    // Empty, blank, one-sided and note-only lines all fail, and the file stays at its empty 64
    // bytes.
    for (const char* line : {"", "   ", "cat", "cat =", "= chat", "[n.] = [n.m.]"})
        EXPECT_EQ(Add(*m, line), AddResult::Failed) << '"' << line << '"';
    EXPECT_EQ(fs::file_size(path), 64u);
    // A zero byte would end the stored text inside the record and corrupt the walk.
    AddAll(*m, {std::string("c\0at = ch\0at", 12)});
    EXPECT_TRUE(FollowsModuleRules(path));
    EXPECT_EQ(ReadBytes(path), Built(other, kEnglish, kFrench, {"cat = chat"}));
}

TEST_F(Additions, ImportSwapsTheSidesWhenTheLeftCodeIsHigher) {
    std::string first;
    AdditionsReport report;
    // The import is given French, then English. The file written is the English-French one, with
    // each line's sides swapped.
    Status imported = AddEntriesFromText("chat [n.m.] = cat [n.]\n"
                                         "s\xE9same =>= sesame\n",
                                         set, dir.Path(), kFrench, kEnglish, &first, &report);
    ASSERT_TRUE(imported) << imported.Message();
    // first receives the first headword as written on the import's left side.
    EXPECT_EQ(first, "chat");
    EXPECT_EQ(report.added, 2u);
    EXPECT_EQ(ReadBytes(dir.File("English-French-additions.ovd")),
              Built(other, kEnglish, kFrench, {"cat [n.] = chat [n.m.]", "sesame = s\xE9same"}));

    // The same from a file; a file that cannot be read adds nothing.
    TempDir folder;
    ModuleSet s;
    // The same line as raw bytes, without a trailing newline.
    WriteBytes(folder.File("in.txt"), Bytes{'c', 'h', 'a', 't', ' ', '=', ' ', 'c', 'a', 't'});
    first.clear();
    ASSERT_TRUE(
        AddEntriesFromFile(folder.File("in.txt"), s, folder.Path(), kFrench, kEnglish, &first));
    EXPECT_EQ(first, "chat");
    EXPECT_EQ(ReadBytes(folder.File("English-French-additions.ovd")),
              Built(other, kEnglish, kFrench, {"cat = chat"}));
    // A file that cannot be read fails with a message saying so, and no module file is made for
    // that pair.
    Status missing = AddEntriesFromFile(folder.File("missing.txt"), s, folder.Path(), kEnglish,
                                        kGerman, nullptr, &report);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Message().find("cannot read"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder.File("English-German-additions.ovd")));
}

TEST_F(Additions, ImportSkipsBlankLinesAndLinesWithoutEquals) {
    std::string first;
    AdditionsReport report;
    // Seven lines: an empty one, a blank one ending in CR, one without an equals sign, one with
    // only a note before it, two good lines and a tab-only line. The last line has no newline.
    ASSERT_TRUE(AddEntriesFromText("\n  \r\nno equals here\r\n[n.] = \n"
                                   "cat [n.] = chat [n.m.]\r\n"
                                   "\t\n"
                                   "dog = chien",
                                   set, dir.Path(), kEnglish, kFrench, &first, &report));
    EXPECT_EQ(first, "cat");
    EXPECT_EQ(report.lines, 7u);
    EXPECT_EQ(report.added, 2u);
    // Five lines are skipped, the note-only one among them, and none of them stops the import.
    EXPECT_EQ(report.skipped, 5u);
    EXPECT_EQ(ReadBytes(dir.File("English-French-additions.ovd")),
              Built(other, kEnglish, kFrench, {"cat [n.] = chat [n.m.]", "dog = chien"}));
}

// One save per import, with the file and the stop that a save per line would give.
TEST_F(Additions, ImportEqualsLineByLineAddsUpToTheFirstFailingLine) {
    // Both folders start from a module in which one record is full, so that a late line
    // of the import needs a 256th link.
    std::string full;
    // 255 lines fill the record of full. The same file is copied to folder, so both runs start
    // alike.
    for (int i = 0; i < 255; ++i)
        full += "full = f" + std::to_string(i) + "\n";
    ASSERT_TRUE(AddEntriesFromText(full, set, dir.Path(), kEnglish, kFrench, nullptr));
    TempDir folder;
    fs::copy_file(dir.File("English-French-additions.ovd"),
                  folder.File("English-French-additions.ovd"));

    // A fixed seed keeps the 150 random lines the same in every run; some may repeat and add
    // nothing.
    std::mt19937 random(5);
    const char* words[] = {"cat", "dog", "house", "to break", "ice", "\xE9lan", "Elan", "run"};
    const char* notes[] = {"", " [n.]", " [v.]"};
    std::vector<std::string> lines;
    for (int i = 0; i < 150; ++i) {
        std::string line = std::string(words[random() % 8]) + notes[random() % 3] + " = m" +
                           std::to_string(random() % 60) + notes[random() % 3];
        lines.push_back(line);
    }
    // After the random lines come a line that adds, the line that needs full's 256th link, and one
    // that must never be reached.
    lines.push_back("cat = after");
    lines.push_back("full = one too many");
    lines.push_back("never = reached");
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";

    AdditionsReport report;
    EXPECT_FALSE(AddEntriesFromText(text, set, dir.Path(), kEnglish, kFrench, nullptr, &report));
    // failedLine counts from 1: the failing line is at index 151, so 152, which is lines.size() -
    // 1.
    EXPECT_EQ(report.failedLine, lines.size() - 1);
    // Lines before the failure are still saved.
    EXPECT_TRUE(report.saved);
    Bytes imported = ReadBytes(dir.File("English-French-additions.ovd"));

    ModuleSet s;
    s.SetActivePair(kEnglish, kFrench);
    std::string name;
    LanguageModule* m = OpenModule(s, kEnglish, kFrench, folder.Path(), name);
    ASSERT_TRUE(m);
    std::size_t stop = 0;
    // Feeds the same lines to the copy one AddEntry at a time and stops at the first failure. Its
    // 1-based number and the resulting file must match the import.
    for (std::size_t i = 0; i < lines.size() && !stop; ++i)
        if (!AddEntry(*m, lines[i])) stop = i + 1;
    EXPECT_EQ(stop, report.failedLine);
    EXPECT_EQ(imported, ReadBytes(folder.File(name)));
    EXPECT_TRUE(FollowsModuleRules(folder.File(name)));
}

TEST_F(Additions, ASaveThatFailsLeavesTheFileAndTheModuleAsTheyWere) {
    LanguageModule* m = Open();
    AddAll(*m, {"cat [n.] = chat [n.m.]", "dog [n.] = chien [n.m.]"});
    Bytes before = ReadBytes(path);

    // A full disk: writes beyond the limit fail (this holds for root too).
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // SIGXFSZ is ignored so that a write past the limit fails instead of ending the process. 80
    // bytes is below the size of the two-entry file, so any save fails.
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 80;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // An add, an import and a delete, each of which must save, all run under the limit.
    AddResult added = Add(*m, "ant = fourmi");
    bool imported =
        AddEntriesFromText("cow = vache\n", set, dir.Path(), kEnglish, kFrench, nullptr).Ok();
    MergedCursor c = set.Find("cat", kEnglish);
    bool deleted = c.DeleteCurrentEntry().Ok();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_EQ(added, AddResult::Failed);
    EXPECT_FALSE(imported);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(ReadBytes(path), before);
    // A failed save leaves no temporary file behind.
    for (const auto& e : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(e.path().string().find(".tmp-"), std::string::npos) << e.path();
    // The module in memory still matches the file: nothing half-added shows or is saved later.
    EXPECT_NE(set.Find("ant", kEnglish).Text(), "ant");
    EXPECT_EQ(set.Find("cat", kEnglish).Text(), "cat");
    // The same add works once writes are allowed again.
    AddAll(*m, {"ant = fourmi"});
    EXPECT_EQ(ReadBytes(path),
              Built(other, kEnglish, kFrench,
                    {"cat [n.] = chat [n.m.]", "dog [n.] = chien [n.m.]", "ant = fourmi"}));

    if (::geteuid() != 0) { // permissions do not hold root back
        Bytes now = ReadBytes(path);
        // Removing the folder's write bit makes the add fail, and the file keeps its bytes.
        fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_EQ(Add(*m, "cow = vache"), AddResult::Failed);
        fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(ReadBytes(path), now);
    }
}

TEST_F(Additions, ADamagedAdditionsFileIsRefusedAndKept) {
    LanguageModule* m = Open();
    AddAll(*m, {"cat = chat", "dog = chien"});
    ModuleHeader h = m->Header();
    Bytes good = ReadBytes(path);
    const std::pair<const char*, std::function<void(Bytes&)>> damage[] = {
        {"a link into the middle of a record", [&](Bytes& b) { b[h.recordsStart + 4] += 1; }},
        {"a text without its end", [&](Bytes& b) { b.back() = ScrambleByte('x'); }},
        {"an item outside its area", [&](Bytes& b) { b[h.offsetA + 2] = b[h.offsetB + 2]; }},
        {"a note that is not in the table", [&](Bytes& b) { b[h.recordsStart] = 9; }},
    };
    // Each damage is tried against m, loaded while the file was sound, and against a module opened
    // from the damaged file.
    for (const auto& [what, change] : damage) {
        Bytes bad = good;
        change(bad);
        // Loaded before the damage or after it: either way nothing is written.
        for (bool reopen : {false, true}) {
            WriteBytes(path, bad);
            LanguageModule fresh;
            LanguageModule* target = m;
            if (reopen) {
                if (!fresh.Open(path)) continue; // refused at the door already
                target = &fresh;
            }
            std::string problem;
            AddResult r = Add(*target, "cow = vache", &problem);
            if (reopen) {
                EXPECT_EQ(r, AddResult::Failed) << what;
                EXPECT_NE(problem.find("damaged"), std::string::npos) << what << ": " << problem;
                EXPECT_EQ(ReadBytes(path), bad) << what;
            } else {
                // The sound module in memory is written over the damaged file.
                EXPECT_EQ(r, AddResult::Added) << what;
                EXPECT_EQ(ReadBytes(path), Built(other, kEnglish, kFrench,
                                                 {"cat = chat", "dog = chien", "cow = vache"}));
                // The added line is removed again, so that m holds only cat and dog for the next
                // case.
                MergedCursor c = set.Find("cow", kEnglish);
                ASSERT_EQ(c.Text(), "cow");
                ASSERT_TRUE(c.DeleteCurrentEntry());
            }
        }
        // The sound file goes back before the next damage.
        WriteBytes(path, good);
    }
}

// Every byte changed, and every length cut: an addition either fails and leaves the
// file as it was, or adds its line to a file that is still a sound module. (A changed
// letter in a text is data like any other; it is kept as it is.)
TEST_F(Additions, FlippedOrCutBytesFailCleanly) {
    LanguageModule* m = Open();
    AddAll(*m,
           {"cat [n.] = chat [n.m.]", "to break the ice = rompre la glace", "cat [n.] = matou"});
    Bytes good = ReadBytes(path);
    // One variant per byte, with that byte XORed with 0x5A, and one per cut length from 0 to size
    // minus 1.
    std::vector<Bytes> variants;
    for (std::size_t i = 0; i < good.size(); ++i) {
        Bytes b = good;
        b[i] ^= 0x5A;
        variants.push_back(b);
        variants.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const Bytes& bad : variants) {
        // Every variant is written under the same additions name in other.
        std::string file = other.File("English-French-additions.ovd");
        WriteBytes(file, bad);
        LanguageModule fresh;
        // A variant that does not even open has nothing to add to.
        if (!fresh.Open(file)) continue;
        if (Add(fresh, "dog = chien") == AddResult::Failed) {
            EXPECT_EQ(ReadBytes(file), bad);
            continue;
        }
        // After a successful add, the header still reads and an export lists the new line.
        EXPECT_TRUE(ReadHeader(file));
        std::vector<std::string> lines = Exported(file);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "dog = chien"), lines.end())
            << testing::PrintToString(lines);
    }
}

// Two instances of the program hold the same additions module: neither loses the
// other's entries.
TEST_F(Additions, SecondInstanceKeepsTheFirstOnesAdditions) {
    // Two sets on one folder stand for two instances; each opens its own module on the same file.
    LanguageModule* mine = Open();
    ModuleSet theirs;
    theirs.SetActivePair(kEnglish, kFrench);
    std::string name;
    LanguageModule* theirModule = OpenModule(theirs, kEnglish, kFrench, dir.Path(), name);
    ASSERT_TRUE(theirModule && theirModule != mine);
    AddAll(*mine, {"cat = chat"});
    AddAll(*theirModule, {"dog = chien"});
    // Each add keeps the entries the other instance saved meanwhile, so the file holds all three
    // in order.
    AddAll(*mine, {"cow = vache"});
    EXPECT_EQ(ReadBytes(path),
              Built(other, kEnglish, kFrench, {"cat = chat", "dog = chien", "cow = vache"}));
    // An entry the other instance added counts as present, and shows here from now on.
    EXPECT_EQ(Add(*theirModule, "cat = chat"), AddResult::Present);
    EXPECT_EQ(theirs.Find("cat", kEnglish).Text(), "cat");
    // Deleting works on the file as it is now, not on offsets read earlier.
    MergedCursor c = theirs.Find("dog", kEnglish);
    AddAll(*mine, {"ant = fourmi"});
    EXPECT_TRUE(c.DeleteCurrentEntry());
    EXPECT_EQ(ReadBytes(path),
              Built(other, kEnglish, kFrench, {"cat = chat", "cow = vache", "ant = fourmi"}));
}

// Model check: after random adds and deletes, the additions module looks up like a
// module built from scratch from the lines that survive.
TEST_F(Additions, RandomAddsAndDeletesMatchAModuleOfTheSurvivingLines) {
    // One side of a line, compared by text and note together.
    struct Side {
        std::string text, note;
        bool operator<(const Side& o) const {
            return std::tie(text, note) < std::tie(o.text, o.note);
        }
        bool operator==(const Side& o) const { return text == o.text && note == o.note; }
    };
    // Small word lists with case pairs, accents and multi-word texts, so random lines often share
    // a side.
    const std::vector<std::string> english = {
        "cat",     "Cat",  "cat house", "house", "to break the ice",
        "\xC9lan", "elan", "ice",       "run",   "the Hague"};
    const std::vector<std::string> french = {
        "chat", "maison", "glace", "\xE9lan", "rompre la glace", "course", "La Haye", "l'amour"};
    const std::vector<std::string> noteChoices = {"", "n.", "v.", "n.m."};
    for (unsigned seed = 1; seed <= 4; ++seed) {
        TempDir folder;
        ModuleSet s;
        s.SetActivePair(kEnglish, kFrench);
        std::string name;
        LanguageModule* m = OpenModule(s, kEnglish, kFrench, folder.Path(), name);
        ASSERT_TRUE(m);
        std::mt19937 random(seed);
        auto pick = [&](const std::vector<std::string>& v) { return v[random() % v.size()]; };
        // Each pair appears once, in the order first added, which is the order the reference lines
        // are given to the builder.
        std::vector<std::pair<Side, Side>> links; // in the order first added
        for (int step = 0; step < 100; ++step) {
            int op = static_cast<int>(random() % 10);
            // Six steps in ten add a line; a delete is only tried while some line survives.
            if (op < 6 || links.empty()) {
                Side h{pick(english), pick(noteChoices)}, t{pick(french), pick(noteChoices)};
                std::string line = h.text + (h.note.empty() ? "" : " [" + h.note + "]") + " = " +
                                   t.text + (t.note.empty() ? "" : " [" + t.note + "]");
                ASSERT_TRUE(AddEntry(*m, line)) << line;
                // A pair already in the list keeps its first place.
                if (std::find(links.begin(), links.end(), std::make_pair(h, t)) == links.end())
                    links.emplace_back(h, t);
                continue;
            }
            std::pair<Side, Side> chosen = links[random() % links.size()];
            const Side h = chosen.first, t = chosen.second;
            MergedCursor c;
            // Deleting an entry takes all its lines with it, so every pair with that side leaves
            // the model.
            if (op == 6) { // an English entry
                c = LineCursor(s, kEnglish, h.text, h.note);
                std::erase_if(links, [&](const auto& l) { return l.first == h; });
            } else if (op == 7) { // a French entry
                c = LineCursor(s, kFrench, t.text, t.note);
                std::erase_if(links, [&](const auto& l) { return l.second == t; });
            } else if (op == 8) { // a translation line, from either side
                c = LineCursor(s, kEnglish, h.text, h.note, &t.text, t.note);
                std::erase(links, std::make_pair(h, t));
            } else {
                c = LineCursor(s, kFrench, t.text, t.note, &h.text, h.note);
                std::erase(links, std::make_pair(h, t));
            }
            // The chosen pair survives in the model, so its cursor must be found.
            ASSERT_FALSE(c.AtEnd()) << "seed " << seed << " step " << step;
            ASSERT_TRUE(c.DeleteCurrentEntry()) << "seed " << seed << " step " << step;
        }
        std::vector<std::string> surviving;
        for (const auto& [h, t] : links)
            surviving.push_back(h.text + (h.note.empty() ? "" : " [" + h.note + "]") + " = " +
                                t.text + (t.note.empty() ? "" : " [" + t.note + "]"));
        std::string file = folder.File(name);
        // The model is a fresh user module built from the surviving lines.
        BuildModule(other.File("model.ovd"), kEnglish, kFrench, surviving, true);
        EXPECT_TRUE(FollowsModuleRules(file)) << "seed " << seed;
        EXPECT_EQ(Lookups(file), Lookups(other.File("model.ovd"))) << "seed " << seed;
        EXPECT_EQ(Exported(file), Exported(other.File("model.ovd"))) << "seed " << seed;
        // Every surviving headword is found where a typed lookup puts it.
        for (const auto& [h, t] : links) {
            // Find may land on a neighbouring entry, so up to 40 entries from it are searched for
            // the exact text and note.
            MergedCursor c = s.Find(h.text.c_str(), kEnglish);
            bool seen = false;
            for (int i = 0; i < 40 && !c.AtEnd() && !seen; ++i, c.NextEntry())
                seen = c.Text() == h.text && c.Note() == h.note;
            EXPECT_TRUE(seen) << h.text << " [" << h.note << "], seed " << seed;
        }
    }
}

// An item's word offset is one byte: a keyword that starts at byte 255 of a text is filed,
// one at byte 256 is not, whether the builder or the additions editor writes the module.
TEST_F(Additions, KeywordsFromByte256OnAreFiledByNeitherWriter) {
    struct Case {
        std::size_t offset;
        bool filed;
    };
    for (const Case& c : {Case{255, true}, Case{256, false}}) {
        SCOPED_TRACE(c.offset);
        // White-space runs shrink to one blank as a line is read; slashes stay.
        const std::string text = "head" + std::string(c.offset - 4, '/') + "tail";
        const std::vector<std::string> lines = {text + " = " + text};
        TempDir folder;
        // Both sides carry the same text, so when tail is not filed the builder drops two
        // keywords.
        BuildReport report = BuildModule(folder.File("built.ovd"), kEnglish, kFrench, lines, true);
        EXPECT_EQ(report.droppedKeywords, c.filed ? 0u : 2u);

        ModuleSet edited;
        edited.SetActivePair(kEnglish, kFrench);
        std::string name;
        LanguageModule* m = OpenModule(edited, kEnglish, kFrench, folder.Path(), name);
        ASSERT_TRUE(m);
        AddAll(*m, lines);
        // The editor writes the same bytes as the builder in either case.
        EXPECT_EQ(ReadBytes(folder.File(name)), ReadBytes(folder.File("built.ovd")));

        for (const std::string& file : {folder.File("built.ovd"), folder.File(name)}) {
            ModuleSet s;
            ASSERT_TRUE(s.Add(file));
            s.SetActivePair(kEnglish, kFrench);
            for (LanguageCode language : {kEnglish, kFrench}) {
                // The only entry; past it when "tail" is not filed.
                MergedCursor head = s.Find("head", language), tail = s.Find("tail", language);
                ASSERT_FALSE(head.AtEnd()) << file;
                EXPECT_EQ(!tail.AtEnd(), c.filed) << file;
                if (c.filed) {
                    EXPECT_EQ(tail.EntryText(), head.EntryText()) << file;
                    // tail is filed at its true offset, 255.
                    EXPECT_EQ(tail.WordOffset(), 255) << file;
                }
            }
        }
    }
}

// The note table holds 255 notes besides the empty one. At the limit the builder keeps the
// entry without its note and counts it; the editor refuses such a line (see above) but
// still takes lines whose notes are in the table, writing what the builder writes.
TEST_F(Additions, AtTheNoteLimitBothWritersKeepTheNotesTheyHave) {
    std::vector<std::string> lines;
    // 255 notes, named 1 to 255 and each on its own headword, fill the table together with note 0.
    for (int i = 1; i <= 255; ++i)
        lines.push_back("w" + std::to_string(i) + " [" + std::to_string(i) + "] = x" +
                        std::to_string(i));
    std::vector<std::string> more = lines;
    // extra needs a 256th note; again reuses note 7.
    more.push_back("extra [new] = y [7]");
    more.push_back("again [7] = z");
    BuildReport report = BuildModule(dir.File("built.ovd"), kEnglish, kFrench, more, true);
    // The builder keeps extra without its note and counts one dropped note.
    EXPECT_EQ(report.droppedNotes, 1u);
    ModuleSet built;
    ASSERT_TRUE(built.Add(dir.File("built.ovd")));
    built.SetActivePair(kEnglish, kFrench);
    ASSERT_EQ(built.ModuleAt(0)->NoteCount(), 256u);
    struct Case {
        const char* typed;
        const char* note;
    };
    for (const Case& c :
         {Case{"w1", "1"}, Case{"w255", "255"}, Case{"extra", ""}, Case{"again", "7"}}) {
        MergedCursor found = built.Find(c.typed, kEnglish);
        ASSERT_EQ(found.EntryText(), c.typed);
        EXPECT_EQ(found.Note(), c.note) << c.typed;
    }
    MergedCursor y = built.Find("y", kFrench);
    // French y keeps its note 7, which is in the table.
    EXPECT_EQ(y.Note(), "7");

    LanguageModule* m = Open();
    ASSERT_TRUE(m);
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    ASSERT_TRUE(AddEntriesFromText(text, set, dir.Path(), kEnglish, kFrench, nullptr));
    ASSERT_EQ(m->NoteCount(), 256u);
    std::string problem;
    // The editor refuses the line with the new note outright, and the message names the notes.
    EXPECT_EQ(Add(*m, "extra [new] = y [7]", &problem), AddResult::Failed);
    EXPECT_NE(problem.find("notes"), std::string::npos) << problem;
    EXPECT_EQ(Add(*m, "again [7] = z", &problem), AddResult::Added) << problem;
    lines.push_back("again [7] = z");
    // Without the refused line, the editor's file equals the builder's for the same lines.
    EXPECT_EQ(ReadBytes(path), Built(other, kEnglish, kFrench, lines));
}

TEST_F(Additions, SavingKeepsTheFilesPermissions) {
    // Three modes, each of which must survive an add, an import and a delete, all of which save
    // the file.
    for (fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TempDir folder;
        ModuleSet s;
        s.SetActivePair(kEnglish, kFrench);
        std::string name;
        LanguageModule* m = OpenModule(s, kEnglish, kFrench, folder.Path(), name);
        ASSERT_TRUE(m);
        const std::string file = folder.File(name);
        // The mode is set after the module was created, so the saves must carry it over.
        fs::permissions(file, mode);
        ASSERT_EQ(Add(*m, "cat = chat"), AddResult::Added);
        // perms::all masks out the set-id and sticky bits before the comparison.
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, mode);
        ASSERT_TRUE(
            AddEntriesFromText("dog = chien\n", s, folder.Path(), kEnglish, kFrench, nullptr));
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, mode);
        MergedCursor dog = s.Find("dog", kEnglish);
        ASSERT_TRUE(dog.DeleteCurrentEntry());
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, mode);
    }
}

} // namespace
} // namespace ov
