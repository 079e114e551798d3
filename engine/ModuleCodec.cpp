/*
 * Reads and writes a module's header fields and records as big-endian bytes through ByteReader and
 * ByteWriter, and converts notes between text and fixed 16-byte arrays. ReadHeaderFields reads at
 * fixed offsets while WriteHeaderFields appends in sequence, so both must keep the same field
 * order.
 */
#include "engine/ModuleCodec.h"

#include <algorithm>
#include <cstring>

namespace ov {

// A span shorter than 44 bytes yields zeros for the missing fields, so callers test the magic and
// the size afterwards.
ModuleHeader ReadHeaderFields(const ByteReader& b) {
    ModuleHeader h;
    h.magic = b.U32(0);
    h.fileSize = b.U32(4);
    h.firstLanguage = b.U16(8);
    h.secondLanguage = b.U16(10);
    h.flags = b.U32(12);
    h.offsetA = b.U32(16);
    h.countA = b.U32(20);
    h.offsetB = b.U32(24);
    h.countB = b.U32(28);
    h.recordsStart = b.U32(32);
    h.secondRecordsStart = b.U32(36);
    h.noteCount = b.U32(40);
    return h;
}

void WriteHeaderFields(ByteWriter& out, const ModuleHeader& h) {
    out.U32(h.magic);
    out.U32(h.fileSize);
    out.U16(h.firstLanguage);
    out.U16(h.secondLanguage);
    out.U32(h.flags);
    out.U32(h.offsetA);
    out.U32(h.countA);
    out.U32(h.offsetB);
    out.U32(h.countB);
    out.U32(h.recordsStart);
    out.U32(h.secondRecordsStart);
    out.U32(h.noteCount);
}

NoteBytes MakeNote(std::string_view text) {
    NoteBytes note{};
    // Text past 16 bytes is cut off; shorter text keeps the zero padding from note{}.
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), kNoteSize), note.begin());
    return note;
}

std::string_view NoteText(const NoteBytes& note) {
    return std::string_view(note.data(), strnlen(note.data(), kNoteSize));
}

void WriteRecord(ByteWriter& out, std::uint8_t note, std::span<const std::uint32_t> links,
                 std::string_view text) {
    out.U8(note);
    // The count takes one byte, so links must hold at most 255 entries.
    out.U8(static_cast<std::uint8_t>(links.size()));
    for (std::uint32_t link : links)
        out.U24(link);
    out.ScrambledText(text);
}

std::optional<RecordView> ReadRecord(const ByteReader& b, std::uint64_t at) {
    if (!b.Has(at, 2)) return std::nullopt;
    RecordView r;
    r.note = b.U8(at);
    r.linkCount = b.U8(at + 1);
    // Text follows two bytes plus three per link: a record at 100 with 2 links has its text at
    // 108. The links lie before the text, so this test also keeps every link inside the span.
    r.text = RecordTextOffset(at, r.linkCount);
    if (r.text > b.Size()) return std::nullopt;
    std::span<const std::uint8_t> rest = b.Bytes().subspan(r.text);
    // The terminator is looked for as the scrambled zero, since every stored text byte is
    // scrambled.
    auto zero = std::find(rest.begin(), rest.end(), kScrambledZero);
    if (zero == rest.end()) return std::nullopt;
    r.end = r.text + static_cast<std::uint64_t>(zero - rest.begin()) + 1;
    return r;
}

} // namespace ov
