/*
 * Converts a module file's bytes into a ModuleImage and back. Parse checks the header, copies the
 * notes, and walks the record area twice, once to count and once to decode; it then turns each
 * link and index offset into a record number through the sorted offset list. LayOut gives each
 * record an offset, area 0 first, and builds the header; Serialize then writes the bytes in file
 * order from that Layout, so the image must not change between the two calls.
 */
#include "engine/ModuleImage.h"

#include "engine/FileIo.h"

#include <algorithm>

namespace ov {

Result<ModuleImage> ModuleImage::Parse(std::span<const std::uint8_t> bytes) {
    auto fail = [](const char* why) { return Status::Failure(why); };
    const ByteReader b(bytes);
    // The 44 header bytes plus the 4-byte check block are the smallest possible module.
    if (b.Size() < kHeaderSize + kCheckBlockSize) return fail("the file is shorter than a module");
    ModuleHeader h = ReadHeaderFields(b);
    if (h.magic != kModuleMagic) return fail("not a language module (wrong magic number)");
    // Stricter than CheckHeader, which accepts a file longer than its header says.
    if (h.fileSize != b.Size()) return fail("the file's length does not match its header");
    const std::uint64_t check = h.CheckBlockOffset();
    if (!b.Has(check, kCheckBlockSize)) return fail("the file ends before its check block");
    h.checkFirst = b.U16(check);
    h.checkSecond = b.U16(check + 2);
    if (Status s = CheckHeader(h, b.Size()); !s) return s;

    ModuleImage image;
    image.header = h;
    image.notes.resize(h.noteCount);
    // CheckHeader has tied recordsStart, which is at most the file size, to the note count, so
    // every note lies inside bytes.
    for (std::uint32_t i = 0; i < h.noteCount; ++i)
        std::copy_n(bytes.begin() + kHeaderSize + kNoteSize * i, kNoteSize, image.notes[i].begin());
    // Note 0, the empty note, is what records without a note name.
    if (image.notes.empty()) image.notes.emplace_back();
    if (!NoteText(image.notes[0]).empty()) return fail("the first note is not the empty note");

    // Records tile the area from records start to the end without gaps. Counted first,
    // so that the tables are allocated once: a full additions module holds half a
    // million records.
    std::size_t recordCount = 0;
    // Each record ends at least three bytes past its start, so the walk always advances.
    for (std::uint64_t at = h.recordsStart; at < b.Size(); ++recordCount) {
        std::optional<RecordView> view = ReadRecord(b, at);
        if (!view) return fail("a record runs past the end of the file");
        at = view->end;
    }
    std::vector<std::uint32_t> offsets;
    offsets.reserve(recordCount);
    image.records.reserve(recordCount);
    std::uint64_t at = h.recordsStart;
    while (at < b.Size()) {
        std::optional<RecordView> view = ReadRecord(b, at);
        if (!view) return fail("a record runs past the end of the file");
        Record r;
        r.note = view->note;
        r.area = at < h.secondRecordsStart ? 0 : 1;
        // A first-language record may not straddle the start of the second area.
        if (at < h.secondRecordsStart && view->end > h.secondRecordsStart)
            return fail("a record runs into the second language's records");
        if (r.note >= image.notes.size())
            return fail("a record names a note that is not in the table");
        // The length leaves out the terminator: text at 108 and end 113 give four characters, each
        // unscrambled through the table.
        r.text.resize(view->end - 1 - view->text);
        std::transform(bytes.begin() + static_cast<std::ptrdiff_t>(view->text),
                       bytes.begin() + static_cast<std::ptrdiff_t>(view->end - 1), r.text.begin(),
                       [](std::uint8_t c) { return static_cast<char>(kUnscrambleTable[c]); });
        // Link offsets for now; numbers once every record is known.
        r.links.resize(view->linkCount);
        for (std::uint32_t j = 0; j < view->linkCount; ++j)
            r.links[j] = b.U24(LinkOffset(at, j));
        // Offsets are pushed in rising order, so the list stays sorted for the binary search in
        // recordAt.
        offsets.push_back(static_cast<std::uint32_t>(at));
        image.areas[r.area].push_back(static_cast<std::uint32_t>(image.records.size()));
        image.records.push_back(std::move(r));
        at = view->end;
    }

    // Only an exact record start matches; an offset into the middle of a record yields nullopt.
    auto recordAt = [&](std::uint32_t offset) -> std::optional<std::uint32_t> {
        auto it = std::lower_bound(offsets.begin(), offsets.end(), offset);
        if (it == offsets.end() || *it != offset) return std::nullopt;
        return static_cast<std::uint32_t>(it - offsets.begin());
    };
    for (Record& r : image.records)
        for (std::uint32_t& link : r.links) {
            std::optional<std::uint32_t> target = recordAt(link);
            if (!target) return fail("a link does not lead to a record");
            link = *target;
        }
    // Each index item is a 3-byte record offset and a 1-byte wordOffset; an item in index A must
    // lead to a first-language record and one in index B to a second-language record.
    for (int index = 0; index < 2; ++index) {
        const std::uint32_t start = index == 0 ? h.offsetA : h.offsetB;
        const std::uint32_t count = index == 0 ? h.countA : h.countB;
        image.indexes[index].reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint64_t pos = start + std::uint64_t(kIndexItemSize) * i;
            std::optional<std::uint32_t> record = recordAt(b.U24(pos));
            if (!record || image.records[*record].area != index)
                return fail("an index item does not lead to a record of its language");
            image.indexes[index].push_back({*record, b.U8(pos + 3)});
        }
    }
    return image;
}

std::optional<ModuleImage::Layout> ModuleImage::LayOut(std::uint32_t maxRecordOffset) const {
    Layout layout;
    layout.offsets.assign(records.size(), 0);
    const SectionLayout sections =
        LayOutSections(notes.size(), indexes[0].size(), indexes[1].size());
    // Records follow the sections back to back, area 0 then area 1; if area 1 is empty, second
    // ends up equal to the file size.
    std::uint64_t at = sections.recordsStart;
    std::uint64_t second = at;
    for (int a = 0; a < 2; ++a) {
        if (a == 1) second = at;
        for (std::uint32_t id : areas[a]) {
            // Only the start is tested, since links and items store starts: a record may begin at
            // maxRecordOffset and end past it.
            if (at > maxRecordOffset) return std::nullopt;
            layout.offsets[id] = static_cast<std::uint32_t>(at);
            // A 5-byte text with 2 links takes 2 + 6 + 5 + 1 = 14 bytes.
            at += RecordSize(records[id].text.size(), records[id].links.size());
        }
    }
    if (at > 0xFFFFFFFFull) return std::nullopt;
    ModuleHeader& h = layout.header;
    // The copy keeps the languages, flags and check values; every layout field is overwritten
    // below.
    h = header;
    h.magic = kModuleMagic;
    h.fileSize = static_cast<std::uint32_t>(at);
    h.noteCount = static_cast<std::uint32_t>(notes.size());
    h.offsetA = static_cast<std::uint32_t>(sections.offsetA);
    h.countA = static_cast<std::uint32_t>(indexes[0].size());
    h.offsetB = static_cast<std::uint32_t>(sections.offsetB);
    h.countB = static_cast<std::uint32_t>(indexes[1].size());
    h.recordsStart = static_cast<std::uint32_t>(sections.recordsStart);
    h.secondRecordsStart = static_cast<std::uint32_t>(second);
    return layout;
}

std::vector<std::uint8_t>
ModuleImage::Serialize(const Layout& layout, const std::function<void(double)>& progress) const {
    const ModuleHeader& h = layout.header;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(h.fileSize);
    ByteWriter out(bytes);
    WriteHeaderFields(out, h);
    for (const NoteBytes& n : notes)
        out.Bytes(std::span(reinterpret_cast<const std::uint8_t*>(n.data()), n.size()));

    // The extra unit keeps the fraction below 1 while writing and the divisor nonzero for an image
    // without items or records.
    const double work =
        double(indexes[0].size() + indexes[1].size() + areas[0].size() + areas[1].size()) + 1;
    std::size_t done = 0;
    auto wrote = [&] {
        ++done;
        if (progress) progress(double(done) / work);
    };
    for (const auto& index : indexes)
        for (const Item& item : index) {
            out.U24(layout.offsets[item.record]);
            out.U8(item.wordOffset);
            wrote();
        }
    // The check block sits between index B and the records, where LayOutSections puts it.
    out.U16(h.checkFirst);
    out.U16(h.checkSecond);
    std::vector<std::uint32_t> links;
    for (const auto& area : areas)
        for (std::uint32_t id : area) {
            const Record& r = records[id];
            links.clear();
            // Record numbers become the offsets that LayOut assigned.
            for (std::uint32_t target : r.links)
                links.push_back(layout.offsets[target]);
            WriteRecord(out, r.note, links, r.text);
            wrote();
        }
    return bytes;
}

Status CreateEmptyModule(const std::string& path, LanguageCode a, LanguageCode b,
                         std::uint32_t flags) {
    OrderPair(a, b);
    ModuleImage image;
    image.header.firstLanguage = a;
    image.header.secondLanguage = b;
    image.header.flags = flags;
    // With no records, the record area starts right after the sections, so LayOut cannot return
    // nullopt and the dereference holds.
    std::optional<ModuleImage::Layout> layout = image.LayOut();
    return WriteFileAtomically(path, image.Serialize(*layout));
}

} // namespace ov
