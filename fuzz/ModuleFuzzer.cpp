// libFuzzer target: the input is a module file. It is opened, registered in a module set
// (once or twice, so that equal streams merge), looked up, walked both ways and exported.
// Any crash, sanitizer report or time-out is a fault of the engine: module files are
// outside input.

#include "engine/EntryCursor.h"
#include "engine/EntryText.h"
#include "engine/LanguageModule.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleCodec.h"
#include "engine/ModuleExport.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace ov;

// Steps of a long walk (from the ends of the index) and of the short walk after each
// lookup: enough to cross a few entries, few enough to keep many inputs a second.
constexpr int kSteps = 32;
constexpr int kShortSteps = 6;

// Keeps the reads from being optimised away.
volatile std::size_t gSink = 0;

void Touch(const std::string& s) {
    gSink = gSink + s.size() + (s.empty() ? 0 : static_cast<unsigned char>(s.back()));
}

const std::string& ModulePath() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/orvanda-fuzz-" +
               std::to_string(::getpid()) + ".ovd";
    }();
    return path;
}

void RemoveModuleFile() {
    std::remove(ModulePath().c_str());
}

bool WriteModule(const std::uint8_t* data, std::size_t size) {
    // A new file each time: rewriting one in place makes some file systems flush it to
    // disk on close.
    RemoveModuleFile();
    std::FILE* f = std::fopen(ModulePath().c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// Words typed by the user: a fixed list, and the input's tail read both as plain bytes and
// as a scrambled record text.
std::vector<std::string> Queries(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> q = {"",
                                  "a",
                                  "go",
                                  "break the ice",
                                  "\xC9lan",
                                  "elan",
                                  "to",
                                  "zz",
                                  "Z",
                                  "chat [n.m.]",
                                  "-",
                                  "(x",
                                  "[n.]",
                                  "1",
                                  "the a b c d e f g h i j k l m n o p"};
    std::size_t tail = size < 48 ? size : 48;
    for (int scrambled = 0; scrambled < 2; ++scrambled) {
        std::string word;
        for (std::size_t i = size - tail; i <= size; ++i) {
            unsigned char c = i < size ? data[i] : 0;
            if (scrambled) c = UnscrambleByte(c);
            if (c < 0x20) {
                if (!word.empty()) q.push_back(word);
                word.clear();
            } else {
                word.push_back(static_cast<char>(c));
            }
        }
    }
    return q;
}

void Read(const MergedCursor& c) {
    Touch(c.Text());
    Touch(c.Note());
    Touch(c.EntryText());
    const MergedCursor::RangeSums r = c.Ranges();
    gSink =
        gSink +
        static_cast<std::size_t>(c.WordOffset() + c.WordEnd() + c.SubLineCount() + c.SubLineSum()) +
        c.OnSubLine() + c.IsThesaurus() + c.Language() + c.IsUserEntry() + c.AtStart() + c.AtEnd() +
        r.position + r.itemsBefore;
}

// Forward by line and by entry, into the translations, then back towards the start.
void Walk(MergedCursor c, int steps) {
    for (int i = 0; i < steps && !c.AtEnd(); ++i) {
        Read(c);
        if (i % 3 == 2)
            c.NextEntry();
        else
            c.Next();
    }
    Read(c);
    if (!c.AtEnd()) {
        // Bounded: an entry held by eight modules may have two thousand lines.
        int lines = std::min(c.SubLineCount(), 2 * kSteps);
        c.GoToSubLine(lines);
        Read(c);
        c.GoToSubLine(lines / 2);
        Read(c);
        MergedCursor copy = c;
        gSink = gSink + (copy == c) + copy.Before(c);
    }
    for (int i = 0; i < steps && !c.AtStart(); ++i) {
        Read(c);
        c.Previous();
    }
    Read(c);
    // From a translation line this walks back over every translation of the entry.
    c.StartOfEntry();
    Read(c);
}

// The single-module cursor operations that the merged cursor does not reach.
void WalkModule(LanguageModule& m, LanguageCode language, const std::string& word) {
    EntryCursor c = FindInModule(&m, word.c_str(), language);
    for (int i = 0; i < kSteps / 2 && !c.AtEnd(); ++i) {
        Touch(c.Text());
        Touch(c.Note());
        gSink = gSink + c.WordOffset() + static_cast<unsigned char>(*c.ItemWord());
        c.Next();
    }
    for (int i = 0; i < kSteps / 2 && !c.AtStart(); ++i) {
        c.PreviousEntry();
        Touch(c.EntryText());
    }
    c.SetSubLine(1);
    Touch(c.Text());
    c.Find(word.c_str());
    c.SeekProportional(1, 3);
    Touch(c.Text());
    EntryCursor end = EndCursor(&m, language);
    end.Previous();
    Touch(end.Text());
    gSink = gSink + (end == c) + end.Before(c);
    // A range that the module may or may not hold.
    c.SetRange(&m, m.Header().offsetA + 4, m.Header().offsetB, m.Header().offsetA + 8);
    Touch(c.Text());
}

void ReadRecords(LanguageModule& m) {
    const ModuleHeader& h = m.Header();
    for (std::size_t i = 0; i <= m.NoteCount(); ++i)
        gSink = gSink + *m.Note(i);
    std::uint32_t records[] = {h.recordsStart, h.secondRecordsStart, h.fileSize - 1, h.fileSize, 0};
    char small[8];
    for (std::uint32_t r : records) {
        gSink = gSink + m.TextLength(r) + m.ReadText(r, small, sizeof small) + *m.NoteOf(r);
        int links = m.LinkCount(r);
        for (int j = 0; j < links; ++j)
            gSink = gSink + m.Link(r, j);
        std::string text, note;
        CursorLineText(m, r, links, text, note);
        Touch(text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Removed after each input, once every module below has closed it: libFuzzer ends
    // without running exit handlers.
    struct Cleanup {
        ~Cleanup() { RemoveModuleFile(); }
    } cleanup;
    if (!WriteModule(data, size)) return 0;
    const std::string& path = ModulePath();

    bool usable = ReadHeader(path).Ok();
    LanguageModule direct;
    bool opened = direct.Open(path);
    if (!opened) return 0;
    // Both checks look at the same bytes and must agree.
    if (!usable) std::abort();

    std::vector<std::string> queries = Queries(data, size);
    LanguageCode languages[] = {direct.FirstLanguage(), direct.SecondLanguage()};

    ReadRecords(direct);
    std::size_t exported = 0;
    ExportModule(direct, [&exported](const std::string& line) {
        ParsedLine parsed;
        ParseSourceLine(line, parsed);
        exported += line.size() + parsed.headword.size();
    });
    gSink = gSink + exported;
    for (LanguageCode language : languages)
        WalkModule(direct, language, queries[size % queries.size()]);
    direct.Close();

    ModuleSet set;
    set.Add(path);
    // Two copies of the module: every entry is then held twice and must merge.
    if (size > 0 && (data[size - 1] & 1)) set.Add(path);
    set.SetActivePair(languages[0], languages[1]);

    for (LanguageCode language : languages) {
        Walk(set.Begin(language), kSteps);
        Walk(set.End(language), kSteps);
        MergedCursor first = set.Begin(language);
        std::string headword = first.EntryText().substr(0, 12);
        for (std::size_t n = 1; n <= headword.size(); ++n)
            Read(set.Find(headword.substr(0, n).c_str(), language));
        for (const std::string& q : queries)
            Walk(set.Find(q.c_str(), language), kShortSteps);
        for (double p : {0.0, 0.37, 0.5, 0.99, 1.0}) {
            MergedCursor c = set.Begin(language);
            c.SeekProportional(p, 1.0);
            Walk(c, kShortSteps);
        }
    }
    return 0;
}
