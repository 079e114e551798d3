#include "engine/ModuleBuilder.h"

#include "engine/EntryKey.h"
#include "engine/EntryText.h"
#include "engine/ModuleHeader.h"
#include "engine/Text.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <unordered_map>
#include <sys/stat.h>
#include <unistd.h>

namespace ov {

namespace {

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<std::uint8_t>(v >> 24);
    out[at + 1] = static_cast<std::uint8_t>(v >> 16);
    out[at + 2] = static_cast<std::uint8_t>(v >> 8);
    out[at + 3] = static_cast<std::uint8_t>(v);
}

void Append24(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

std::string Side(const std::string& text, const std::string& note) {
    return note.empty() ? text : text + " [" + note + "]";
}

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string temp = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    while (ok && left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) ok = false;
        else {
            p += w;
            left -= static_cast<std::size_t>(w);
        }
    }
    ::fchmod(fd, 0644);
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

} // namespace

struct ModuleBuilder::Line {
    std::string headword, headwordNote, translation, translationNote;
    char separator;
};

ModuleBuilder::ModuleBuilder(BuildOptions options) : options_(options) {}
ModuleBuilder::~ModuleBuilder() = default;

std::string PartPath(const std::string& path, int k) {
    if (k <= 1) return path;
    std::string suffix = "-" + std::to_string(k);
    std::size_t dot = path.rfind('.');
    std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

void ModuleBuilder::AddLine(std::string_view input) {
    ++report_.lines;
    // A zero byte would end a record's text early.
    std::string cleaned;
    if (input.find('\0') != std::string_view::npos) {
        cleaned.assign(input);
        cleaned.erase(std::remove(cleaned.begin(), cleaned.end(), '\0'), cleaned.end());
        input = cleaned;
    }
    std::string_view line = input;
    bool blank = std::all_of(line.begin(), line.end(),
                             [](char c) { return IsSpaceChar(static_cast<unsigned char>(c)); });
    if (blank) {
        --report_.lines;
        return;
    }
    ParsedLine parsed;
    char sep = ParseSourceLine(line, parsed);
    if (sep == 0 || parsed.headword.empty() || parsed.translation.empty()) {
        ++report_.skipped;
        if (onMessage)
            onMessage("Skipped: " + std::string(line.substr(0, 200)) +
                      (sep == 0 ? "  (no \"=\")" : "  (an empty side)"));
        return;
    }
    Line l{std::move(parsed.headword), std::move(parsed.headwordNote),
           std::move(parsed.translation), std::move(parsed.translationNote), sep};
    if (options_.first > options_.second) {
        std::swap(l.headword, l.translation);
        std::swap(l.headwordNote, l.translationNote);
        if (sep == '<') l.separator = '>';
        else if (sep == '>') l.separator = '<';
    }
    lines_.push_back(std::move(l));
}

void ModuleBuilder::AddText(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        AddLine(line);
        start = end + 1;
    }
}

bool ModuleBuilder::Write(const std::string& path, BuildReport& report) {
    report = report_;
    std::vector<const Line*> all;
    all.reserve(lines_.size());
    for (const Line& l : lines_) all.push_back(&l);

    BuildReport::Part part;
    bool tooLarge = false;
    if (WritePart(all, path, part, tooLarge, 1, 0)) {
        report.parts.push_back(part);
        report.duplicates = report_.duplicates;
        report.droppedLinks = report_.droppedLinks;
        report.droppedNotes = report_.droppedNotes;
        report.droppedKeywords = report_.droppedKeywords;
        return true;
    }
    if (!tooLarge) {
        report.error = report_.error.empty() ? "cannot write " + path : report_.error;
        return false;
    }

    // Too large for 24-bit offsets: split by headword into alphabetical ranges.
    std::stable_sort(all.begin(), all.end(), [](const Line* a, const Line* b) {
        return CompareFolded(a->headword.c_str(), b->headword.c_str()) < 0;
    });
    std::vector<std::size_t> weight(all.size());
    std::size_t total = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        weight[i] = all[i]->headword.size() + all[i]->translation.size() + 16;
        total += weight[i];
    }
    for (int n = 2; n <= options_.maxParts; ++n) {
        std::vector<std::vector<const Line*>> chunks(static_cast<std::size_t>(n));
        std::size_t acc = 0;
        std::size_t prevK = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(n) - 1, acc * n / total);
            // One headword stays in one part.
            if (i > 0 && CompareFolded(all[i]->headword.c_str(), all[i - 1]->headword.c_str()) == 0)
                k = prevK;
            chunks[k].push_back(all[i]);
            prevK = k;
            acc += weight[i];
        }
        report_.duplicates = report_.droppedLinks = report_.droppedNotes = report_.droppedKeywords = 0;
        std::vector<BuildReport::Part> parts;
        bool fits = true;
        for (int k = 0; k < n && fits; ++k) {
            BuildReport::Part p;
            bool large = false;
            if (!WritePart(chunks[static_cast<std::size_t>(k)], PartPath(path, k + 1), p, large, n, k)) {
                if (!large) {
                    report.error = report_.error.empty() ? "cannot write " + PartPath(path, k + 1) : report_.error;
                    return false;
                }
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
            return true;
        }
    }
    report.error = "the entries need more than " + std::to_string(options_.maxParts) +
                   " modules of 16 MiB records each";
    return false;
}

bool ModuleBuilder::WritePart(const std::vector<const Line*>& lines, const std::string& path,
                              BuildReport::Part& part, bool& tooLarge, int totalParts,
                              int partIndex) {
    tooLarge = false;
    part = BuildReport::Part{};
    part.path = path;
    // Fraction of this part done, reported at most every hundredth of the whole build.
    double lastReported = -1;
    auto progress = [&](double f) {
        if (!onProgress) return;
        double overall = (partIndex + f) / totalParts;
        if (overall - lastReported >= 0.01 || f >= 1.0) {
            lastReported = overall;
            onProgress(overall);
        }
    };
    LanguageCode langs[2] = {std::min(options_.first, options_.second),
                             std::max(options_.first, options_.second)};
    const bool thesaurus = langs[0] == 0;
    const bool definitions = langs[0] == langs[1];

    // Notes: note 0 is the empty note.
    std::vector<std::string> notes{""};
    std::unordered_map<std::string, int> noteIndex{{"", 0}};
    auto note = [&](const std::string& n) {
        auto it = noteIndex.find(n);
        if (it != noteIndex.end()) return it->second;
        if (static_cast<int>(notes.size()) >= kMaxNotes) {
            ++report_.droppedNotes;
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
        std::uint32_t offset = 0;
    };
    std::vector<Record> records;
    std::unordered_map<std::string, std::uint32_t> recordIndex;
    auto record = [&](int area, const std::string& text, int noteId) {
        std::string key;
        key.reserve(text.size() + 2);
        key += static_cast<char>(area);
        key += static_cast<char>(noteId);
        key += text;
        auto [it, added] = recordIndex.try_emplace(std::move(key), static_cast<std::uint32_t>(records.size()));
        if (added)
            records.push_back(Record{static_cast<std::uint8_t>(area), static_cast<std::uint8_t>(noteId), &text, {}, 0});
        return it->second;
    };
    auto link = [&](std::uint32_t from, std::uint32_t to) {
        std::vector<std::uint32_t>& l = records[from].links;
        if (std::find(l.begin(), l.end(), to) != l.end()) return false;
        if (static_cast<int>(l.size()) >= kMaxLinks) {
            ++report_.droppedLinks;
            return true;
        }
        l.push_back(to);
        return true;
    };

    std::vector<std::string> messages;
    std::size_t seen = 0;
    for (const Line* l : lines) {
        progress(0.15 * double(++seen) / double(lines.size()));
        std::uint32_t h = record(0, l->headword, note(l->headwordNote));
        std::uint32_t t = record(1, l->translation, note(l->translationNote));
        bool added = false;
        if (l->separator != '<') added |= link(h, t);
        if (l->separator != '>') added |= link(t, h);
        if (!added) {
            ++report_.duplicates;
            if (onMessage)
                messages.push_back("Duplicate: " + Side(l->headword, l->headwordNote) +
                                   (l->separator == '=' ? " = " : l->separator == '>' ? " =>= " : " =<= ") +
                                   Side(l->translation, l->translationNote));
        }
    }

    // Records of each area in translation order; links ordered by mark, then translation order.
    std::vector<TranslationSortKey> order(records.size());
    std::vector<int> marks(records.size());
    for (std::uint32_t id = 0; id < records.size(); ++id) {
        const Record& r = records[id];
        order[id] = MakeTranslationSortKey(
            TranslationView{langs[r.area], r.text->c_str(), notes[r.note].c_str()});
        marks[id] = EntryMark(r.text->c_str());
    }
    auto before = [&](std::uint32_t x, std::uint32_t y) { return TranslationBefore(order[x], order[y]); };
    std::vector<std::uint32_t> area[2];
    for (std::uint32_t id = 0; id < records.size(); ++id) area[records[id].area].push_back(id);
    progress(0.15);
    for (auto& a : area) std::stable_sort(a.begin(), a.end(), before);
    progress(0.25);
    for (Record& r : records) {
        std::stable_sort(r.links.begin(), r.links.end(), [&](std::uint32_t x, std::uint32_t y) {
            if (marks[x] != marks[y]) return marks[x] < marks[y];
            return before(x, y);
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
        if ((a == 0 && thesaurus) || (a == 1 && definitions)) continue;
        for (std::uint32_t id : area[a]) {
            const Record& r = records[id];
            // A record that links nowhere (the target of a one-way link, such as a
            // pronunciation line) would be an entry with nothing under it.
            if (r.links.empty()) continue;
            for (const Keyword& k : ExtractKeywords(r.text->c_str(), langs[a])) {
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
        std::stable_sort(items[a].begin(), items[a].end(),
                         [](const Item& x, const Item& y) { return KeyBefore(x.key, y.key); });
        progress(a == 0 ? 0.45 : 0.6);
    }

    // Layout.
    std::uint64_t offsetA = kHeaderSize + std::uint64_t(kNoteSize) * notes.size();
    std::uint64_t offsetB = offsetA + 4ull * items[0].size();
    std::uint64_t recordsStart = offsetB + 4ull * items[1].size() + kCheckBlockSize;
    std::uint64_t cursor = recordsStart;
    std::uint64_t secondStart = 0;
    for (int a = 0; a < 2; ++a) {
        if (a == 1) secondStart = cursor;
        for (std::uint32_t id : area[a]) {
            Record& r = records[id];
            if (cursor > options_.maxRecordOffset) {
                tooLarge = true;
                return false;
            }
            r.offset = static_cast<std::uint32_t>(cursor);
            cursor += 2 + 3 * r.links.size() + r.text->size() + 1;
        }
    }
    if (cursor > 0xFFFFFFFFull) {
        tooLarge = true;
        return false;
    }

    ModuleHeader h;
    h.magic = kModuleMagic;
    h.fileSize = static_cast<std::uint32_t>(cursor);
    h.firstLanguage = langs[0];
    h.secondLanguage = langs[1];
    h.flags = WithFormatVersion(options_.flags, options_.formatVersion);
    h.offsetA = static_cast<std::uint32_t>(offsetA);
    h.countA = static_cast<std::uint32_t>(items[0].size());
    h.offsetB = static_cast<std::uint32_t>(offsetB);
    h.countB = static_cast<std::uint32_t>(items[1].size());
    h.recordsStart = static_cast<std::uint32_t>(recordsStart);
    h.secondRecordsStart = static_cast<std::uint32_t>(secondStart);
    h.noteCount = static_cast<std::uint32_t>(notes.size());

    std::vector<std::uint8_t> out;
    try {
        out.reserve(h.fileSize);
    } catch (const std::bad_alloc&) {
        report_.error = "not enough memory for " + path;
        return false;
    }
    out.resize(kHeaderSize);
    EncodeHeader(h, out.data());
    for (const std::string& n : notes) {
        std::size_t at = out.size();
        out.resize(at + kNoteSize, 0);
        std::copy_n(n.begin(), std::min<std::size_t>(n.size(), kNoteSize), out.begin() + static_cast<std::ptrdiff_t>(at));
    }

    const double work = double(items[0].size() + items[1].size() + records.size()) + 1;
    std::size_t done = 0;
    auto wrote = [&] { progress(0.6 + 0.4 * double(++done) / work); };

    for (int a = 0; a < 2; ++a)
        for (const Item& item : items[a]) {
            Append24(out, records[item.record].offset);
            out.push_back(static_cast<std::uint8_t>(item.key.wordOffset));
            wrote();
        }
    std::size_t check = out.size();
    out.resize(check + kCheckBlockSize, 0);
    if (!options_.userModule) {
        std::uint16_t c1 = CheckValue(langs[0]), c2 = CheckValue(langs[1]);
        Put32(out, check, (std::uint32_t(c1) << 16) | c2);
    }
    for (int a = 0; a < 2; ++a)
        for (std::uint32_t id : area[a]) {
            const Record& r = records[id];
            out.push_back(r.note);
            out.push_back(static_cast<std::uint8_t>(r.links.size()));
            for (std::uint32_t target : r.links) Append24(out, records[target].offset);
            for (char c : *r.text) out.push_back(ScrambleByte(static_cast<std::uint8_t>(c)));
            out.push_back(kScrambledZero);
            wrote();
        }

    if (!WriteFileAtomically(path, out)) {
        report_.error = "cannot write " + path;
        return false;
    }
    progress(1.0);
    for (const std::string& m : messages) onMessage(m);
    part.recordsA = area[0].size();
    part.recordsB = area[1].size();
    part.itemsA = items[0].size();
    part.itemsB = items[1].size();
    part.notes = notes.size();
    part.fileSize = h.fileSize;
    return true;
}

} // namespace ov
