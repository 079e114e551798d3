/*
 * Implements Windows-1252 text handling with 256-entry tables built at compile time: accent
 * folding, lowering, both combined, and collation weights taken from a readable order list.
 * Compare, MatchesAt and Find take a byte map, Identity or Folded, so each exact and folded pair
 * of public functions shares one walk. ScanKeywords pulls words out of a text through WordAt,
 * strips elisions and stop words, and hands each word to a sink. ExtractKeywords collects every
 * word this way, while FirstKeywordOffset stops at the first.
 */
#include "engine/Text.h"

#include "engine/Encoding.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ov {

namespace {

// Each accented letter maps to its unaccented base of the same case, so 0xE9 becomes 'e' and 0xC9
// becomes 'E'. Unlisted bytes such as 0xD8 or 0xDF keep their own value.
constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<unsigned char>(i);
    auto range = [&t](int from, int to, unsigned char value) {
        for (int i = from; i <= to; ++i)
            t[i] = value;
    };
    t[0x8A] = 'S';
    t[0x8C] = 'O';
    t[0x9A] = 's';
    t[0x9C] = 'o';
    t[0x9F] = 'Y';
    range(0xC0, 0xC6, 'A');
    t[0xC7] = 'C';
    range(0xC8, 0xCB, 'E');
    range(0xCC, 0xCF, 'I');
    t[0xD1] = 'N';
    range(0xD2, 0xD6, 'O');
    range(0xD9, 0xDC, 'U');
    t[0xDD] = 'Y';
    range(0xE0, 0xE6, 'a');
    t[0xE7] = 'c';
    range(0xE8, 0xEB, 'e');
    range(0xEC, 0xEF, 'i');
    t[0xF1] = 'n';
    range(0xF2, 0xF6, 'o');
    range(0xF9, 0xFC, 'u');
    t[0xFD] = 'y';
    t[0xFF] = 'y';
    return t;
}

// ASCII capitals and the block 0xC0-0xDE go up by 32. The three capitals outside that block (0x8A,
// 0x8C, 0x9F) are paired with their small forms one by one.
constexpr std::array<unsigned char, 256> MakeLowerTable() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<unsigned char>(i);
    for (int i = 'A'; i <= 'Z'; ++i)
        t[i] = static_cast<unsigned char>(i + 32);
    for (int i = 0xC0; i <= 0xDE; ++i)
        t[i] = static_cast<unsigned char>(i + 32);
    t[0x8A] = 0x9A;
    t[0x8C] = 0x9C;
    t[0x9F] = 0xFF;
    return t;
}

constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();
constexpr std::array<unsigned char, 256> kLower = MakeLowerTable();

// Folds first and then lowers: 0xC9 folds to 'E', which lowers to 'e'. As a result FoldChar sends
// É, é, E and e to the same byte.
constexpr std::array<unsigned char, 256> MakeFoldLowerTable() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = kLower[kFold[i]];
    return t;
}
constexpr std::array<unsigned char, 256> kFoldLower = MakeFoldLowerTable();

// Dictionary order, lowest weight first: every Windows-1252 byte once, written as its
// character (escapes for the invisible ones). Each letter comes with its accented forms,
// then its capital and the capital's accented forms; the digits follow every letter.
using namespace std::string_view_literals;

// clang-format off
constexpr std::u8string_view kDictionaryOrder[] = {
    u8"\0§•"sv, // the end of a text; the section sign and the bullet before all else
    u8"\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"
    u8"\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F",
    u8" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
    u8"aáàâäãåæ" u8"AÁÀÂÄÃÅÆ",
    u8"b"        u8"B",
    u8"cç"       u8"CÇ",
    u8"d"        u8"D",
    u8"eéèêë"    u8"EÉÈÊË",
    u8"f"        u8"F",
    u8"g"        u8"G",
    u8"h"        u8"H",
    u8"iíìîï"    u8"IÍÌÎÏ",
    u8"j"        u8"J",
    u8"k"        u8"K",
    u8"l"        u8"L",
    u8"m"        u8"M",
    u8"nñ"       u8"NÑ",
    u8"oóòôöõœø" u8"OÓÒÔÖÕŒØ",
    u8"p"        u8"P",
    u8"q"        u8"Q",
    u8"r"        u8"R",
    u8"sš"       u8"SŠ",
    u8"t"        u8"T",
    u8"uúùûü"    u8"UÚÙÛÜ",
    u8"v"        u8"V",
    u8"w"        u8"W",
    u8"x"        u8"X",
    u8"yýÿ"      u8"YÝŸ",
    u8"zž"       u8"ZŽ",
    u8"0123456789",
    // The remaining symbols; bytes 2 and 1 stand where the bullet and the section sign
    // would.
    u8"\x7F€\u0081‚ƒ„…†‡ˆ‰‹\u008D\u008F\u0090‘’“”\x02–—˜™›\u009D",
    u8"\u00A0¡¢£¤¥¦\x01¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿",
    u8"Ð×Þß",
    u8"ð÷þ",
};
// clang-format on

// One UTF-8 character of a row, advancing i.
constexpr char32_t NextCharacter(std::u8string_view row, std::size_t& i) {
    // Only one-, two- and three-byte sequences are decoded. A lead byte of 0xE0 or more starts
    // three bytes, and any other lead from 0x80 up starts two.
    const unsigned lead = row[i++];
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xE0 ? 2 : 1;
    char32_t cp = lead & (extra == 2 ? 0x0F : 0x1F);
    for (int k = 0; k < extra; ++k)
        cp = (cp << 6) | (row[i++] & 0x3F);
    return cp;
}

// Not a constant expression, so that a table that breaks the rule does not compile.
inline void BadDictionaryOrder(const char*) {}

// Each byte's weight is its position in kDictionaryOrder, row by row, from 0 to 255. The function
// runs in a constant expression, so reaching BadDictionaryOrder stops compilation. That happens
// for a character outside Windows-1252, a duplicate or a missing byte.
constexpr std::array<unsigned char, 256> MakeWeights() {
    std::array<unsigned char, 256> weight{};
    std::array<bool, 256> placed{};
    int next = 0;
    for (std::u8string_view row : kDictionaryOrder) {
        for (std::size_t i = 0; i < row.size();) {
            const int byte = CodePointToCp1252(NextCharacter(row, i));
            if (byte < 0) BadDictionaryOrder("a character outside Windows-1252");
            if (placed[byte]) BadDictionaryOrder("a byte placed twice");
            placed[byte] = true;
            weight[byte] = static_cast<unsigned char>(next++);
        }
    }
    if (next != 256) BadDictionaryOrder("a byte is missing");
    return weight;
}

constexpr std::array<unsigned char, 256> kWeight = MakeWeights();
// These pin a few weights, so an edit that shifts a row of the order list fails at compile time.
static_assert(kWeight[0] == 0 && kWeight[0xA7] == 1 && kWeight[0x95] == 2 && kWeight['a'] == 65 &&
              kWeight[0xC9] == 95 && kWeight['0'] == 181 && kWeight[0xFE] == 255);

inline unsigned char U(char c) {
    return static_cast<unsigned char>(c);
}

// Reads a leading digit run as a 16-bit (wrapping) number.
std::uint16_t ReadNumber(const char*& p) {
    std::uint16_t n = 0;
    while (IsDigitChar(U(*p))) {
        n = static_cast<std::uint16_t>(n * 10 + (*p - '0'));
        ++p;
    }
    return n;
}

// A null text sorts first. When both texts start with a digit, their leading numbers are compared
// by value, so "9 lives" sorts before "10 lives". Equal numbers leave both pointers just past the
// digits. The rest is compared through map, and the result is the weight difference at the first
// mismatch. Byte 0 weighs 0, so "ab" sorts before "abc".
template <typename Map> int Compare(const char* a, const char* b, Map map) {
    if (!a) return b ? -1 : 0;
    if (!b) return 1;
    if (IsDigitChar(U(*a)) && IsDigitChar(U(*b))) {
        std::uint16_t na = ReadNumber(a);
        std::uint16_t nb = ReadNumber(b);
        if (na != nb) return na < nb ? -1 : 1;
    }
    unsigned char ca = map(U(*a));
    unsigned char cb = map(U(*b));
    while (ca != 0 && ca == cb) {
        ++a;
        ++b;
        ca = map(U(*a));
        cb = map(U(*b));
    }
    // With Folded, "Été" and "ete" compare equal. With Identity they differ by weight, and each
    // accented form sorts next to its base letter.
    return int(kWeight[ca]) - int(kWeight[cb]);
}

// Walks phrase and text together from the text's start; white-space runs match each other.
template <typename Map> bool MatchesAt(const char* phrase, const char* text, Map map) {
    const char* p = phrase;
    const char* t = text;
    for (;;) {
        // The walk succeeds once the phrase is used up, so "cat" matches at the start of "cats".
        if (*p == 0) return true;
        if (*t == 0) return false;
        // A space run in the phrase matches a run of any length in the text. A space against a
        // non-space falls through to the byte test and fails.
        if (IsSpaceChar(U(*p)) && IsSpaceChar(U(*t))) {
            while (IsSpaceChar(U(*p)))
                ++p;
            while (IsSpaceChar(U(*t)))
                ++t;
            continue;
        }
        if (map(U(*p)) != map(U(*t))) return false;
        ++p;
        ++t;
    }
}

// Each start is tried in turn, and the first match is returned. An empty phrase is found at 0; a
// null phrase or text is found nowhere. Starts stay below kNotFound, so a found position fits in
// 16 bits and never equals it.
template <typename Map> std::uint16_t Find(const char* phrase, const char* text, Map map) {
    if (!phrase || !text) return kNotFound;
    if (*phrase == 0) return 0;
    for (std::size_t start = 0; text[start] != 0 && start < kNotFound; ++start)
        if (MatchesAt(phrase, text + start, map)) return static_cast<std::uint16_t>(start);
    return kNotFound;
}

// The two byte maps: exact comparisons see bytes as they are, and folded ones see them through
// kFoldLower.
auto Identity = [](unsigned char c) { return c; };
auto Folded = [](unsigned char c) { return kFoldLower[c]; };

// A word shared by several languages, such as "a", is listed once for each language.
struct StopWord {
    LanguageCode language;
    const char* word;
};

// Windows-1252 bytes: \xE0 = à, \xEA = ê, \xE8 = è.
// clang-format off
constexpr StopWord kStopWords[] = {
    {kEnglish, "a"}, {kEnglish, "an"}, {kEnglish, "the"}, {kEnglish, "of"},
    {kEnglish, "for"}, {kEnglish, "with"}, {kEnglish, "this"}, {kEnglish, "these"},
    {kEnglish, "in"}, {kEnglish, "that"}, {kEnglish, "to"}, {kEnglish, "on"},
    {kEnglish, "sth"}, {kEnglish, "one's"}, {kEnglish, "at"}, {kEnglish, "and"},
    {kEnglish, "be"},

    {kFrench, "l"}, {kFrench, "le"}, {kFrench, "la"}, {kFrench, "les"}, {kFrench, "un"},
    {kFrench, "une"}, {kFrench, "\xE0"}, {kFrench, "au"}, {kFrench, "aux"}, {kFrench, "se"},
    {kFrench, "s"}, {kFrench, "en"}, {kFrench, "du"}, {kFrench, "de"}, {kFrench, "des"},
    {kFrench, "avec"}, {kFrench, "pour"}, {kFrench, "ce"}, {kFrench, "ces"}, {kFrench, "cet"},
    {kFrench, "cette"}, {kFrench, "qqn"}, {kFrench, "qqch"}, {kFrench, "sur"},
    {kFrench, "dans"}, {kFrench, "\xEAtre"},

    {kSpanish, "a"}, {kSpanish, "la"}, {kSpanish, "las"}, {kSpanish, "los"}, {kSpanish, "el"},
    {kSpanish, "un"}, {kSpanish, "una"}, {kSpanish, "uno"}, {kSpanish, "no"},
    {kSpanish, "que"}, {kSpanish, "sin"}, {kSpanish, "al"}, {kSpanish, "del"},
    {kSpanish, "en"}, {kSpanish, "de"}, {kSpanish, "con"}, {kSpanish, "por"},
    {kSpanish, "para"}, {kSpanish, "se"}, {kSpanish, "lo"},

    {kGerman, "der"}, {kGerman, "die"}, {kGerman, "das"}, {kGerman, "den"}, {kGerman, "dem"},
    {kGerman, "von"}, {kGerman, "mit"}, {kGerman, "diese"}, {kGerman, "dieses"},
    {kGerman, "dieser"}, {kGerman, "dies"}, {kGerman, "zu"}, {kGerman, "nach"},
    {kGerman, "in"}, {kGerman, "etwas"}, {kGerman, "ein"}, {kGerman, "eine"},
    {kGerman, "eines"}, {kGerman, "etw"}, {kGerman, "einen"}, {kGerman, "einem"},
    {kGerman, "bei"},

    {kItalian, "un"}, {kItalian, "una"}, {kItalian, "l"}, {kItalian, "d"}, {kItalian, "la"},
    {kItalian, "i"}, {kItalian, "del"}, {kItalian, "fra"}, {kItalian, "di"}, {kItalian, "ci"},
    {kItalian, "a"}, {kItalian, "che"}, {kItalian, "non"}, {kItalian, "\xE8"},
    {kItalian, "in"}, {kItalian, "chi"}, {kItalian, "per"}, {kItalian, "se"},
    {kItalian, "al"}, {kItalian, "il"}, {kItalian, "ai"}, {kItalian, "con"}, {kItalian, "da"},
    {kItalian, "qc"},

    {kPortuguese, "o"}, {kPortuguese, "a"}, {kPortuguese, "os"}, {kPortuguese, "as"},
    {kPortuguese, "um"}, {kPortuguese, "uma"}, {kPortuguese, "e"}, {kPortuguese, "de"},
    {kPortuguese, "do"}, {kPortuguese, "da"}, {kPortuguese, "dos"}, {kPortuguese, "das"},
    {kPortuguese, "para"}, {kPortuguese, "com"}, {kPortuguese, "em"}, {kPortuguese, "no"},
    {kPortuguese, "na"}, {kPortuguese, "nos"}, {kPortuguese, "nas"}, {kPortuguese, "este"},
    {kPortuguese, "esta"}, {kPortuguese, "isto"}, {kPortuguese, "estes"},
    {kPortuguese, "estas"}, {kPortuguese, "isso"}, {kPortuguese, "esse"},
    {kPortuguese, "esses"}, {kPortuguese, "essa"}, {kPortuguese, "essas"},
    {kPortuguese, "aquilo"}, {kPortuguese, "aquele"}, {kPortuguese, "aquela"},
    {kPortuguese, "aqueles"}, {kPortuguese, "aquelas"},
};
// clang-format on

struct PartsOfSpeech {
    const char* items[6];
    int count;
};

// Index = language code; rank = 1 + position in the list.
constexpr PartsOfSpeech kPartsOfSpeech[] = {
    {{}, 0},
    {{"v.", "n.", "adj.", "adv."}, 4},
    {{"v.", "n.m.", "n.f.", "adj.", "adv."}, 5},
    {{"v.", "s.m.", "s.f.", "adj.", "adv."}, 5},
    {{"v.", "m.", "f.", "n.", "adj.", "adv."}, 6},
    {{"v.", "s.m.", "s.f.", "agg.", "avv."}, 5},
    {{"v.", "n.", "n.f.", "adj.", "adv."}, 5},
    {{"v.", "n.", "n.f.", "adj.", "adv."}, 5},
    {{"v.", "n.", "n.f.", "adj.", "adv."}, 5},
};

// Apostrophes count as word bytes, so an elided article stays attached, as in "l'eau".
// ScanKeywords strips it afterwards.
bool IsWordChar(unsigned char c) {
    return IsLetterChar(c) || IsDigitChar(c) || c == '-' || IsApostrophe(c);
}

} // namespace

// Backspace, tab, line feed, carriage return, space and 160, the Windows-1252 no-break space.
bool IsSpaceChar(unsigned char c) {
    return c == 8 || c == 9 || c == 10 || c == 13 || c == 32 || c == 160;
}

bool IsDigitChar(unsigned char c) {
    return c >= '0' && c <= '9';
}

// Besides ASCII, this covers five letters in 0x80-0x9F and every byte from 0xC0 up, except the
// multiplication and division signs.
bool IsLetterChar(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    if (c == 0x8A || c == 0x8C || c == 0x9A || c == 0x9C || c == 0x9F) return true;
    return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

bool IsApostrophe(unsigned char c) {
    return c == '\'' || c == 0x92;
}

unsigned char FoldAccent(unsigned char c) {
    return kFold[c];
}
unsigned char ToLowerChar(unsigned char c) {
    return kLower[c];
}
unsigned char FoldChar(unsigned char c) {
    return kFoldLower[c];
}
unsigned char CollationWeight(unsigned char c) {
    return kWeight[c];
}

int CompareExact(const char* a, const char* b) {
    return Compare(a, b, Identity);
}
int CompareFolded(const char* a, const char* b) {
    return Compare(a, b, Folded);
}

bool IsPrefix(const char* prefix, const char* text) {
    if (!prefix || !text) return false;
    return std::strncmp(prefix, text, std::strlen(prefix)) == 0;
}

std::uint16_t FindFolded(const char* phrase, const char* text) {
    return Find(phrase, text, Folded);
}
std::uint16_t FindExact(const char* phrase, const char* text) {
    return Find(phrase, text, Identity);
}

bool BeginsWithFolded(const char* phrase, const char* text) {
    return phrase && text && MatchesAt(phrase, text, Folded);
}
bool BeginsWithExact(const char* phrase, const char* text) {
    return phrase && text && MatchesAt(phrase, text, Identity);
}

// The item is matched against the start of each list item, after skipping commas and non-letters.
// A match counts only if the next list byte is not a letter. For "n." in "n.m., adj." the first
// item fails at 'm' and the second at 'a', so the result is false. A null list or item gives true.
bool IsListItem(const char* item, const char* list) {
    if (!list || !item) return true;
    const char* p = list;
    while (*p && !IsLetterChar(U(*p)))
        ++p;
    while (*p) {
        std::size_t i = 0;
        while (item[i] && p[i] == item[i])
            ++i;
        if (item[i] == 0 && !IsLetterChar(U(p[i]))) return true;
        while (*p && *p != ',')
            ++p;
        if (*p == ',') ++p;
        while (*p && !IsLetterChar(U(*p)))
            ++p;
    }
    return false;
}

// The first mark in the text decides.
int EntryMark(const char* text) {
    if (!text) return 0;
    for (const char* p = text; *p; ++p) {
        if (U(*p) == 0x86) return 3;
        if (*p == '*') return p[1] == '*' ? 2 : 1;
    }
    return 0;
}

// Counts the starts of non-space runs. A parenthesised group counts for nothing, and an unclosed
// '(' ends the count, so "to take (sth) apart" gives 3.
int WordCount(const char* text) {
    if (!text) return 0;
    int count = 0;
    bool afterSpace = true;
    for (const char* p = text; *p; ++p) {
        if (*p == '(') {
            while (*p && *p != ')')
                ++p;
            if (!*p) break;
            afterSpace = false;
            continue;
        }
        bool space = IsSpaceChar(U(*p));
        if (!space && afterSpace) ++count;
        afterSpace = space;
    }
    return count;
}

// A language code outside the table gives 1, and a note that matches no tag gives one past the
// list. Example: with the list "v.", "n.m.", "n.f.", the note "n.f." gives 3, since "n.m." stops
// matching at its third byte.
int PartOfSpeechRank(const char* note, LanguageCode language) {
    if (!note || !*note) return 0;
    if (language < 1 || language > kLastLanguage) return 1;
    const PartsOfSpeech& list = kPartsOfSpeech[language];
    for (int i = 0; i < list.count; ++i)
        if (IsListItem(list.items[i], note)) return i + 1;
    return list.count + 1;
}

// A '(' group is skipped up to its ')' or a '[', and those bytes are counted in skipped. At a '['
// nothing is copied, because '[' is not a word byte, so the caller gets an empty word there. A
// word longer than capacity - 1 bytes is cut short but still passed over whole.
const char* WordAt(const char* text, int& skipped, char* out, std::size_t capacity) {
    const char* p = text;
    for (;;) {
        unsigned char c = U(*p);
        if (c == 0 || c == '[' || c == '-' || IsLetterChar(c) || IsDigitChar(c)) break;
        if (c == '(') {
            while (*p && *p != ')' && *p != '[') {
                ++p;
                ++skipped;
            }
            continue;
        }
        ++p;
        ++skipped;
    }
    if (capacity == 0) return p;
    std::size_t n = 0;
    while (IsWordChar(U(*p))) {
        if (n + 1 < capacity) out[n++] = *p;
        ++p;
    }
    out[n] = 0;
    return p;
}

// The map is built from kStopWords on the first call. The lookup is exact bytes, so "The" is not a
// stop word although "the" is.
bool IsStopWord(const char* word, LanguageCode language) {
    static const std::unordered_multimap<std::string_view, LanguageCode> table = [] {
        std::unordered_multimap<std::string_view, LanguageCode> t;
        for (const StopWord& s : kStopWords)
            t.emplace(s.word, s.language);
        return t;
    }();
    if (!word) return false;
    auto [first, last] = table.equal_range(std::string_view(word));
    for (auto it = first; it != last; ++it)
        if (it->second == language) return true;
    return false;
}

namespace {

// The keyword passes over a text; the sink keeps the keywords and may end the scan.
template <typename Sink> void ScanKeywords(const char* text, LanguageCode language, Sink& sink) {
    if (!text) return;
    // Pass 2 runs only when pass 1 kept nothing, and it accepts stop words and single letters.
    // This way a text such as "to be" still gets keywords.
    for (int pass = 1; pass <= 2 && sink.Empty(); ++pass) {
        const char* p = text;
        std::uint16_t number = 0;
        bool first = true;
        while (*p && *p != '[') {
            char word[100];
            int skipped = 0;
            const char* next = WordAt(p, skipped, word, sizeof word);
            const char* wordStart = p + skipped;
            if (next == wordStart) break; // nothing copyable here: '[' or the end
            p = next;

            // Trailing hyphens go, as in "over-". A word made only of hyphens ends up empty and is
            // rejected below.
            std::size_t len = std::strlen(word);
            while (len > 0 && word[len - 1] == '-')
                word[--len] = 0;
            // A one-letter elision is cut off the word and added to its offset, so "l'eau" at the
            // start of a text is filed as "eau" at offset 2.
            std::size_t elision = 0;
            if (len > 0 && IsApostrophe(U(word[0])))
                elision = 1;
            else if (len > 1 && IsApostrophe(U(word[1])))
                elision = 2;
            const char* rest = word + elision;
            std::size_t restLen = len - elision;

            bool reject = restLen == 0 || rest[0] == '-';
            if (!reject && pass == 1) reject = restLen == 1 || IsStopWord(rest, language);
            if (!reject) {
                std::size_t offset = static_cast<std::size_t>(wordStart - text) + elision;
                if (!sink.Keep(rest, restLen, offset < kNotFound ? offset : kNotFound, number))
                    return;
            }
            // In pass 2, a first kept word followed directly by a period ends the scan.
            if (pass == 2 && sink.Size() == 1 && elision == 0 && *p == '.') return;

            // Words are numbered from 0, and a leading English "to" does not count. In "to run
            // away", "run" is word 0 and "away" is word 1.
            bool infinitiveMarker = first && language == kEnglish && std::strcmp(word, "to") == 0;
            if (!infinitiveMarker) ++number;
            first = false;
        }
    }
}

// Only the first occurrence of each word is kept, cut to 31 bytes. Keep always returns true, so
// the scan goes on past duplicates.
struct KeywordList {
    std::vector<Keyword> kept;
    bool Empty() const { return kept.empty(); }
    std::size_t Size() const { return kept.size(); }
    bool Keep(const char* word, std::size_t len, std::size_t offset, std::uint16_t number) {
        Keyword k{};
        std::size_t n = len < 31 ? len : 31;
        std::memcpy(k.word, word, n);
        k.word[n] = 0;
        for (const Keyword& other : kept)
            if (std::strcmp(other.word, k.word) == 0) return true;
        k.offset = static_cast<std::uint16_t>(offset);
        k.number = number;
        if (kept.size() == kept.capacity()) kept.reserve(kept.size() + 64);
        kept.push_back(k);
        return true;
    }
};

// Keep records the first accepted offset and returns false, which ends the scan. Until then, -1
// keeps Empty true, so pass 2 can run.
struct FirstKeyword {
    int offset = -1;
    bool Empty() const { return offset < 0; }
    std::size_t Size() const { return offset < 0 ? 0 : 1; }
    bool Keep(const char*, std::size_t, std::size_t at, std::uint16_t) {
        offset = static_cast<int>(at);
        return false;
    }
};

} // namespace

std::vector<Keyword> ExtractKeywords(const char* text, LanguageCode language) {
    KeywordList list;
    ScanKeywords(text, language, list);
    return std::move(list.kept);
}

int FirstKeywordOffset(const char* text, LanguageCode language) {
    FirstKeyword first;
    ScanKeywords(text, language, first);
    return first.offset;
}

std::vector<std::string_view> StopWords(LanguageCode language) {
    std::vector<std::string_view> words;
    for (const StopWord& s : kStopWords)
        if (s.language == language) words.emplace_back(s.word);
    return words;
}

} // namespace ov
