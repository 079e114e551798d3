/*
 * Collects parsed source lines and writes them as one module file or, when the records pass the
 * offset limit, as several part files split into alphabetical headword ranges. AddLine and AddText
 * check and parse each line, exchange its sides when first > second, and keep it in lines_,
 * counting skipped lines in report_. Write first hands every line to one WritePart call. It splits
 * only when that call fails as too large, trying 2 up to maxParts chunks. WritePart turns its
 * lines into deduplicated records with links and sorts them, indexes their keywords, then lays
 * out, serializes and writes the image.
 */
#include "engine/ModuleBuilder.h"

#include "engine/LineReader.h"

#include "engine/EntryKey.h"
#include "engine/EntryText.h"
#include "engine/FileIo.h"
#include "engine/ModuleImage.h"
#include "engine/Text.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <unordered_map>

namespace ov {

namespace {

// Formats one side of a line for a notice: the text alone, or "text [note]" when a note is
// present.
std::string Side(const std::string& text, const std::string& note) {
    return note.empty() ? text : text + " [" + note + "]";
}

} // namespace

// One stored source line; by the time it is stored its sides are already exchanged when first >
// second, so headword is in the lower language code.
struct ModuleBuilder::Line {
    std::string headword, headwordNote, translation, translationNote;
    char separator;
    std::size_t number; // in the source, from 1
};

// Builds nothing when onMessage is unset, and shows at most the first 200 bytes of the line.
void ModuleBuilder::Notice(std::size_t number, const std::string& cause, std::string_view line) {
    if (onMessage)
        onMessage("line " + std::to_string(number) + ": " + cause + ": " +
                  std::string(line.substr(0, 200)));
}

ModuleBuilder::ModuleBuilder(BuildOptions options) : options_(options) {}
ModuleBuilder::~ModuleBuilder() = default;

// Puts "-k" before the last dot unless that dot sits in a directory name: "a/b.ovd" with k 2 gives
// "a/b-2.ovd", while "d.x/words" with k 3 gives "d.x/words-3"; k of 1 or less returns path
// unchanged.
std::string PartPath(const std::string& path, int k) {
    if (k <= 1) return path;
    std::string suffix = "-" + std::to_string(k);
    std::size_t dot = path.rfind('.');
    std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

void ModuleBuilder::AddLine(std::string_view line) {
    // Numbering counts every line given here, blank ones too, so notice numbers follow the source.
    const std::size_t number = ++lineNumber_;
    // An overlong line is counted in lines and skipped before the blank test, so even an all-space
    // one is reported.
    if (line.size() > kMaxLineLength) {
        // No module text may be longer than a source line: export takes one as damage.
        ++report_.lines;
        ++report_.skipped;
        Notice(number,
               "a line longer than " + std::to_string(kMaxLineLength) + " bytes, not stored",
               line.substr(0, 60));
        return;
    }
    bool blank = std::all_of(line.begin(), line.end(),
                             [](char c) { return IsSpaceChar(static_cast<unsigned char>(c)); });
    if (blank) return;
    ++report_.lines;
    // A zero byte would end a record's text early: the line is not stored rather than
    // stored as something else.
    if (line.find('\0') != std::string_view::npos) {
        ++report_.nulLines;
        std::string shown(line);
        std::replace(shown.begin(), shown.end(), '\0', ' ');
        Notice(number, "a zero byte in the line, not stored", shown);
        return;
    }
    ParsedLine parsed;
    char sep = ParseSourceLine(line, parsed);
    // A zero sep means the parser found no separator; an empty side is reported separately.
    if (sep == 0 || parsed.headword.empty() || parsed.translation.empty()) {
        ++report_.skipped;
        Notice(number, sep == 0 ? "no \"=\", not stored" : "an empty side, not stored", line);
        return;
    }
    Line l{std::move(parsed.headword),
           std::move(parsed.headwordNote),
           std::move(parsed.translation),
           std::move(parsed.translationNote),
           sep,
           number};
    // Exchanging sides must also mirror a one-way arrow: '>' links headword to translation only,
    // so after the swap that same link runs from the new translation to the new headword and
    // becomes '<'.
    if (options_.first > options_.second) {
        std::swap(l.headword, l.translation);
        std::swap(l.headwordNote, l.translationNote);
        if (sep == '<')
            l.separator = '>';
        else if (sep == '>')
            l.separator = '<';
    }
    lines_.push_back(std::move(l));
}

// Overlong lines are reported here with the reader's own line number, and AddLine sees only the
// rest.
void ModuleBuilder::AddText(std::string_view text) {
    LineReader reader(text);
    std::string_view line;
    while (reader.Next(line)) {
        if (line.size() <= kMaxLineLength) {
            AddLine(line);
            continue;
        }
        ++report_.lines;
        ++report_.skipped;
        if (onMessage) onMessage("Skipped: " + LineTooLongText(reader.Number()));
    }
}

Status ModuleBuilder::Write(const std::string& path, BuildReport& report) {
    report = report_;
    // Pointers let the lines be sorted and chunked without copying their strings.
    std::vector<const Line*> all;
    all.reserve(lines_.size());
    for (const Line& l : lines_)
        all.push_back(&l);

    BuildReport::Part part;
    bool tooLarge = false;
    Status written = WritePart(all, path, part, tooLarge, 1, 0);
    if (written) {
        report.parts.push_back(part);
        report.duplicates = report_.duplicates;
        report.droppedLinks = report_.droppedLinks;
        report.droppedNotes = report_.droppedNotes;
        report.droppedKeywords = report_.droppedKeywords;
        return {};
    }
    // Only a too-large failure leads to splitting; any other failure is returned as it is.
    if (!tooLarge) return written;

    // Too large for 24-bit offsets: split by headword into alphabetical ranges.
    std::stable_sort(all.begin(), all.end(), [](const Line* a, const Line* b) {
        return CompareFolded(a->headword.c_str(), b->headword.c_str()) < 0;
    });
    std::vector<std::size_t> weight(all.size());
    std::size_t total = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Rough byte cost of a line: both texts plus 16 for fixed overhead.
        weight[i] = all[i]->headword.size() + all[i]->translation.size() + 16;
        total += weight[i];
    }
    for (int n = 2; n <= options_.maxParts; ++n) {
        std::vector<std::vector<const Line*>> chunks(static_cast<std::size_t>(n));
        std::size_t acc = 0;
        std::size_t prevK = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Chunk from the weight before this line: with total 1000 and n 2, acc 499 gives chunk
            // 0 and acc 500 gives chunk 1; min keeps the last line in chunk n-1. Since acc only
            // grows, chunk numbers never go down, so each chunk is a headword range.
            std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(n) - 1, acc * n / total);
            // One headword stays in one part.
            if (i > 0 && CompareFolded(all[i]->headword.c_str(), all[i - 1]->headword.c_str()) == 0)
                k = prevK;
            chunks[k].push_back(all[i]);
            prevK = k;
            acc += weight[i];
        }
        // Reset for each attempt, so the report carries only the counts of the attempt that
        // succeeds.
        report_.duplicates = report_.droppedLinks = report_.droppedNotes = report_.droppedKeywords =
            0;
        std::vector<BuildReport::Part> parts;
        bool fits = true;
        // Stops at the first part that is still too large and tries one more part; any other
        // failure ends the build.
        for (int k = 0; k < n && fits; ++k) {
            BuildReport::Part p;
            bool large = false;
            Status s = WritePart(chunks[static_cast<std::size_t>(k)], PartPath(path, k + 1), p,
                                 large, n, k);
            if (!s) {
                if (!large) return s;
                fits = false;
            }
            parts.push_back(p);
        }
        if (fits) {
            report.parts = parts;
            report.duplicates = report_.duplicates;
            report.droppedLinks = report_.droppedLinks;
            report.droppedNotes = report_.droppedNotes;
            report.droppedKeywords = report_.droppedKeywords;
            return {};
        }
    }
    return Status::Failure("the entries need more than " + std::to_string(options_.maxParts) +
                           " modules of 16 MiB records each");
}

// tooLarge is set only when layout fails, which tells Write that splitting may help.
Status ModuleBuilder::WritePart(const std::vector<const Line*>& lines, const std::string& path,
                                BuildReport::Part& part, bool& tooLarge, int totalParts,
                                int partIndex) {
    tooLarge = false;
    part = BuildReport::Part{};
    part.path = path;
    // Fraction of this part done, reported at most every hundredth of the whole build.
    double lastReported = -1;
    // Maps this part's fraction to the whole build: part index 1 of 3 at f 0.5 reports 0.5. A
    // report is sent only after a rise of at least 0.01, or when f reaches 1.
    auto progress = [&](double f) {
        if (!onProgress) return;
        double overall = (partIndex + f) / totalParts;
        if (overall - lastReported >= 0.01 || f >= 1.0) {
            lastReported = overall;
            onProgress(overall);
        }
    };
    // Area 0 records use langs[0] and area 1 records langs[1]; because AddLine exchanged sides,
    // headwords belong to langs[0].
    LanguageCode langs[2] = {std::min(options_.first, options_.second),
                             std::max(options_.first, options_.second)};
    const bool thesaurus = langs[0] == 0;
    const bool definitions = langs[0] == langs[1];

    // Notes: note 0 is the empty note.
    std::vector<std::string> notes{""};
    std::unordered_map<std::string, int> noteIndex{{"", 0}};
    bool noteLost = false;
    // Interns a note text. Once kMaxNotes distinct notes exist, a new one maps to note 0 and sets
    // noteLost, which the line loop clears for each line.
    auto note = [&](const std::string& n) {
        auto it = noteIndex.find(n);
        if (it != noteIndex.end()) return it->second;
        if (static_cast<int>(notes.size()) >= kMaxNotes) {
            noteLost = true;
            return 0;
        }
        int i = static_cast<int>(notes.size());
        notes.push_back(n);
        noteIndex.emplace(n, i);
        return i;
    };

    struct Record {
        std::uint8_t area;
        std::uint8_t note;
        const std::string* text;
        std::vector<std::uint32_t> links;
    };
    std::vector<Record> records;
    std::unordered_map<std::string, std::uint32_t> recordIndex;
    // The key is the area byte, the note byte and then the text, so the same text in another area
    // or with another note is a separate record. A repeat returns the existing id. The record
    // points into a Line's string, so lines_ must stay unchanged while the part is written.
    auto record = [&](int area, const std::string& text, int noteId) {
        std::string key;
        key.reserve(text.size() + 2);
        key += static_cast<char>(area);
        key += static_cast<char>(noteId);
        key += text;
        auto [it, added] =
            recordIndex.try_emplace(std::move(key), static_cast<std::uint32_t>(records.size()));
        if (added)
            records.push_back(Record{
                static_cast<std::uint8_t>(area), static_cast<std::uint8_t>(noteId), &text, {}});
        return it->second;
    };
    auto has = [&](std::uint32_t from, std::uint32_t to) {
        const std::vector<std::uint32_t>& l = records[from].links;
        return std::find(l.begin(), l.end(), to) != l.end();
    };
    auto full = [&](std::uint32_t id) {
        return static_cast<int>(records[id].links.size()) >= kMaxLinks;
    };

    // Notices are held back and sent only once the file is written. A too-large attempt thus drops
    // its notices, and the retry reports each one just once.
    std::vector<std::string> messages;
    auto notice = [&](const Line& l, const std::string& cause) {
        if (onMessage)
            messages.push_back("line " + std::to_string(l.number) + ": " + cause + ": " +
                               Side(l.headword, l.headwordNote) +
                               (l.separator == '='   ? " = "
                                : l.separator == '>' ? " =>= "
                                                     : " =<= ") +
                               Side(l.translation, l.translationNote));
    };
    std::size_t seen = 0;
    for (const Line* l : lines) {
        progress(0.15 * double(++seen) / double(lines.size()));
        noteLost = false;
        std::uint32_t h = record(0, l->headword, note(l->headwordNote));
        std::uint32_t t = record(1, l->translation, note(l->translationNote));
        if (noteLost) {
            ++report_.droppedNotes;
            notice(*l, "no room for another note (a module holds " + std::to_string(kMaxNotes) +
                           "), stored without it");
        }
        // '<' allows only translation to headword, '>' only headword to translation, and any other
        // separator both. A direction that is already linked does not count, so a line is a
        // duplicate only when it adds no new direction.
        const bool forth = l->separator != '<' && !has(h, t);
        const bool back = l->separator != '>' && !has(t, h);
        if (!forth && !back) {
            ++report_.duplicates;
            notice(*l, "duplicate of an earlier line");
            continue;
        }
        // Both ways or not at all, so that no translation links back alone.
        if ((forth && full(h)) || (back && full(t))) {
            ++report_.droppedLinks;
            notice(*l, std::string(forth && full(h) ? "the word" : "the translation") + " has " +
                           std::to_string(kMaxLinks) + " links already, not stored");
            continue;
        }
        if (forth) records[h].links.push_back(t);
        if (back) records[t].links.push_back(h);
    }

    // Records of each area in translation order; links in link order.
    std::vector<LinkSortKey> order(records.size());
    for (std::uint32_t id = 0; id < records.size(); ++id) {
        const Record& r = records[id];
        order[id] =
            MakeLinkSortKey(TranslationView{langs[r.area], r.text->c_str(), notes[r.note].c_str()});
    }
    ModuleImage image;
    for (std::uint32_t id = 0; id < records.size(); ++id)
        image.areas[records[id].area].push_back(id);
    progress(0.15);
    for (auto& a : image.areas)
        std::stable_sort(a.begin(), a.end(), [&](std::uint32_t x, std::uint32_t y) {
            return TranslationBefore(order[x].order, order[y].order);
        });
    progress(0.25);
    for (Record& r : records) {
        // Each record's links are put in link order; part.links totals them over all records.
        std::stable_sort(r.links.begin(), r.links.end(), [&](std::uint32_t x, std::uint32_t y) {
            return LinkBefore(order[x], order[y]);
        });
        part.links += r.links.size();
    }

    // Index items per keyword, in entry order. A thesaurus is looked up by its headwords
    // only, a definitions module by its headwords only.
    struct Item {
        EntryKey key;
        std::uint32_t record;
    };
    std::vector<Item> items[2];
    for (int a = 0; a < 2; ++a) {
        // By the code, a thesaurus gets no index items for area 0 and a definitions module none
        // for area 1.
        if ((a == 0 && thesaurus) || (a == 1 && definitions)) continue;
        for (std::uint32_t id : image.areas[a]) {
            const Record& r = records[id];
            // A record that links nowhere (the target of a one-way link, such as a
            // pronunciation line) would be an entry with nothing under it.
            if (r.links.empty()) continue;
            for (const Keyword& k : ExtractKeywords(r.text->c_str(), langs[a])) {
                // The index keeps the word offset in one byte, so a keyword starting past byte 255
                // cannot be indexed and is only counted.
                if (k.offset > 255) {
                    ++report_.droppedKeywords;
                    continue;
                }
                Item item;
                item.record = id;
                item.key.text = *r.text;
                item.key.hasText = true;
                item.key.note = notes[r.note];
                item.key.language = langs[a];
                item.key.wordOffset = k.offset;
                item.key.wordNumber = WordNumberAt(r.text->c_str(), k.offset);
                item.key.Derive();
                items[a].push_back(std::move(item));
            }
        }
        progress(a == 0 ? 0.35 : 0.5);
        // Index items are sorted into key order; stable, so equal keys keep record order.
        std::stable_sort(items[a].begin(), items[a].end(),
                         [](const Item& x, const Item& y) { return KeyBefore(x.key, y.key); });
        progress(a == 0 ? 0.45 : 0.6);
    }

    image.header.firstLanguage = langs[0];
    image.header.secondLanguage = langs[1];
    image.header.flags = WithFormatVersion(options_.flags, options_.formatVersion);
    // A user module leaves the check fields at their defaults.
    if (!options_.userModule) {
        const CheckBlock check = MakerCheckBlock(langs[0], langs[1]);
        image.header.checkFirst = check.first;
        image.header.checkSecond = check.second;
    }
    image.notes.clear();
    for (const std::string& n : notes)
        image.notes.push_back(MakeNote(n));
    image.records.reserve(records.size());
    // Image records are pushed in id order, so record ids stay valid as positions. Their links are
    // moved out, which leaves records unusable for has and full after this point.
    for (Record& r : records)
        image.records.push_back({r.note, r.area, *r.text, std::move(r.links)});
    for (int a = 0; a < 2; ++a) {
        image.indexes[a].reserve(items[a].size());
        for (const Item& item : items[a])
            image.indexes[a].push_back(
                {item.record, static_cast<std::uint8_t>(item.key.wordOffset)});
        // Frees the item keys before layout and serialization.
        std::vector<Item>().swap(items[a]);
    }

    // No layout means a record would start past maxRecordOffset, the only case reported as too
    // large.
    std::optional<ModuleImage::Layout> layout = image.LayOut(options_.maxRecordOffset);
    if (!layout) {
        tooLarge = true;
        return Status::Failure("the records of " + path + " pass the 16 MiB offset limit");
    }
    std::vector<std::uint8_t> bytes;
    // Running out of memory is a plain failure, not too large, so Write does not retry it with
    // more parts.
    try {
        bytes = image.Serialize(*layout, [&](double f) { progress(0.6 + 0.4 * f); });
    } catch (const std::bad_alloc&) {
        return Status::Failure("not enough memory for " + path);
    }
    if (Status s = WriteFileAtomically(path, bytes); !s) return s;
    progress(1.0);
    for (const std::string& m : messages)
        onMessage(m);
    part.recordsA = image.areas[0].size();
    part.recordsB = image.areas[1].size();
    part.itemsA = image.indexes[0].size();
    part.itemsB = image.indexes[1].size();
    part.notes = notes.size();
    part.fileSize = layout->header.fileSize;
    return {};
}

} // namespace ov
