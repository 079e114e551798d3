#pragma once
// Constants of the module file that reading and writing must share: the magic, the
// text scramble and the check values of maker modules.

#include "engine/Language.h"

#include <array>
#include <cstdint>

namespace ov {

constexpr std::uint32_t kModuleMagic = 0x0CC0D1C0;
constexpr std::uint32_t kHeaderSize = 44;
constexpr std::uint32_t kNoteSize = 16;
constexpr std::uint32_t kIndexItemSize = 4;
constexpr std::uint32_t kCheckBlockSize = 4;
constexpr std::uint32_t kPageSize = 4096;
constexpr std::uint32_t kInitialPages = 10;
constexpr std::uint8_t kCurrentFormatVersion = 0x43;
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
    for (int i = 0; i < 256; ++i) t[i] = UnscrambleByte(static_cast<std::uint8_t>(i));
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

constexpr std::uint8_t FormatVersion(std::uint32_t flags) { return flags >> 24; }
constexpr std::uint32_t WithFormatVersion(std::uint32_t flags, std::uint8_t version) {
    return (flags & 0x00FFFFFFu) | (static_cast<std::uint32_t>(version) << 24);
}

} // namespace ov
