#pragma once
// The conjugators work in Mac OS Roman; the windows in Windows-1252. One table of pairs
// converts between them at that boundary, and at compile time for the built-in tables,
// which are written in UTF-8 in the source.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ov {

class TextBuffer;

struct CharPair {
    unsigned char windows; // Windows-1252
    unsigned char mac;     // Mac OS Roman
};

// Searched in this order; a byte without a pair passes through unchanged both ways (the
// capital accented letters, for instance). The three pairs marked "as bytes" join bytes
// that are different characters in the two sets and are converted all the same.
inline constexpr CharPair kCharPairs[] = {
    {0xDF, 0xA7}, // ß
    {0xE0, 0x88}, // à
    {0xE1, 0x87}, // á
    {0xE2, 0x89}, // â
    {0xE3, 0x8B}, // ã
    {0xE4, 0x8A}, // ä
    {0xE5, 0x8C}, // å
    {0xE6, 0xBE}, // æ
    {0xE7, 0x8D}, // ç
    {0xE8, 0x8F}, // è
    {0xE9, 0x8E}, // é
    {0xEA, 0x90}, // ê
    {0xEB, 0x91}, // ë
    {0xEC, 0x93}, // ì
    {0xED, 0x92}, // í
    {0xEE, 0x94}, // î
    {0xEF, 0x95}, // ï
    {0xF0, 0xFF}, // as bytes: ð and ˇ
    {0xF1, 0x96}, // ñ
    {0xF2, 0x98}, // ò
    {0xF3, 0x97}, // ó
    {0xF4, 0x99}, // ô
    {0xF5, 0x9B}, // õ
    {0xF6, 0x9A}, // ö
    {0xF7, 0xD6}, // ÷ (Mac OS Roman CF is œ, paired below)
    {0xF8, 0xBF}, // ø
    {0xF9, 0x9D}, // ù
    {0xFA, 0x9C}, // ú
    {0xFB, 0x9E}, // û
    {0xFC, 0x9F}, // ü
    {0xFD, 0xD8}, // as bytes: ý and ÿ
    {0x9C, 0xCF}, // œ: manœuvrer, œuvrer
    {0x8C, 0xCE}, // Œ
};

namespace detail {

// 256-byte maps built from the pairs, the first pair of a byte winning.
consteval std::array<unsigned char, 256> BuildCharMap(bool toDisplay) {
    std::array<unsigned char, 256> map{};
    std::array<bool, 256> done{};
    for (int i = 0; i < 256; ++i)
        map[i] = static_cast<unsigned char>(i);
    for (const CharPair& p : kCharPairs) {
        unsigned char from = toDisplay ? p.mac : p.windows;
        if (done[from]) continue;
        done[from] = true;
        map[from] = toDisplay ? p.windows : p.mac;
    }
    return map;
}

inline constexpr std::array<unsigned char, 256> kToDisplay = BuildCharMap(true);
inline constexpr std::array<unsigned char, 256> kFromDisplay = BuildCharMap(false);

constexpr bool HasPairForWindows(unsigned char c) {
    for (const CharPair& p : kCharPairs)
        if (p.windows == c) return true;
    return false;
}

} // namespace detail

// Mac OS Roman byte to Windows-1252 byte, and back.
constexpr unsigned char ToDisplayChar(unsigned char c) {
    return detail::kToDisplay[c];
}
constexpr unsigned char FromDisplayChar(unsigned char c) {
    return detail::kFromDisplay[c];
}

// The internal byte of a plain vowel with an acute accent (a → á ...); any other byte
// comes back unchanged.
constexpr unsigned char WithAcute(unsigned char vowel) {
    switch (vowel) {
    case 'a':
        return FromDisplayChar(0xE1);
    case 'e':
        return FromDisplayChar(0xE9);
    case 'i':
        return FromDisplayChar(0xED);
    case 'o':
        return FromDisplayChar(0xF3);
    case 'u':
        return FromDisplayChar(0xFA);
    default:
        return vowel;
    }
}

// Whole texts; the output has the length of the input.
std::string ToDisplay(std::string_view internal);
std::string FromDisplay(std::string_view windows);
void ToDisplay(std::string_view internal, TextBuffer& out);
void FromDisplay(std::string_view windows, TextBuffer& out);

// UTF-8 at the program's edges. Characters that Windows-1252 cannot hold become '?'
// (unmapped counts them).
std::string InternalToUtf8(std::string_view internal);
std::string Utf8ToInternal(std::string_view utf8, std::size_t* unmapped = nullptr);

// Conversion of the built-in tables at compile time: decodes the next UTF-8 character of
// text at pos and gives its internal byte. Only ASCII and the characters of the pair
// table are accepted, so that every table text shows as written; anything else stops
// the compilation.
constexpr unsigned char NextInternalChar(std::string_view text, std::size_t& pos) {
    auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    char32_t cp = 0;
    int more = 0;
    if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1F;
        more = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0F;
        more = 2;
    } else {
        throw "table text: unsupported UTF-8 sequence";
    }
    for (int i = 0; i < more; ++i) {
        if (pos >= text.size()) throw "table text: broken UTF-8";
        auto next = static_cast<unsigned char>(text[pos++]);
        if ((next & 0xC0) != 0x80) throw "table text: broken UTF-8";
        cp = (cp << 6) | (next & 0x3F);
    }
    unsigned char windows = 0;
    if (cp >= 0xA0 && cp <= 0xFF)
        windows = static_cast<unsigned char>(cp);
    else if (cp == 0x153)
        windows = 0x9C; // œ
    else if (cp == 0x152)
        windows = 0x8C; // Œ
    else
        throw "table text: a character outside the conversion table";
    if (!detail::HasPairForWindows(windows))
        throw "table text: a character outside the conversion table";
    return FromDisplayChar(windows);
}

// Number of internal bytes of a UTF-8 table text.
constexpr std::size_t InternalLength(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++n)
        NextInternalChar(utf8, pos);
    return n;
}

// A short table text (a label, a model's infinitive ending), written in UTF-8 and held
// in the internal set.
template <std::size_t Capacity> class TableText {
public:
    constexpr TableText() = default;
    template <std::size_t N> consteval TableText(const char (&utf8)[N]) {
        std::string_view text(utf8, N - 1);
        for (std::size_t pos = 0; pos < text.size();) {
            if (size_ == Capacity) throw "table text too long";
            bytes_[size_++] = static_cast<char>(NextInternalChar(text, pos));
        }
    }
    constexpr std::string_view View() const { return {bytes_, size_}; }

private:
    char bytes_[Capacity]{};
    std::size_t size_ = 0;
};

} // namespace ov
