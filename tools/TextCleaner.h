#pragma once
// Turns pieces of source text (UTF-8) into Windows-1252 texts that a source line can carry.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ov {

struct CleanStats {
    std::size_t transliterated = 0; // characters replaced by a faithful Windows-1252 form
    std::size_t dropped = 0;        // pieces dropped for a character without one
    std::size_t badUtf8 = 0;        // pieces dropped for bytes that are not UTF-8
};

// One piece of text (a headword, a translation, a pronunciation, a gloss) in Windows-1252.
// Typographic characters the code page lacks (dashes, primes, ligatures, spaces of other
// widths) are transliterated and combining accents are composed with their letter; a piece
// holding any other character outside the code page (IPA, Greek, Cyrillic...) has no
// faithful form: the answer is empty and the caller drops the piece. White-space runs
// become one blank; the piece is trimmed.
std::optional<std::string> ToCp1252Text(std::string_view utf8, CleanStats& stats);

// ISO 8859-1 bytes as UTF-8.
std::string Latin1ToUtf8(std::string_view text);

// White-space runs (blank, tab, line breaks) as one blank, without blanks at either end.
std::string CollapseSpace(std::string_view text);

} // namespace ov
