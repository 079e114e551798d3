/*
 * Converts UTF-8 text to Windows-1252 bytes, plus two helpers: Latin1ToUtf8 widens single bytes
 * and CollapseSpace squeezes whitespace. ToCp1252Text decodes one code point at a time. It
 * composes combining marks onto the preceding ASCII letter, applies kTranslit replacements, and
 * otherwise asks CodePointToCp1252 for a byte. Any character it cannot express fails the whole
 * text. Counts go to the caller's CleanStats, which accumulate across calls.
 */
#include "tools/TextCleaner.h"

#include "engine/Encoding.h"

namespace ov {

namespace {

struct Translit {
    char32_t from;
    const char* to;
};

// Characters with a faithful Windows-1252 spelling. The empty ones are invisible
// (zero-width spaces and joiners, soft hyphen, byte-order mark) and simply go.
constexpr Translit kTranslit[] = {
    {0x00AD, ""},      {0x0132, "IJ"},   {0x0133, "ij"},   {0x01C4, "D\x8E"}, {0x01C5, "D\x9E"},
    {0x01C6, "d\x9E"}, {0x01C7, "LJ"},   {0x01C8, "Lj"},   {0x01C9, "lj"},    {0x01CA, "NJ"},
    {0x01CB, "Nj"},    {0x01CC, "nj"},   {0x02B9, "'"},    {0x02BA, "\""},    {0x02BB, "\x91"},
    {0x02BC, "\x92"},  {0x02C8, "'"},    {0x02CB, "`"},    {0x02D0, ":"},     {0x02DD, "\""},
    {0x2000, " "},     {0x2001, " "},    {0x2002, " "},    {0x2003, " "},     {0x2004, " "},
    {0x2005, " "},     {0x2006, " "},    {0x2007, " "},    {0x2008, " "},     {0x2009, " "},
    {0x200A, " "},     {0x200B, ""},     {0x200C, ""},     {0x200D, ""},      {0x200E, ""},
    {0x200F, ""},      {0x2010, "-"},    {0x2011, "-"},    {0x2012, "\x96"},  {0x2015, "\x97"},
    {0x2016, "||"},    {0x201B, "\x91"}, {0x201F, "\x93"}, {0x2024, "."},     {0x2025, ".."},
    {0x2027, "\xB7"},  {0x2028, " "},    {0x2029, " "},    {0x202F, " "},     {0x2032, "'"},
    {0x2033, "\""},    {0x2035, "`"},    {0x2043, "-"},    {0x2044, "/"},     {0x204E, "*"},
    {0x205F, " "},     {0x2060, ""},     {0x2212, "-"},    {0x2215, "/"},     {0x2217, "*"},
    {0x2236, ":"},     {0x223C, "~"},    {0xFB00, "ff"},   {0xFB01, "fi"},    {0xFB02, "fl"},
    {0xFB03, "ffi"},   {0xFB04, "ffl"},  {0xFB06, "st"},   {0xFEFF, ""},
};

// nullptr means no listed replacement; an empty string means the character is deleted.
const char* FindTranslit(char32_t cp) {
    for (const Translit& t : kTranslit)
        if (t.from == cp) return t.to;
    return nullptr;
}

// Letter + combining mark → the precomposed Windows-1252 letter.
struct Composition {
    char32_t mark;
    const char* bases;    // UTF-8 is not needed: every base is ASCII
    const char* composed; // Windows-1252 bytes, one per base
};

constexpr Composition kCompositions[] = {
    {0x0300, "AEIOUaeiou", "\xC0\xC8\xCC\xD2\xD9\xE0\xE8\xEC\xF2\xF9"},
    {0x0301, "AEIOUYaeiouy", "\xC1\xC9\xCD\xD3\xDA\xDD\xE1\xE9\xED\xF3\xFA\xFD"},
    {0x0302, "AEIOUaeiou", "\xC2\xCA\xCE\xD4\xDB\xE2\xEA\xEE\xF4\xFB"},
    {0x0303, "ANOano", "\xC3\xD1\xD5\xE3\xF1\xF5"},
    {0x0308, "AEIOUYaeiouy", "\xC4\xCB\xCF\xD6\xDC\x9F\xE4\xEB\xEF\xF6\xFC\xFF"},
    {0x030A, "Aa", "\xC5\xE5"},
    {0x030C, "SZsz", "\x8A\x8E\x9A\x9E"},
    {0x0327, "Cc", "\xC7\xE7"},
};

// Overwrites the last output byte when it is a listed base for this mark. It fails when out is
// empty or that byte is not a base.
bool Compose(std::string& out, char32_t mark) {
    if (out.empty()) return false;
    char base = out.back();
    for (const Composition& c : kCompositions) {
        if (c.mark != mark) continue;
        for (int i = 0; c.bases[i] != 0; ++i) {
            if (c.bases[i] == base) {
                out.back() = c.composed[i];
                return true;
            }
        }
    }
    return false;
}

bool IsBlank(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r';
}

} // namespace

std::optional<std::string> ToCp1252Text(std::string_view utf8, CleanStats& stats) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t transliterated = 0;
    std::size_t pos = 0;
    bool pendingBlank = false;
    while (pos < utf8.size()) {
        std::size_t start = pos;
        char32_t cp = DecodeUtf8(utf8, pos);
        // Malformed bytes decode to the replacement character. Comparing the consumed bytes tells
        // them apart from that character written out in the input, and only malformed input fails.
        if (cp == 0xFFFD && utf8.substr(start, pos - start) != "\xEF\xBF\xBD") {
            ++stats.badUtf8;
            return std::nullopt;
        }
        // Runs of blanks and no-break spaces become one pending blank, emitted only before a
        // following character: "  a  b " gives "a b".
        if (IsBlank(cp) || cp == 0xA0) {
            pendingBlank = !out.empty();
            continue;
        }
        if (cp >= 0x0300 && cp <= 0x036F) {
            if (!Compose(out, cp)) {
                ++stats.dropped;
                return std::nullopt;
            }
            ++transliterated;
            continue;
        }
        const char* replacement = FindTranslit(cp);
        // Control code points skip the lookup. Without a listed replacement they are silently
        // skipped, while other unmappable characters fail the text.
        int byte = (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) ? -1 : CodePointToCp1252(cp);
        if (replacement || byte < 0) {
            if (!replacement) {
                if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) continue; // stray controls
                ++stats.dropped;
                return std::nullopt;
            }
            ++transliterated;
        }
        // An empty replacement deletes the character, and a blank replacement joins the
        // pending-blank handling.
        if (replacement && *replacement == 0) continue;
        if (replacement && *replacement == ' ') {
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank) out += ' ';
        pendingBlank = false;
        if (replacement)
            out += replacement;
        else
            out += static_cast<char>(byte);
    }
    // Transliterations reach stats only on success, so a failed text leaves that count untouched.
    stats.transliterated += transliterated;
    return out;
}

// Each byte is passed to AppendUtf8 as its own code point.
std::string Latin1ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text)
        AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

// Uses the same blank rule as ToCp1252Text: whitespace runs become one blank between words and
// vanish at both ends.
std::string CollapseSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

} // namespace ov
