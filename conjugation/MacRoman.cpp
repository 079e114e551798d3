/*
 * Converts whole texts between the internal Mac OS Roman bytes and Windows-1252, one byte at a
 * time through the compile-time maps. It also chains that step with the UTF-8 conversions of
 * engine/Encoding for text at the program's edges.
 */
#include "conjugation/MacRoman.h"

#include "conjugation/TextBuffer.h"
#include "engine/Encoding.h"

namespace ov {

std::string ToDisplay(std::string_view internal) {
    std::string out(internal);
    for (char& c : out)
        c = static_cast<char>(ToDisplayChar(static_cast<unsigned char>(c)));
    return out;
}

std::string FromDisplay(std::string_view windows) {
    std::string out(windows);
    for (char& c : out)
        c = static_cast<char>(FromDisplayChar(static_cast<unsigned char>(c)));
    return out;
}

void ToDisplay(std::string_view internal, TextBuffer& out) {
    // The buffer variants convert into a temporary string first. Assign then cuts the result at
    // the buffer's capacity and at any zero byte.
    out.Assign(ToDisplay(internal));
}

void FromDisplay(std::string_view windows, TextBuffer& out) {
    out.Assign(FromDisplay(windows));
}

std::string InternalToUtf8(std::string_view internal) {
    return Cp1252ToUtf8(ToDisplay(internal));
}

std::string Utf8ToInternal(std::string_view utf8, std::size_t* unmapped) {
    return FromDisplay(Utf8ToCp1252(utf8, unmapped));
}

} // namespace ov
