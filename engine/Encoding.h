#pragma once
// Windows-1252 inside, UTF-8 at the program's edges.

#include <cstddef>
#include <string>
#include <string_view>

namespace ov {

// The code points of bytes 0x80-0x9F; the bytes the code page leaves undefined (81, 8D,
// 8F, 90 and 9D) keep their C1 controls, so every byte round-trips.
// clang-format off
inline constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

// Unicode code point of a Windows-1252 byte.
constexpr char32_t Cp1252ToCodePoint(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kCp1252High[byte - 0x80] : byte;
}

// The Windows-1252 byte of a code point, or -1 when the code page has none.
constexpr int CodePointToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == cp) return 0x80 + i;
    return -1;
}

std::string Cp1252ToUtf8(std::string_view text);

// Converts UTF-8 to Windows-1252. Characters without a Windows-1252 form, and bytes
// that are not valid UTF-8, become the replacement byte; unmapped counts them.
std::string Utf8ToCp1252(std::string_view text, std::size_t* unmapped = nullptr,
                         char replacement = '?');

// Decodes one UTF-8 sequence at text[pos], advancing pos; returns U+FFFD for a bad sequence.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);

} // namespace ov
