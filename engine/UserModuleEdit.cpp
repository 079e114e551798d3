/*
 * Edits a module image in memory. Add parses an entry line and links its headword and translation
 * records, creating notes, records and index items as needed. DeleteLine removes one link or a
 * whole entry, then compacts through RemoveDeadRecords. Each area keeps its record ids in
 * translation order and each index keeps its items in key order; both stay sorted because
 * insertions go to binary-searched positions. Records are never removed from the records vector:
 * alive_ marks the dead ones, so ids stay stable, and recordBytes_ holds the size of the records
 * the areas list.
 */
#include "engine/UserModuleEdit.h"

#include "engine/LineReader.h"

#include <algorithm>

namespace ov {

namespace {

// Keywords past the first 256 bytes of a text cannot be filed: an item's word offset is
// one byte.
std::vector<Keyword> IndexedKeywords(const std::string& text, LanguageCode language) {
    std::vector<Keyword> keywords = ExtractKeywords(text.c_str(), language);
    keywords.erase(std::remove_if(keywords.begin(), keywords.end(),
                                  [](const Keyword& k) { return k.offset > 255; }),
                   keywords.end());
    return keywords;
}

} // namespace

// recordBytes_ counts only records listed in an area, together with their links.
UserModuleEdit::UserModuleEdit(ModuleImage image) : image_(std::move(image)) {
    for (const NoteBytes& n : image_.notes)
        noteTexts_.emplace_back(NoteText(n));
    alive_.assign(image_.records.size(), true);
    for (const auto& area : image_.areas)
        for (std::uint32_t id : area)
            recordBytes_ +=
                RecordSize(image_.records[id].text.size(), image_.records[id].links.size());
}

// Records come after the notes and both indexes, so the size is where records begin plus their
// bytes.
std::uint64_t UserModuleEdit::Size() const {
    return LayOutSections(image_.notes.size(), image_.indexes[0].size(), image_.indexes[1].size())
               .recordsStart +
           recordBytes_;
}

// Returns the first position whose record does not sort before wanted. That is where an equal
// record sits, or where a new one keeps the area sorted.
std::size_t UserModuleEdit::RecordPosition(int area, const TranslationView& wanted) const {
    const std::vector<std::uint32_t>& a = image_.areas[area];
    auto it = std::partition_point(
        a.begin(), a.end(), [&](std::uint32_t id) { return TranslationBefore(View(id), wanted); });
    return static_cast<std::size_t>(it - a.begin());
}

std::optional<std::uint32_t> UserModuleEdit::FindRecord(int area, const std::string& text,
                                                        const std::string& note) const {
    TranslationView wanted{image_.AreaLanguage(area), text.c_str(), note.c_str()};
    std::size_t pos = RecordPosition(area, wanted);
    const std::vector<std::uint32_t>& a = image_.areas[area];
    if (pos < a.size() && TranslationEqual(View(a[pos]), wanted)) return a[pos];
    return std::nullopt;
}

int UserModuleEdit::FindNote(const std::string& note) const {
    // Note 0 stands for no note, and -1 means the text is not in the table yet.
    if (note.empty()) return 0;
    for (std::size_t i = 0; i < noteTexts_.size(); ++i)
        if (noteTexts_[i] == note) return static_cast<int>(i);
    return -1;
}

std::optional<std::size_t> UserModuleEdit::LinkPosition(std::uint32_t record,
                                                        const TranslationView& link) const {
    // Each target's view takes the link's language before ov::LinkPosition compares them. Add
    // reads an empty result as the link being there already.
    std::vector<TranslationView> links;
    for (std::uint32_t target : image_.records[record].links) {
        TranslationView view = View(target);
        view.language = link.language;
        links.push_back(view);
    }
    return ov::LinkPosition(links, link);
}

EntryKey UserModuleEdit::NewKey(std::uint32_t record, std::uint16_t wordOffset) const {
    const ModuleImage::Record& r = image_.records[record];
    EntryKey key;
    key.text = r.text;
    key.hasText = true;
    key.note = noteTexts_[r.note];
    key.language = image_.AreaLanguage(r.area);
    key.wordOffset = wordOffset;
    key.wordNumber = WordNumberAt(key.text.c_str(), wordOffset);
    key.Derive();
    return key;
}

namespace {

// The record goes in the high bits and the one-byte word offset in the low eight, so record 3 at
// offset 10 gives 778. Unlike a position, this id survives insertions into the index.
std::uint64_t KeyId(const ModuleImage::Item& item) {
    return (std::uint64_t(item.record) << 8) | item.wordOffset;
}

} // namespace

const EntryKey& UserModuleEdit::KeyOf(int index, std::size_t position) {
    const ModuleImage::Item& item = image_.indexes[index][position];
    // Keys are derived on first use and then cached, since the binary search in InsertItems asks
    // for the same items repeatedly.
    auto [it, fresh] = keys_[index].try_emplace(KeyId(item));
    if (fresh) it->second = NewKey(item.record, item.wordOffset);
    return it->second;
}

void UserModuleEdit::InsertItems(int index, std::uint32_t record,
                                 const std::vector<Keyword>& keywords) {
    struct Fresh {
        ModuleImage::Item item;
        EntryKey key;
    };
    std::vector<Fresh> fresh;
    for (const Keyword& k : keywords)
        fresh.push_back({{record, static_cast<std::uint8_t>(k.offset)}, NewKey(record, k.offset)});
    // Each insertion goes after every existing equal key, so new items with equal keys end up in
    // keyword order.
    std::stable_sort(fresh.begin(), fresh.end(),
                     [](const Fresh& a, const Fresh& b) { return KeyBefore(a.key, b.key); });
    std::vector<ModuleImage::Item>& items = image_.indexes[index];
    for (Fresh& f : fresh) {
        // Before the first existing item whose key is greater.
        std::size_t lo = 0, hi = items.size();
        while (lo < hi) {
            std::size_t mid = lo + (hi - lo) / 2;
            if (!KeyBefore(f.key, KeyOf(index, mid)))
                lo = mid + 1;
            else
                hi = mid;
        }
        // The fresh key is cached under the item's id, so later searches do not derive it again.
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(lo), f.item);
        keys_[index].insert_or_assign(KeyId(f.item), std::move(f.key));
    }
}

UserModuleEdit::LineResult UserModuleEdit::Add(std::string_view input, std::string& problem) {
    // A zero byte would end the stored text early and leave the rest of the record to be
    // read as another record.
    if (input.size() > kMaxLineLength) {
        problem = "the line is longer than " + std::to_string(kMaxLineLength) + " bytes";
        return LineResult::Failed;
    }
    std::string line(input);
    line.erase(std::remove(line.begin(), line.end(), '\0'), line.end());
    ApplyNoteRule(line);
    // Sides are kept whole: the length is bounded by the line's.
    ParsedLine p;
    ParseEntryLine(line, p, kMaxLineLength + 1, kMaxLineLength + 1);
    if (p.headword.empty() || p.translation.empty()) {
        problem = p.separator == 0 ? "the line has no \"=\"" : "a side of the line is empty";
        return LineResult::Malformed;
    }

    // Notes, the headword's before the translation's.
    int h = FindNote(p.headwordNote);
    int t = FindNote(p.translationNote);
    std::size_t noteCount = image_.notes.size();
    std::vector<std::string> newNotes;
    // A note missing from the table gets the next free number. When both notes are new and equal,
    // one new note serves both sides.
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
    // This check and every one below runs before anything changes, so a refused or failed line
    // leaves the image as it was.
    if (noteCount + newNotes.size() > std::size_t(kMaxNotes)) {
        problem = "the module's table of notes is full (256 notes)";
        return LineResult::Failed;
    }

    const std::string& hNote = p.headwordNote;
    const std::string& tNote = p.translationNote;
    TranslationView hView{image_.AreaLanguage(0), p.headword.c_str(), hNote.c_str()};
    TranslationView tView{image_.AreaLanguage(1), p.translation.c_str(), tNote.c_str()};
    // Positions are found before any insertion. Each new record goes into its own area, so one
    // insertion cannot shift the other side's position.
    std::size_t hPos = RecordPosition(0, hView);
    std::size_t tPos = RecordPosition(1, tView);
    std::optional<std::uint32_t> hId, tId;
    if (hPos < image_.areas[0].size() && TranslationEqual(View(image_.areas[0][hPos]), hView))
        hId = image_.areas[0][hPos];
    if (tPos < image_.areas[1].size() && TranslationEqual(View(image_.areas[1][tPos]), tView))
        tId = image_.areas[1][tPos];

    std::optional<std::size_t> linkInH, linkInT;
    if (hId) linkInH = LinkPosition(*hId, tView);
    if (tId) linkInT = LinkPosition(*tId, hView);
    // A pair whose records are already linked comes back Present, with nothing changed.
    if ((hId && !linkInH) || (tId && !linkInT)) return LineResult::Present;
    if ((hId && image_.records[*hId].links.size() >= std::size_t(kMaxLinks)) ||
        (tId && image_.records[*tId].links.size() >= std::size_t(kMaxLinks))) {
        problem = "an entry of the line has 255 links already, the most a record can hold";
        return LineResult::Failed;
    }

    std::vector<Keyword> hWords, tWords;
    // Only a new record gets index items, and the translations of a definitions module get none.
    if (!hId) hWords = IndexedKeywords(p.headword, image_.AreaLanguage(0));
    if (!tId && !image_.header.IsDefinitions())
        tWords = IndexedKeywords(p.translation, image_.AreaLanguage(1));
    // The growth counts new notes and index items, plus either a whole new record or one more link
    // on each side.
    std::uint64_t grow = kNoteSize * newNotes.size() +
                         kIndexItemSize * std::uint64_t(hWords.size() + tWords.size()) +
                         (hId ? kLinkSize : RecordSize(p.headword.size(), 1)) +
                         (tId ? kLinkSize : RecordSize(p.translation.size(), 1));
    // Every record must start below the 24-bit offset limit.
    if (Size() + grow > std::uint64_t(kMaxRecordOffset) + 1) {
        problem = "the additions module has reached its largest size (16 MiB)";
        return LineResult::Failed;
    }

    for (const std::string& n : newNotes) {
        image_.notes.push_back(MakeNote(n));
        noteTexts_.push_back(n);
    }
    // A new record goes to its place in translation order in its area.
    auto addRecord = [this](int area, const std::string& text, int note, std::size_t pos) {
        // The record starts with no links; the two links added below are counted through 2 *
        // kLinkSize.
        auto id = static_cast<std::uint32_t>(image_.records.size());
        ModuleImage::Record r;
        r.note = static_cast<std::uint8_t>(note);
        r.area = static_cast<std::uint8_t>(area);
        r.text = text;
        image_.records.push_back(std::move(r));
        alive_.push_back(true);
        std::vector<std::uint32_t>& a = image_.areas[area];
        a.insert(a.begin() + static_cast<std::ptrdiff_t>(pos), id);
        recordBytes_ += RecordSize(text.size(), 0);
        return id;
    };
    if (!hId) hId = addRecord(0, p.headword, h, hPos);
    if (!tId) tId = addRecord(1, p.translation, t, tPos);
    std::vector<std::uint32_t>& hLinks = image_.records[*hId].links;
    // A new record has no links yet, so its one link goes at position 0.
    hLinks.insert(hLinks.begin() + static_cast<std::ptrdiff_t>(linkInH ? *linkInH : 0), *tId);
    std::vector<std::uint32_t>& tLinks = image_.records[*tId].links;
    tLinks.insert(tLinks.begin() + static_cast<std::ptrdiff_t>(linkInT ? *linkInT : 0), *hId);
    recordBytes_ += 2 * kLinkSize;
    if (!hWords.empty()) InsertItems(0, *hId, hWords);
    if (!tWords.empty()) InsertItems(1, *tId, tWords);
    return LineResult::Added;
}

void UserModuleEdit::RemoveDeadRecords() {
    // Links from live records to dead ones go first, then dead ids leave the areas and both
    // indexes in order. The records vector is not shrunk, so ids stay valid.
    auto dead = [this](std::uint32_t id) { return !alive_[id]; };
    for (std::uint32_t id = 0; id < image_.records.size(); ++id) {
        if (!alive_[id]) continue;
        std::vector<std::uint32_t>& links = image_.records[id].links;
        links.erase(std::remove_if(links.begin(), links.end(), dead), links.end());
    }
    for (auto& area : image_.areas)
        area.erase(std::remove_if(area.begin(), area.end(), dead), area.end());
    for (int i = 0; i < 2; ++i) {
        std::vector<ModuleImage::Item>& items = image_.indexes[i];
        std::size_t kept = 0;
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (!alive_[items[k].record]) continue;
            items[kept] = items[k];
            ++kept;
        }
        items.resize(kept);
    }

    // Notes that no record uses any more go, so that the table does not fill up with the
    // labels of deleted entries.
    std::vector<bool> used(image_.notes.size(), false);
    // Note 0 is always kept, so that it still means no note.
    used[0] = true;
    for (std::uint32_t id = 0; id < image_.records.size(); ++id)
        if (alive_[id]) used[image_.records[id].note] = true;
    // Kept notes keep their order and are renumbered from 0. With notes 0, 1 and 2 where only 0
    // and 2 are used, 2 becomes 1, and the records are updated to match below.
    std::vector<std::uint8_t> renumber(image_.notes.size(), 0);
    std::vector<NoteBytes> keptNotes;
    std::vector<std::string> keptTexts;
    for (std::size_t i = 0; i < image_.notes.size(); ++i)
        if (used[i]) {
            renumber[i] = static_cast<std::uint8_t>(keptNotes.size());
            keptNotes.push_back(image_.notes[i]);
            keptTexts.push_back(noteTexts_[i]);
        }
    image_.notes = std::move(keptNotes);
    noteTexts_ = std::move(keptTexts);
    // Recomputed from the live records, since the links removed above are not reflected in the old
    // total.
    recordBytes_ = 0;
    for (std::uint32_t id = 0; id < image_.records.size(); ++id) {
        if (!alive_[id]) continue;
        ModuleImage::Record& r = image_.records[id];
        r.note = renumber[r.note];
        recordBytes_ += RecordSize(r.text.size(), r.links.size());
    }
}

Status UserModuleEdit::DeleteLine(int area, const std::string& text, const std::string& note,
                                  const std::string* targetText, const std::string* targetNote) {
    std::optional<std::uint32_t> rId = FindRecord(area, text, note);
    if (!rId) return Status::Failure("the entry is not in the module");
    std::vector<ModuleImage::Record>& records = image_.records;
    auto dropLinksTo = [&](std::uint32_t from, std::uint32_t to) {
        std::vector<std::uint32_t>& links = records[from].links;
        links.erase(std::remove(links.begin(), links.end(), to), links.end());
    };
    std::vector<std::uint32_t> touched;
    // With a target, only the link between the two records goes, in both directions. Without one,
    // every link of the record goes and the record itself dies.
    if (targetText) {
        // A missing target note means the empty note.
        std::string wantedNote = targetNote ? *targetNote : std::string();
        std::vector<std::uint32_t>& links = records[*rId].links;
        auto it = std::find_if(links.begin(), links.end(), [&](std::uint32_t id) {
            return records[id].text == *targetText && noteTexts_[records[id].note] == wantedNote;
        });
        if (it == links.end()) return Status::Failure("the translation is not in the module");
        std::uint32_t x = *it;
        links.erase(it);
        dropLinksTo(x, *rId);
        touched = {*rId, x};
    } else {
        for (std::uint32_t x : records[*rId].links) {
            dropLinksTo(x, *rId);
            touched.push_back(x);
        }
        records[*rId].links.clear();
        alive_[*rId] = false;
    }
    // A record goes when it has no link left and nothing links to it any more.
    for (std::uint32_t id : touched) {
        // Example: deleting "chat = cat" when "cat" has no other link removes both records.
        if (!alive_[id] || !records[id].links.empty()) continue;
        bool linked = false;
        for (std::uint32_t other = 0; other < records.size(); ++other)
            if (alive_[other] && std::find(records[other].links.begin(), records[other].links.end(),
                                           id) != records[other].links.end())
                linked = true;
        if (!linked) alive_[id] = false;
    }
    RemoveDeadRecords();
    return {};
}

} // namespace ov
