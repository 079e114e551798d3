#include "engine/Additions.h"

#include "engine/EntryCursor.h"
#include "engine/EntryKey.h"
#include "engine/EntryText.h"
#include "engine/LanguageModule.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleFormat.h"
#include "engine/ModuleHeader.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>
#include <vector>

namespace ov {

namespace {

inline unsigned char U(char c) {
    return static_cast<unsigned char>(c);
}

// The outcome of one line inside an edit; Malformed lines are skipped by imports.
enum class LineResult { Added, Present, Malformed, Failed };

// A user module taken apart for editing: notes, the records of each area in file order,
// both indexes, and links and items that name records by number. Offsets exist only in
// the file, so an insertion or removal costs no moving of bytes; Serialize lays the
// records out again and fixes every offset at once.
class UserModuleEdit {
public:
    bool Parse(const std::vector<std::uint8_t>& bytes, std::string& problem);
    LineResult Add(std::string_view line, std::string& problem);
    // Removes the entry (area, text, note) with all its links, or only its link to the
    // record (target text, target note) of the other area.
    bool DeleteLine(int area, const std::string& text, const std::string& note,
                    const std::string* targetText, const std::string* targetNote,
                    std::string& problem);
    bool Serialize(std::vector<std::uint8_t>& out, ModuleHeader& header) const;
    const ModuleHeader& Header() const { return header_; }

private:
    struct Note {
        std::array<char, kNoteSize> raw{};
        std::string text; // up to the first zero byte
    };
    struct Record {
        std::uint8_t note = 0;
        std::uint8_t area = 0;
        bool alive = true;
        std::string text;
        std::vector<std::uint32_t> links;
    };
    struct Item {
        std::uint32_t record = 0;
        std::uint8_t wordOffset = 0;
        std::uint8_t index = 0;
        bool keyed = false;
        EntryKey key;
    };

    LanguageCode AreaLanguage(int area) const {
        return area == 0 ? header_.firstLanguage : header_.secondLanguage;
    }
    TranslationView View(std::uint32_t id) const {
        const Record& r = records_[id];
        return {AreaLanguage(r.area), r.text.c_str(), notes_[r.note].text.c_str()};
    }
    // Position of the first record of the area that is not before the wanted one.
    std::size_t RecordPosition(int area, const TranslationView& wanted) const;
    std::optional<std::uint32_t> FindRecord(int area, const std::string& text,
                                            const std::string& note) const;
    int FindNote(const std::string& note) const;
    std::optional<int> LinkPosition(const Record& record, const TranslationView& link) const;
    const EntryKey& KeyOf(std::uint32_t item);
    EntryKey NewKey(const std::string& text, const std::string& note, int index,
                    std::uint16_t wordOffset) const;
    std::vector<Keyword> IndexedKeywords(const std::string& text, LanguageCode language) const;
    void InsertItems(int index, std::uint32_t record, const std::vector<Keyword>& keywords);
    std::uint64_t Size() const {
        return kHeaderSize + std::uint64_t(kNoteSize) * notes_.size() +
               kIndexItemSize * std::uint64_t(index_[0].size() + index_[1].size()) +
               kCheckBlockSize + recordBytes_;
    }
    static std::uint64_t RecordSize(const std::string& text, std::size_t links) {
        return 2 + 3 * std::uint64_t(links) + text.size() + 1;
    }
    void RemoveDeadRecords();

    ModuleHeader header_;
    std::vector<Note> notes_;
    std::vector<Record> records_;
    std::vector<std::uint32_t> area_[2];
    std::vector<Item> items_;
    std::vector<std::uint32_t> index_[2];
    std::uint64_t recordBytes_ = 0;
};

std::uint32_t Get24(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 16) | (std::uint32_t(b[at + 1]) << 8) | b[at + 2];
}

void Append24(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

bool UserModuleEdit::Parse(const std::vector<std::uint8_t>& b, std::string& problem) {
    auto fail = [&](const char* why) {
        problem = why;
        return false;
    };
    *this = UserModuleEdit{};
    if (b.size() < kHeaderSize + kCheckBlockSize) return fail("the file is shorter than a module");
    ModuleHeader h;
    DecodeHeader(b.data(), h);
    if (h.magic != kModuleMagic) return fail("not a language module (wrong magic number)");
    if (h.fileSize != b.size()) return fail("the file's length does not match its header");
    std::uint64_t check = std::uint64_t(h.offsetB) + kIndexItemSize * std::uint64_t(h.countB);
    if (check + kCheckBlockSize > b.size()) return fail("the file ends before its check block");
    h.checkFirst = std::uint16_t((b[check] << 8) | b[check + 1]);
    h.checkSecond = std::uint16_t((b[check + 2] << 8) | b[check + 3]);
    problem = HeaderProblem(h, b.size());
    if (!problem.empty()) return false;
    if (!h.IsUserModule()) return fail("not a user module");
    header_ = h;

    notes_.resize(h.noteCount);
    for (std::uint32_t i = 0; i < h.noteCount; ++i) {
        Note& n = notes_[i];
        std::memcpy(n.raw.data(), b.data() + kHeaderSize + kNoteSize * i, kNoteSize);
        n.text.assign(n.raw.data(), strnlen(n.raw.data(), kNoteSize));
    }
    // Note 0, the empty note, is what records without a note name.
    if (notes_.empty()) notes_.emplace_back();
    if (!notes_[0].text.empty()) return fail("the first note is not the empty note");

    // Records tile the area from records start to the end without gaps.
    std::vector<std::uint32_t> offsets;
    std::vector<std::vector<std::uint32_t>> rawLinks;
    std::size_t at = h.recordsStart;
    while (at < b.size()) {
        if (at + 2 > b.size()) return fail("a record is cut off at the end of the file");
        Record r;
        r.note = b[at];
        r.area = at < h.secondRecordsStart ? 0 : 1;
        int k = b[at + 1];
        std::size_t text = at + 2 + 3 * std::size_t(k);
        if (text > b.size()) return fail("a record's links run past the end of the file");
        auto end =
            std::find(b.begin() + static_cast<std::ptrdiff_t>(text), b.end(), kScrambledZero);
        if (end == b.end()) return fail("a record's text has no end");
        std::size_t next = static_cast<std::size_t>(end - b.begin()) + 1;
        if (at < h.secondRecordsStart && next > h.secondRecordsStart)
            return fail("a record runs into the second language's records");
        if (r.note >= notes_.size()) return fail("a record names a note that is not in the table");
        for (std::size_t i = text; i + 1 < next; ++i)
            r.text.push_back(static_cast<char>(kUnscrambleTable[b[i]]));
        std::vector<std::uint32_t> links;
        for (int j = 0; j < k; ++j)
            links.push_back(Get24(b, at + 2 + 3 * std::size_t(j)));
        offsets.push_back(static_cast<std::uint32_t>(at));
        rawLinks.push_back(std::move(links));
        area_[r.area].push_back(static_cast<std::uint32_t>(records_.size()));
        records_.push_back(std::move(r));
        at = next;
    }
    recordBytes_ = b.size() - h.recordsStart;

    auto recordAt = [&](std::uint32_t offset) -> std::optional<std::uint32_t> {
        auto it = std::lower_bound(offsets.begin(), offsets.end(), offset);
        if (it == offsets.end() || *it != offset) return std::nullopt;
        return static_cast<std::uint32_t>(it - offsets.begin());
    };
    for (std::size_t id = 0; id < records_.size(); ++id)
        for (std::uint32_t offset : rawLinks[id]) {
            auto target = recordAt(offset);
            if (!target) return fail("a link does not lead to a record");
            records_[id].links.push_back(*target);
        }
    for (int index = 0; index < 2; ++index) {
        std::uint32_t start = index == 0 ? h.offsetA : h.offsetB;
        std::uint32_t count = index == 0 ? h.countA : h.countB;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::size_t pos = start + kIndexItemSize * std::size_t(i);
            auto record = recordAt(Get24(b, pos));
            if (!record || records_[*record].area != index)
                return fail("an index item does not lead to a record of its language");
            Item item;
            item.record = *record;
            item.wordOffset = b[pos + 3];
            item.index = static_cast<std::uint8_t>(index);
            index_[index].push_back(static_cast<std::uint32_t>(items_.size()));
            items_.push_back(std::move(item));
        }
    }
    return true;
}

std::size_t UserModuleEdit::RecordPosition(int area, const TranslationView& wanted) const {
    const std::vector<std::uint32_t>& a = area_[area];
    auto it = std::partition_point(
        a.begin(), a.end(), [&](std::uint32_t id) { return TranslationBefore(View(id), wanted); });
    return static_cast<std::size_t>(it - a.begin());
}

std::optional<std::uint32_t> UserModuleEdit::FindRecord(int area, const std::string& text,
                                                        const std::string& note) const {
    TranslationView wanted{AreaLanguage(area), text.c_str(), note.c_str()};
    std::size_t pos = RecordPosition(area, wanted);
    if (pos < area_[area].size() && TranslationEqual(View(area_[area][pos]), wanted))
        return area_[area][pos];
    return std::nullopt;
}

int UserModuleEdit::FindNote(const std::string& note) const {
    if (note.empty()) return 0;
    for (std::size_t i = 0; i < notes_.size(); ++i)
        if (notes_[i].text == note) return static_cast<int>(i);
    return -1;
}

std::optional<int> UserModuleEdit::LinkPosition(const Record& record,
                                                const TranslationView& link) const {
    int mark = EntryMark(link.text);
    int count = static_cast<int>(record.links.size());
    for (int i = 0; i < count; ++i) {
        const Record& target = records_[record.links[static_cast<std::size_t>(i)]];
        TranslationView view{link.language, target.text.c_str(), notes_[target.note].text.c_str()};
        int m = EntryMark(target.text.c_str());
        if (m == mark && TranslationEqual(view, link)) return std::nullopt;
        if (m > mark || (m == mark && TranslationBefore(link, view))) return i;
    }
    return count;
}

EntryKey UserModuleEdit::NewKey(const std::string& text, const std::string& note, int index,
                                std::uint16_t wordOffset) const {
    EntryKey key;
    key.text = text;
    key.hasText = true;
    key.note = note;
    key.language = AreaLanguage(index);
    key.wordOffset = wordOffset;
    key.wordNumber = WordNumberAt(key.text.c_str(), wordOffset);
    key.Derive();
    return key;
}

const EntryKey& UserModuleEdit::KeyOf(std::uint32_t id) {
    Item& item = items_[id];
    if (!item.keyed) {
        const Record& r = records_[item.record];
        item.key = NewKey(r.text, notes_[r.note].text, item.index, item.wordOffset);
        item.keyed = true;
    }
    return item.key;
}

std::vector<Keyword> UserModuleEdit::IndexedKeywords(const std::string& text,
                                                     LanguageCode language) const {
    std::vector<Keyword> keywords = ExtractKeywords(text.c_str(), language);
    // An item's word offset is one byte: words further into the text cannot be filed.
    keywords.erase(std::remove_if(keywords.begin(), keywords.end(),
                                  [](const Keyword& k) { return k.offset > 255; }),
                   keywords.end());
    return keywords;
}

void UserModuleEdit::InsertItems(int index, std::uint32_t record,
                                 const std::vector<Keyword>& keywords) {
    const Record& r = records_[record];
    std::vector<Item> fresh;
    for (const Keyword& k : keywords) {
        Item item;
        item.record = record;
        item.wordOffset = static_cast<std::uint8_t>(k.offset);
        item.index = static_cast<std::uint8_t>(index);
        item.key = NewKey(r.text, notes_[r.note].text, index, k.offset);
        item.keyed = true;
        fresh.push_back(std::move(item));
    }
    std::stable_sort(fresh.begin(), fresh.end(),
                     [](const Item& a, const Item& b) { return KeyBefore(a.key, b.key); });
    std::vector<std::uint32_t>& items = index_[index];
    for (Item& item : fresh) {
        // Before the first existing item whose key is greater.
        auto it = std::partition_point(items.begin(), items.end(), [&](std::uint32_t id) {
            return !KeyBefore(item.key, KeyOf(id));
        });
        std::uint32_t id = static_cast<std::uint32_t>(items_.size());
        items_.push_back(std::move(item));
        items.insert(it, id);
    }
}

LineResult UserModuleEdit::Add(std::string_view input, std::string& problem) {
    // A zero byte would end the stored text early and leave the rest of the record to be
    // read as another record.
    std::string line(input);
    line.erase(std::remove(line.begin(), line.end(), '\0'), line.end());
    ApplyNoteRule(line);
    ParsedLine p;
    ParseEntryLine(line, p);
    if (p.headword.empty() || p.translation.empty()) {
        problem = p.separator == 0 ? "the line has no \"=\"" : "a side of the line is empty";
        return LineResult::Malformed;
    }

    // Notes, the headword's before the translation's.
    int h = FindNote(p.headwordNote);
    int t = FindNote(p.translationNote);
    std::size_t noteCount = notes_.size();
    std::vector<std::string> newNotes;
    if (h < 0) {
        h = static_cast<int>(noteCount + newNotes.size());
        newNotes.push_back(p.headwordNote);
    }
    if (t < 0) {
        if (!newNotes.empty() && newNotes[0] == p.translationNote) {
            t = h;
        } else {
            t = static_cast<int>(noteCount + newNotes.size());
            newNotes.push_back(p.translationNote);
        }
    }
    if (noteCount + newNotes.size() > std::size_t(kMaxNotes)) {
        problem = "the module's table of notes is full (256 notes)";
        return LineResult::Failed;
    }

    const std::string& hNote = p.headwordNote;
    const std::string& tNote = p.translationNote;
    TranslationView hView{AreaLanguage(0), p.headword.c_str(), hNote.c_str()};
    TranslationView tView{AreaLanguage(1), p.translation.c_str(), tNote.c_str()};
    std::size_t hPos = RecordPosition(0, hView);
    std::size_t tPos = RecordPosition(1, tView);
    std::optional<std::uint32_t> hId, tId;
    if (hPos < area_[0].size() && TranslationEqual(View(area_[0][hPos]), hView))
        hId = area_[0][hPos];
    if (tPos < area_[1].size() && TranslationEqual(View(area_[1][tPos]), tView))
        tId = area_[1][tPos];

    std::optional<int> linkInH, linkInT;
    if (hId) linkInH = LinkPosition(records_[*hId], tView);
    if (tId) linkInT = LinkPosition(records_[*tId], hView);
    if ((hId && !linkInH) || (tId && !linkInT)) return LineResult::Present;
    if ((hId && records_[*hId].links.size() >= std::size_t(kMaxLinks)) ||
        (tId && records_[*tId].links.size() >= std::size_t(kMaxLinks))) {
        problem = "an entry of the line has 255 links already, the most a record can hold";
        return LineResult::Failed;
    }

    std::vector<Keyword> hWords, tWords;
    if (!hId) hWords = IndexedKeywords(p.headword, AreaLanguage(0));
    if (!tId && !header_.IsDefinitions()) tWords = IndexedKeywords(p.translation, AreaLanguage(1));
    std::uint64_t grow = kNoteSize * newNotes.size() +
                         kIndexItemSize * std::uint64_t(hWords.size() + tWords.size()) +
                         (hId ? 3 : RecordSize(p.headword, 1)) +
                         (tId ? 3 : RecordSize(p.translation, 1));
    // Every record must start below the 24-bit offset limit.
    if (Size() + grow > std::uint64_t(kMaxRecordOffset) + 1) {
        problem = "the additions module has reached its largest size (16 MiB)";
        return LineResult::Failed;
    }

    for (const std::string& n : newNotes) {
        Note note;
        std::memcpy(note.raw.data(), n.data(), std::min<std::size_t>(n.size(), kNoteSize));
        note.text = n;
        notes_.push_back(std::move(note));
    }
    // A new record goes to its place in translation order in its area.
    auto addRecord = [this](int area, const std::string& text, int note, std::size_t pos) {
        auto id = static_cast<std::uint32_t>(records_.size());
        Record r;
        r.note = static_cast<std::uint8_t>(note);
        r.area = static_cast<std::uint8_t>(area);
        r.text = text;
        records_.push_back(std::move(r));
        area_[area].insert(area_[area].begin() + static_cast<std::ptrdiff_t>(pos), id);
        recordBytes_ += RecordSize(text, 0);
        return id;
    };
    if (!hId) hId = addRecord(0, p.headword, h, hPos);
    if (!tId) tId = addRecord(1, p.translation, t, tPos);
    std::vector<std::uint32_t>& hLinks = records_[*hId].links;
    hLinks.insert(hLinks.begin() + (linkInH ? *linkInH : 0), *tId);
    std::vector<std::uint32_t>& tLinks = records_[*tId].links;
    tLinks.insert(tLinks.begin() + (linkInT ? *linkInT : 0), *hId);
    recordBytes_ += 6;
    if (!hWords.empty()) InsertItems(0, *hId, hWords);
    if (!tWords.empty()) InsertItems(1, *tId, tWords);
    return LineResult::Added;
}

void UserModuleEdit::RemoveDeadRecords() {
    for (auto& r : records_) {
        if (!r.alive) continue;
        r.links.erase(std::remove_if(r.links.begin(), r.links.end(),
                                     [&](std::uint32_t id) { return !records_[id].alive; }),
                      r.links.end());
    }
    for (auto& area : area_)
        area.erase(std::remove_if(area.begin(), area.end(),
                                  [&](std::uint32_t id) { return !records_[id].alive; }),
                   area.end());
    for (auto& index : index_)
        index.erase(
            std::remove_if(index.begin(), index.end(),
                           [&](std::uint32_t id) { return !records_[items_[id].record].alive; }),
            index.end());

    // Notes that no record uses any more go, so that the table does not fill up with the
    // labels of deleted entries.
    std::vector<bool> used(notes_.size(), false);
    used[0] = true;
    for (const auto& r : records_)
        if (r.alive) used[r.note] = true;
    std::vector<std::uint8_t> renumber(notes_.size(), 0);
    std::vector<Note> kept;
    for (std::size_t i = 0; i < notes_.size(); ++i)
        if (used[i]) {
            renumber[i] = static_cast<std::uint8_t>(kept.size());
            kept.push_back(notes_[i]);
        }
    notes_ = std::move(kept);
    recordBytes_ = 0;
    for (auto& r : records_) {
        if (!r.alive) continue;
        r.note = renumber[r.note];
        recordBytes_ += RecordSize(r.text, r.links.size());
    }
}

bool UserModuleEdit::DeleteLine(int area, const std::string& text, const std::string& note,
                                const std::string* targetText, const std::string* targetNote,
                                std::string& problem) {
    auto rId = FindRecord(area, text, note);
    if (!rId) {
        problem = "the entry is not in the module";
        return false;
    }
    Record& r = records_[*rId];
    auto dropLinksTo = [&](std::uint32_t from, std::uint32_t to) {
        auto& links = records_[from].links;
        links.erase(std::remove(links.begin(), links.end(), to), links.end());
    };
    std::vector<std::uint32_t> touched;
    if (targetText) {
        std::string wantedNote = targetNote ? *targetNote : std::string();
        auto it = std::find_if(r.links.begin(), r.links.end(), [&](std::uint32_t id) {
            const Record& x = records_[id];
            return x.text == *targetText && notes_[x.note].text == wantedNote;
        });
        if (it == r.links.end()) {
            problem = "the translation is not in the module";
            return false;
        }
        std::uint32_t x = *it;
        r.links.erase(it);
        dropLinksTo(x, *rId);
        touched = {*rId, x};
    } else {
        for (std::uint32_t x : r.links) {
            dropLinksTo(x, *rId);
            touched.push_back(x);
        }
        r.links.clear();
        r.alive = false;
    }
    // A record goes when it has no link left and nothing links to it any more.
    for (std::uint32_t id : touched) {
        Record& x = records_[id];
        if (!x.alive || !x.links.empty()) continue;
        bool linked = false;
        for (const auto& other : records_)
            if (other.alive &&
                std::find(other.links.begin(), other.links.end(), id) != other.links.end())
                linked = true;
        if (!linked) x.alive = false;
    }
    RemoveDeadRecords();
    return true;
}

bool UserModuleEdit::Serialize(std::vector<std::uint8_t>& out, ModuleHeader& h) const {
    std::vector<std::uint32_t> offset(records_.size(), 0);
    std::uint64_t offsetA = kHeaderSize + std::uint64_t(kNoteSize) * notes_.size();
    std::uint64_t offsetB = offsetA + kIndexItemSize * std::uint64_t(index_[0].size());
    std::uint64_t recordsStart =
        offsetB + kIndexItemSize * std::uint64_t(index_[1].size()) + kCheckBlockSize;
    std::uint64_t at = recordsStart;
    std::uint64_t second = at;
    for (int a = 0; a < 2; ++a) {
        if (a == 1) second = at;
        for (std::uint32_t id : area_[a]) {
            if (at > kMaxRecordOffset) return false;
            offset[id] = static_cast<std::uint32_t>(at);
            at += RecordSize(records_[id].text, records_[id].links.size());
        }
    }
    if (at > 0xFFFFFFFFull) return false;
    h = header_;
    h.fileSize = static_cast<std::uint32_t>(at);
    h.noteCount = static_cast<std::uint32_t>(notes_.size());
    h.offsetA = static_cast<std::uint32_t>(offsetA);
    h.countA = static_cast<std::uint32_t>(index_[0].size());
    h.offsetB = static_cast<std::uint32_t>(offsetB);
    h.countB = static_cast<std::uint32_t>(index_[1].size());
    h.recordsStart = static_cast<std::uint32_t>(recordsStart);
    h.secondRecordsStart = static_cast<std::uint32_t>(second);
    h.checkFirst = h.checkSecond = 0;

    out.clear();
    out.reserve(h.fileSize);
    out.resize(kHeaderSize);
    EncodeHeader(h, out.data());
    for (const Note& n : notes_)
        out.insert(out.end(), n.raw.begin(), n.raw.end());
    for (const auto& index : index_)
        for (std::uint32_t id : index) {
            Append24(out, offset[items_[id].record]);
            out.push_back(items_[id].wordOffset);
        }
    out.insert(out.end(), kCheckBlockSize, 0);
    for (const auto& area : area_)
        for (std::uint32_t id : area) {
            const Record& r = records_[id];
            out.push_back(r.note);
            out.push_back(static_cast<std::uint8_t>(r.links.size()));
            for (std::uint32_t target : r.links)
                Append24(out, offset[target]);
            for (char c : r.text)
                out.push_back(ScrambleByte(U(c)));
            out.push_back(kScrambledZero);
        }
    return out.size() == h.fileSize;
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::string FileNameOf(const std::string& path) {
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// An edit of an open user module, and how to put its result back.
class ModuleEditor {
public:
    explicit ModuleEditor(LanguageModule& module) : module_(module) {}

    // Starts from the file on disk when it is a sound user module of the same pair:
    // another instance of the program may have saved additions since this one loaded
    // the module, and they must not be overwritten. Otherwise from the loaded image.
    bool Load(std::string& problem) {
        const std::string name = FileNameOf(module_.Path());
        if (!module_.IsOpen()) {
            problem = "the additions module is not open";
            return false;
        }
        if (!module_.IsUserModule()) {
            problem = name + " is not a user module: only additions can be changed";
            return false;
        }
        // The whole image must be resident before it is replaced.
        if (!module_.Grow(0)) {
            problem = "cannot read " + name;
            return false;
        }
        std::vector<std::uint8_t> disk;
        std::string why;
        if (ReadWholeFile(module_.Path(), disk) && edit_.Parse(disk, why) &&
            edit_.Header().firstLanguage == module_.FirstLanguage() &&
            edit_.Header().secondLanguage == module_.SecondLanguage()) {
            stale_ = disk != module_.Image();
            return true;
        }
        if (!edit_.Parse(module_.Image(), why)) {
            problem = name + " is damaged (" + why + "); nothing was changed";
            return false;
        }
        return true;
    }

    UserModuleEdit& Edit() { return edit_; }
    bool Stale() const { return stale_; }

    // Writes the edit's result and makes it the module's image; on failure the module
    // keeps its old image, which matches the file that is still on disk.
    bool Store(std::string& problem) {
        std::vector<std::uint8_t> bytes;
        ModuleHeader header;
        if (!edit_.Serialize(bytes, header)) {
            problem = "the additions module would pass the 16 MiB offset limit";
            return false;
        }
        std::vector<std::uint8_t> oldImage;
        oldImage.swap(module_.Image());
        ModuleHeader oldHeader = module_.Header();
        module_.Image() = std::move(bytes);
        module_.MutableHeader() = header;
        if (!module_.Save()) {
            module_.Image().swap(oldImage);
            module_.MutableHeader() = oldHeader;
            problem = "cannot write " + module_.Path();
            return false;
        }
        stale_ = false;
        return true;
    }

private:
    LanguageModule& module_;
    UserModuleEdit edit_;
    bool stale_ = false;
};

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return IsSpaceChar(U(c)); });
}

std::string Trimmed(std::string_view s) {
    while (!s.empty() && IsSpaceChar(U(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && IsSpaceChar(U(s.back())))
        s.remove_suffix(1);
    return std::string(s);
}

} // namespace

std::string SwapEntrySides(std::string_view line) {
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::string(line);
    std::string_view left = line.substr(0, eq);
    std::string_view right = line.substr(eq + 1);
    if (right.size() >= 2 && (right[0] == '<' || right[0] == '>') && right[1] == '=')
        right.remove_prefix(2);
    std::string out(right);
    out += " = ";
    out += left;
    return out;
}

std::string AdditionsFileName(LanguageCode a, LanguageCode b) {
    OrderPair(a, b);
    std::string name = LanguageName(a);
    if (a != b) {
        name += '-';
        name += LanguageName(b);
    }
    return name + "-additions.ovd";
}

LanguageModule* OpenAdditionsModule(ModuleSet& set, LanguageCode a, LanguageCode b,
                                    const std::string& folder, std::string& fileName,
                                    std::string* problem) {
    auto fail = [&](std::string why) -> LanguageModule* {
        if (problem) *problem = std::move(why);
        return nullptr;
    };
    OrderPair(a, b);
    fileName = AdditionsFileName(a, b);
    if (a == kNeutral) return fail("a thesaurus takes no additions");
    if (b > kLastLanguage) return fail("unknown language code " + std::to_string(b));

    for (std::size_t k = 0; k < set.CountOfPair(a, b); ++k) {
        std::string path = set.PathOfPair(a, b, k);
        if (!EqualIgnoringAsciiCase(FileNameOf(path), fileName)) continue;
        LanguageModule* module = set.ModuleOfPair(a, b, k);
        if (!module->IsOpen() && !module->Open(path)) return fail("cannot open " + path);
        return module;
    }

    namespace fs = std::filesystem;
    std::string path = folder + "/" + fileName;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (EqualIgnoringAsciiCase(it->path().filename().string(), fileName))
            path = it->path().string();
    auto module = std::make_unique<LanguageModule>();
    if (fs::exists(fs::symlink_status(path, ec))) {
        // Never replace a file the set does not know: it may hold every addition the user
        // has made (a module skipped at start, or a file put back by hand).
        ModuleHeader h;
        std::string why;
        if (!ReadHeader(path, h, &why))
            return fail(path + " is not a usable module (" + why + "); it was left as it is");
        if (h.firstLanguage != a || h.secondLanguage != b)
            return fail(path + " holds another language pair; it was left as it is");
        if (!h.IsUserModule()) return fail(path + " is not a user module; it was left as it is");
        if (NeedsFormatUpdate(h.flags))
            return fail(path + " needs a format update first; it was left as it is");
    } else {
        // A module of an older format would be converted at the next start, and no
        // module of an empty set can lend its flag word: the version is always current.
        std::uint32_t flags = WithFormatVersion(set.FirstFlags(), kCurrentFormatVersion);
        if (!CreateEmptyModule(path, a, b, flags)) return fail("cannot create " + path);
    }
    if (!module->Open(path)) return fail("cannot open " + path);
    LanguageModule* raw = module.get();
    if (!set.Add(std::move(module), path)) return fail("cannot register " + path);
    return raw;
}

AddResult AddEntryLine(LanguageModule& module, std::string_view line, std::string* problem) {
    std::string why;
    auto fail = [&]() {
        if (problem) *problem = why;
        return AddResult::Failed;
    };
    try {
        ModuleEditor editor(module);
        if (!editor.Load(why)) return fail();
        switch (editor.Edit().Add(line, why)) {
        case LineResult::Present:
            // Added meanwhile by another instance: show what the file holds.
            if (editor.Stale()) editor.Store(why);
            return AddResult::Present;
        case LineResult::Malformed:
        case LineResult::Failed:
            return fail();
        case LineResult::Added:
            break;
        }
        if (!editor.Store(why)) return fail();
        return AddResult::Added;
    } catch (const std::bad_alloc&) {
        why = "not enough memory";
        return fail();
    }
}

bool AddEntry(LanguageModule& module, std::string_view line) {
    return AddEntryLine(module, line) != AddResult::Failed;
}

bool AddEntriesFromText(std::string_view text, ModuleSet& set, const std::string& folder,
                        LanguageCode left, LanguageCode right, std::string* firstWord,
                        ImportReport* report) {
    ImportReport local;
    ImportReport& r = report ? *report : local;
    r = ImportReport{};
    LanguageModule* module = OpenAdditionsModule(set, left, right, folder, r.fileName, &r.problem);
    if (!module) return false;
    try {
        ModuleEditor editor(*module);
        if (!editor.Load(r.problem)) return false;
        bool changed = false;
        std::size_t start = 0;
        std::size_t number = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            start = end + 1;
            ++number;
            r.lines = number;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // Blank lines and lines that are not entries are skipped rather than stored
            // as records that no lookup can reach.
            if (IsBlank(line) || line.find('=') == std::string_view::npos) {
                ++r.skipped;
                continue;
            }
            std::string entry = left > right ? SwapEntrySides(line) : std::string(line);
            std::string why;
            LineResult result = editor.Edit().Add(entry, why);
            if (result == LineResult::Malformed) {
                ++r.skipped;
                continue;
            }
            if (result == LineResult::Failed) {
                r.failedLine = number;
                r.problem = why;
                break;
            }
            if (result == LineResult::Added) {
                ++r.added;
                changed = true;
            } else {
                ++r.present;
            }
            if (firstWord && firstWord->empty()) {
                std::string_view word = line.substr(0, line.find('='));
                *firstWord = Trimmed(word.substr(0, word.find('[')));
            }
        }
        std::string saveProblem;
        if ((changed || editor.Stale()) && !editor.Store(saveProblem)) {
            r.problem = r.problem.empty() ? saveProblem : r.problem + "; " + saveProblem;
            r.added = 0;
            r.saved = false;
            return false;
        }
        return r.failedLine == 0;
    } catch (const std::bad_alloc&) {
        r.problem = "not enough memory";
        return false;
    }
}

bool AddEntriesFromFile(const std::string& path, ModuleSet& set, const std::string& folder,
                        LanguageCode left, LanguageCode right, std::string* firstWord,
                        ImportReport* report) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
        if (report) {
            *report = ImportReport{};
            report->fileName = AdditionsFileName(left, right);
            report->problem = "cannot read " + path;
        }
        return false;
    }
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return AddEntriesFromText(text, set, folder, left, right, firstWord, report);
}

bool DeleteCursorLine(const EntryCursor& cursor, std::string* problem) {
    std::string why;
    auto fail = [&]() {
        if (problem) *problem = why;
        return false;
    };
    LanguageModule* module = cursor.Module();
    if (!module || cursor.AtEnd()) {
        why = "no line to delete";
        return fail();
    }
    if (!module->IsUserModule()) {
        why = FileNameOf(module->Path()) + " is not a user module: only additions can be deleted";
        return fail();
    }
    try {
        // The line is named by its texts, not its offsets, so that it is found again in
        // the file as it is on disk now.
        int area = cursor.Position() < module->Header().offsetB ? 0 : 1;
        std::uint32_t record = cursor.EntryRecord();
        std::string text = module->Text(record);
        std::string note = module->NoteOf(record);
        std::optional<std::string> targetText, targetNote;
        if (cursor.SubLine() > 0) {
            std::uint32_t target = module->Link(record, cursor.SubLine() - 1);
            targetText = module->Text(target);
            targetNote = module->NoteOf(target);
        }
        ModuleEditor editor(*module);
        if (!editor.Load(why)) return fail();
        if (!editor.Edit().DeleteLine(area, text, note, targetText ? &*targetText : nullptr,
                                      targetNote ? &*targetNote : nullptr, why))
            return fail();
        if (!editor.Store(why)) return fail();
        return true;
    } catch (const std::bad_alloc&) {
        why = "not enough memory";
        return fail();
    }
}

bool MergedCursor::DeleteCurrentEntry() {
    if (AtEnd()) return false;
    // Every user module that shows this line loses it; copies of the cursors are taken
    // first, as a deletion changes its module's offsets.
    std::vector<EntryCursor> lines;
    std::vector<LanguageModule*> modules;
    auto take = [&](const Stream& s) {
        LanguageModule* m = s.cursor.Module();
        if (!m || !m->IsUserModule()) return;
        if (std::find(modules.begin(), modules.end(), m) != modules.end()) return;
        modules.push_back(m);
        lines.push_back(s.cursor);
    };
    const Stream& current = Current();
    for (int i = 1; i < count_; ++i)
        if (StreamEqual(streams_[order_[i]], current)) take(streams_[order_[i]]);
    take(current);
    bool ok = !lines.empty();
    for (const EntryCursor& c : lines)
        ok = DeleteCursorLine(c) && ok;
    return ok;
}

} // namespace ov
