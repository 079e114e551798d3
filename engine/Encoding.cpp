/*
 * Converts text between Windows-1252 bytes and UTF-8 one character at a time. Cp1252ToUtf8 maps
 * each byte to a code point through the header's table and encodes it. Utf8ToCp1252 decodes with
 * DecodeUtf8 and maps back, writing the replacement byte wherever either step fails.
 */
#include "engine/Encoding.h"

namespace ov {

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    // Leaves some room for bytes 0x80 and above, which take two or three bytes in UTF-8.
    out.reserve(text.size() + text.size() / 8);
    for (char c : text)
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra;
    char32_t cp;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // The sequence needs extra bytes after pos, and one that runs past the end is refused. A bad
    // lead byte or a cut sequence consumes one byte only, so the next byte is decoded afresh.
    if (pos + extra >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += extra + 1;
    // These are refused after their bytes are consumed: overlong forms (E0 80 80 gives 0, below
    // 0x800), values past U+10FFFF, and surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

std::string Utf8ToCp1252(std::string_view text, std::size_t* unmapped, char replacement) {
    std::string out;
    out.reserve(text.size());
    std::size_t bad = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = DecodeUtf8(text, pos);
        // A U+FFFD counts as unmapped, whether it was decoded from bad bytes or stood in the
        // input.
        int b = cp == 0xFFFD ? -1 : CodePointToCp1252(cp);
        if (b < 0) {
            ++bad;
            out += replacement;
        } else {
            out += static_cast<char>(b);
        }
    }
    if (unmapped) *unmapped = bad;
    return out;
}

} // namespace ov
