#pragma once
// The byte layout of a module file (docs/FORMAT.md) in one place: its constants, the
// text scramble, the check values, big-endian fields, where the sections lie, records
// and the header. The builder, the additions editor, the reader and the tests all read
// and write modules through these.

#include "engine/Language.h"
#include "engine/ModuleHeader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ov {

constexpr std::uint32_t kModuleMagic = 0x0CC0D1C0;
constexpr std::uint32_t kHeaderSize = 44;
constexpr std::uint32_t kNoteSize = 16;
constexpr std::uint32_t kIndexItemSize = 4;
constexpr std::uint32_t kCheckBlockSize = 4;
constexpr std::uint32_t kPageSize = 4096;
constexpr std::uint32_t kInitialPages = 10;
constexpr std::uint8_t kCurrentFormatVersion = 0x43;
constexpr std::uint32_t kLinkSize = 3;
// Record offsets are 24-bit: nothing at or past this offset can be linked or indexed.
constexpr std::uint32_t kMaxRecordOffset = 0xFFFFFF;
constexpr int kMaxLinks = 255;
constexpr int kMaxNotes = 256;

// Record texts are stored through an affine byte map: s = b * kScrambleMul + kScrambleAdd.
constexpr std::uint8_t kScrambleMul = 0x6D;
constexpr std::uint8_t kScrambleAdd = 0x5B;

constexpr std::uint8_t InverseOdd(std::uint8_t a) {
    for (unsigned x = 1; x < 256; x += 2)
        if (static_cast<std::uint8_t>(a * x) == 1) return static_cast<std::uint8_t>(x);
    return 0;
}
constexpr std::uint8_t kUnscrambleMul = InverseOdd(kScrambleMul);
static_assert(kScrambleMul % 2 == 1 && kUnscrambleMul != 0);

constexpr std::uint8_t ScrambleByte(std::uint8_t b) {
    return static_cast<std::uint8_t>(b * kScrambleMul + kScrambleAdd);
}
constexpr std::uint8_t UnscrambleByte(std::uint8_t s) {
    return static_cast<std::uint8_t>((s - kScrambleAdd) * kUnscrambleMul);
}

namespace detail {
constexpr std::array<std::uint8_t, 256> MakeUnscrambleTable() {
    std::array<std::uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = UnscrambleByte(static_cast<std::uint8_t>(i));
    return t;
}
} // namespace detail
inline constexpr std::array<std::uint8_t, 256> kUnscrambleTable = detail::MakeUnscrambleTable();
constexpr std::uint8_t kScrambledZero = ScrambleByte(0);

// The check value a maker module stores for each of its languages.
constexpr std::uint16_t CheckValue(LanguageCode code) {
    std::uint32_t v = (static_cast<std::uint32_t>(code) + 1u) * 0x9E37u;
    v ^= v >> 7;
    return static_cast<std::uint16_t>((v ^ 0xC0D1u) | 0x0100u);
}

constexpr bool CheckValuesNonZero() {
    for (LanguageCode c = 0; c <= kLastLanguage; ++c)
        if (CheckValue(c) == 0) return false;
    return true;
}
static_assert(CheckValuesNonZero());

constexpr std::uint8_t FormatVersion(std::uint32_t flags) {
    return flags >> 24;
}
constexpr std::uint32_t WithFormatVersion(std::uint32_t flags, std::uint8_t version) {
    return (flags & 0x00FFFFFFu) | (static_cast<std::uint32_t>(version) << 24);
}

// --- Big-endian fields ---------------------------------------------------------------

// Numbers at a pointer the caller has checked.
constexpr std::uint16_t Load16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}
constexpr std::uint32_t Load24(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}
constexpr std::uint32_t Load32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | Load24(p + 1);
}

// Numbers written over bytes the caller has checked.
constexpr void Store16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 8);
    p[1] = static_cast<std::uint8_t>(v);
}
constexpr void Store24(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 16);
    Store16(p + 1, static_cast<std::uint16_t>(v));
}
constexpr void Store32(std::uint8_t* p, std::uint32_t v) {
    Store16(p, static_cast<std::uint16_t>(v >> 16));
    Store16(p + 2, static_cast<std::uint16_t>(v));
}

// Reads fields of a byte span; a field that does not lie wholly inside it reads as 0.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Size() const { return bytes_.size(); }
    bool Has(std::uint64_t at, std::uint64_t n) const {
        return at <= bytes_.size() && n <= bytes_.size() - at;
    }
    std::uint8_t U8(std::uint64_t at) const { return Has(at, 1) ? bytes_[at] : 0; }
    std::uint16_t U16(std::uint64_t at) const { return Has(at, 2) ? Load16(&bytes_[at]) : 0; }
    std::uint32_t U24(std::uint64_t at) const { return Has(at, 3) ? Load24(&bytes_[at]) : 0; }
    std::uint32_t U32(std::uint64_t at) const { return Has(at, 4) ? Load32(&bytes_[at]) : 0; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

private:
    std::span<const std::uint8_t> bytes_;
};

// Appends fields to a byte vector.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    std::size_t Size() const { return out_.size(); }
    void U8(std::uint8_t v) { out_.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v >> 8));
        U8(static_cast<std::uint8_t>(v));
    }
    void U24(std::uint32_t v) {
        U8(static_cast<std::uint8_t>(v >> 16));
        U16(static_cast<std::uint16_t>(v));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v >> 16));
        U16(static_cast<std::uint16_t>(v));
    }
    void Bytes(std::span<const std::uint8_t> bytes) {
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }
    void Zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }
    // A record's text: every byte and the terminating zero scrambled.
    void ScrambledText(std::string_view text) {
        for (char c : text)
            U8(ScrambleByte(static_cast<std::uint8_t>(c)));
        U8(kScrambledZero);
    }

private:
    std::vector<std::uint8_t>& out_;
};

// --- Sections -----------------------------------------------------------------------

// Header, note table, index A, index B, check block and records follow each other
// without gaps.
struct SectionLayout {
    std::uint64_t offsetA = 0;
    std::uint64_t offsetB = 0;
    std::uint64_t checkBlock = 0;
    std::uint64_t recordsStart = 0;
};
constexpr SectionLayout LayOutSections(std::uint64_t noteCount, std::uint64_t countA,
                                       std::uint64_t countB) {
    SectionLayout l;
    l.offsetA = kHeaderSize + kNoteSize * noteCount;
    l.offsetB = l.offsetA + kIndexItemSize * countA;
    l.checkBlock = l.offsetB + kIndexItemSize * countB;
    l.recordsStart = l.checkBlock + kCheckBlockSize;
    return l;
}

// The 44 header bytes.
ModuleHeader ReadHeaderFields(const ByteReader& bytes);
void WriteHeaderFields(ByteWriter& out, const ModuleHeader& header);

// The check values a module stores: a maker's, derived from its languages, or a user
// module's zeros.
struct CheckBlock {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
};
constexpr CheckBlock MakerCheckBlock(LanguageCode first, LanguageCode second) {
    return {CheckValue(first), CheckValue(second)};
}
constexpr bool CheckValueAcceptable(std::uint16_t value, LanguageCode code) {
    return value == 0 || value == CheckValue(code);
}

// A note: up to 16 bytes of text, zero-padded (a 16-byte note has no terminator).
using NoteBytes = std::array<char, kNoteSize>;
NoteBytes MakeNote(std::string_view text);
std::string_view NoteText(const NoteBytes& note);

// --- Records ------------------------------------------------------------------------

// A record: note index, link count k, k links of 3 bytes (offsets of records in the
// other language), then the scrambled text and its terminator.
constexpr std::uint64_t LinkOffset(std::uint64_t record, std::uint64_t j) {
    return record + 2 + kLinkSize * j;
}
constexpr std::uint64_t RecordTextOffset(std::uint64_t record, std::uint64_t linkCount) {
    return LinkOffset(record, linkCount);
}
constexpr std::uint64_t RecordSize(std::uint64_t textLength, std::uint64_t linkCount) {
    return RecordTextOffset(0, linkCount) + textLength + 1;
}

void WriteRecord(ByteWriter& out, std::uint8_t note, std::span<const std::uint32_t> links,
                 std::string_view text);

// Where a record's fields lie; nullopt when its links or its text run past the end.
struct RecordView {
    std::uint8_t note = 0;
    std::uint8_t linkCount = 0;
    std::uint64_t text = 0; // first (scrambled) text byte
    std::uint64_t end = 0;  // one past the terminator: the next record
};
std::optional<RecordView> ReadRecord(const ByteReader& bytes, std::uint64_t at);

} // namespace ov
