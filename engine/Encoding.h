#pragma once
// Windows-1252 inside, UTF-8 at the program's edges.

#include <cstddef>
#include <string>
#include <string_view>

namespace ov {

// Unicode code point of a Windows-1252 byte. The five bytes the code page leaves
// undefined map to the C1 controls of the same value, so every byte round-trips.
char32_t Cp1252ToCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int CodePointToCp1252(char32_t cp);

std::string Cp1252ToUtf8(std::string_view text);

// Converts UTF-8 to Windows-1252. Characters without a Windows-1252 form, and bytes
// that are not valid UTF-8, become the replacement byte; unmapped counts them.
std::string Utf8ToCp1252(std::string_view text, std::size_t* unmapped = nullptr,
                         char replacement = '?');

// Decodes one UTF-8 sequence at text[pos], advancing pos; returns U+FFFD for a bad sequence.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);

} // namespace ov
