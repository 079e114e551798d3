#include "numbers/NumberSpeller.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <utility>

namespace ov {

namespace {

// A word as written in the tables below: UTF-8 in the source, so that it reads as
// the linguist writes it, and Windows-1252 bytes in the program. Only Latin-1
// letters can occur; anything else, or a word too long, stops the compilation.
class Word {
public:
    template <std::size_t N> consteval Word(const char (&utf8)[N]) {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            auto c = static_cast<unsigned char>(utf8[i]);
            if (c >= 0x80) {
                if ((c != 0xC2 && c != 0xC3) || i + 2 >= N) throw "not a Latin-1 letter";
                auto next = static_cast<unsigned char>(utf8[++i]);
                if ((next & 0xC0) != 0x80) throw "broken UTF-8";
                c = static_cast<unsigned char>(((c & 0x03) << 6) | (next & 0x3F));
                if (c < 0xA0) throw "not a Latin-1 letter";
            }
            if (size_ == kCapacity) throw "word too long";
            bytes_[size_++] = static_cast<char>(c);
        }
    }
    constexpr std::string_view view() const { return {bytes_, size_}; }

private:
    static constexpr std::size_t kCapacity = 24;
    char bytes_[kCapacity]{};
    std::size_t size_ = 0;
};

struct NumberWord {
    int number;
    Word word;
};

// ============================================================================
// Word and scale tables. Scale tables are indexed by the place of a three-digit
// group: 0 units (no word), 1 thousands, 2 millions, and so on.
// ============================================================================

// clang-format off

// ---- English (also Norwegian and Latin) ----

constexpr NumberWord kEnglishWords[] = {
    {0, "zero"},      {1, "one"},        {2, "two"},        {3, "three"},
    {4, "four"},      {5, "five"},       {6, "six"},        {7, "seven"},
    {8, "eight"},     {9, "nine"},       {10, "ten"},       {11, "eleven"},
    {12, "twelve"},   {13, "thirteen"},  {14, "fourteen"},  {15, "fifteen"},
    {16, "sixteen"},  {17, "seventeen"}, {18, "eighteen"},  {19, "nineteen"},
    {20, "twenty"},   {30, "thirty"},    {40, "forty"},     {50, "fifty"},
    {60, "sixty"},    {70, "seventy"},   {80, "eighty"},    {90, "ninety"},
    {100, "hundred"},
};

constexpr Word kEnglishScale[] = {
    "",             // 10^0
    "thousand",     // 10^3
    "million",      // 10^6
    "billion",      // 10^9
    "trillion",     // 10^12
    "quadrillion",  // 10^15
    "quintillion",  // 10^18
    "sextillion",   // 10^21
    "septillion",   // 10^24
    "octillion",    // 10^27
    "nonillion",    // 10^30
};

// Before the lowest group's tens and units when hundreds or more precede them.
constexpr Word kEnglishAnd = "(and) ";

// ---- French ----

constexpr NumberWord kFrenchWords[] = {
    {0, "zéro"},
    {1, "un"},
    {2, "deux"},
    {3, "trois"},
    {4, "quatre"},
    {5, "cinq"},
    {6, "six"},
    {7, "sept"},
    {8, "huit"},
    {9, "neuf"},
    {10, "dix"},
    {11, "onze"},
    {12, "douze"},
    {13, "treize"},
    {14, "quatorze"},
    {15, "quinze"},
    {16, "seize"},
    {17, "dix-sept"},
    {18, "dix-huit"},
    {19, "dix-neuf"},
    {20, "vingt"},
    {21, "vingt et un"},
    {22, "vingt-deux"},
    {23, "vingt-trois"},
    {24, "vingt-quatre"},
    {25, "vingt-cinq"},
    {26, "vingt-six"},
    {27, "vingt-sept"},
    {28, "vingt-huit"},
    {29, "vingt-neuf"},
    {30, "trente"},
    {31, "trente et un"},
    {32, "trente-deux"},
    {33, "trente-trois"},
    {34, "trente-quatre"},
    {35, "trente-cinq"},
    {36, "trente-six"},
    {37, "trente-sept"},
    {38, "trente-huit"},
    {39, "trente-neuf"},
    {40, "quarante"},
    {41, "quarante et un"},
    {42, "quarante-deux"},
    {43, "quarante-trois"},
    {44, "quarante-quatre"},
    {45, "quarante-cinq"},
    {46, "quarante-six"},
    {47, "quarante-sept"},
    {48, "quarante-huit"},
    {49, "quarante-neuf"},
    {50, "cinquante"},
    {51, "cinquante et un"},
    {52, "cinquante-deux"},
    {53, "cinquante-trois"},
    {54, "cinquante-quatre"},
    {55, "cinquante-cinq"},
    {56, "cinquante-six"},
    {57, "cinquante-sept"},
    {58, "cinquante-huit"},
    {59, "cinquante-neuf"},
    {60, "soixante"},
    {61, "soixante et un"},
    {62, "soixante-deux"},
    {63, "soixante-trois"},
    {64, "soixante-quatre"},
    {65, "soixante-cinq"},
    {66, "soixante-six"},
    {67, "soixante-sept"},
    {68, "soixante-huit"},
    {69, "soixante-neuf"},
    {70, "soixante-dix"},
    {71, "soixante et onze"},
    {72, "soixante-douze"},
    {73, "soixante-treize"},
    {74, "soixante-quatorze"},
    {75, "soixante-quinze"},
    {76, "soixante-seize"},
    {77, "soixante-dix-sept"},
    {78, "soixante-dix-huit"},
    {79, "soixante-dix-neuf"},
    {80, "quatre-vingts"},
    {81, "quatre-vingt-un"},
    {82, "quatre-vingt-deux"},
    {83, "quatre-vingt-trois"},
    {84, "quatre-vingt-quatre"},
    {85, "quatre-vingt-cinq"},
    {86, "quatre-vingt-six"},
    {87, "quatre-vingt-sept"},
    {88, "quatre-vingt-huit"},
    {89, "quatre-vingt-neuf"},
    {90, "quatre-vingt-dix"},
    {91, "quatre-vingt-onze"},
    {92, "quatre-vingt-douze"},
    {93, "quatre-vingt-treize"},
    {94, "quatre-vingt-quatorze"},
    {95, "quatre-vingt-quinze"},
    {96, "quatre-vingt-seize"},
    {97, "quatre-vingt-dix-sept"},
    {98, "quatre-vingt-dix-huit"},
    {99, "quatre-vingt-dix-neuf"},
    {100, "cent"},
};

// Long scale; the odd places above 3 are "a thousand" of the place below, written
// as two words and already plural.
constexpr Word kFrenchScale[] = {
    "",                    // 10^0
    "mille",               // 10^3
    "million",             // 10^6
    "milliard",            // 10^9
    "billion",             // 10^12
    "mille billions",      // 10^15
    "trillion",            // 10^18
    "mille trillions",     // 10^21
    "quadrillion",         // 10^24
    "mille quadrillions",  // 10^27
    "quintillion",         // 10^30
    "mille quintillions",  // 10^33
};
constexpr std::size_t kFrenchThousandOfPlaces[] = {5, 7, 9, 11};

// ---- German ----

constexpr NumberWord kGermanWords[] = {
    {0, "null"},      {1, "eins"},      {2, "zwei"},      {3, "drei"},
    {4, "vier"},      {5, "fünf"},      {6, "sechs"},     {7, "sieben"},
    {8, "acht"},      {9, "neun"},      {10, "zehn"},     {11, "elf"},
    {12, "zwölf"},    {13, "dreizehn"}, {14, "vierzehn"}, {15, "fünfzehn"},
    {16, "sechzehn"}, {17, "siebzehn"}, {18, "achtzehn"}, {19, "neunzehn"},
    {20, "zwanzig"},  {30, "dreißig"},  {40, "vierzig"},  {50, "fünfzig"},
    {60, "sechzig"},  {70, "siebzig"},  {80, "achtzig"},  {90, "neunzig"},
    {100, "hundert"},
};

// Long scale; the plural is formed by the rule ("Millionen", "Milliarden").
constexpr Word kGermanScale[] = {
    "",            // 10^0
    "tausend",     // 10^3
    "Million",     // 10^6
    "Milliarde",   // 10^9
    "Billion",     // 10^12
    "Billiarde",   // 10^15
    "Trillion",    // 10^18
    "Trilliarde",  // 10^21
};

constexpr Word kGermanOneBeforeTens = "einund"; // 21: "einundzwanzig"
constexpr Word kGermanAnd = "und";               // 35: "fünfunddreißig"
constexpr Word kGermanOneBeforeScale = "eine";   // "eine Million"

// ---- Spanish ----

constexpr NumberWord kSpanishWords[] = {
    {0, "cero"},          {1, "uno"},           {2, "dos"},           {3, "tres"},
    {4, "cuatro"},        {5, "cinco"},         {6, "seis"},          {7, "siete"},
    {8, "ocho"},          {9, "nueve"},         {10, "diez"},         {11, "once"},
    {12, "doce"},         {13, "trece"},        {14, "catorce"},      {15, "quince"},
    {16, "dieciséis"},    {17, "diecisiete"},   {18, "dieciocho"},    {19, "diecinueve"},
    {20, "veinte"},       {21, "veintiuno"},    {22, "veintidós"},    {23, "veintitrés"},
    {24, "veinticuatro"}, {25, "veinticinco"},  {26, "veintiséis"},   {27, "veintisiete"},
    {28, "veintiocho"},   {29, "veintinueve"},  {30, "treinta"},      {40, "cuarenta"},
    {50, "cincuenta"},    {60, "sesenta"},      {70, "setenta"},      {80, "ochenta"},
    {90, "noventa"},
    {100, "ciento"},      {200, "doscientos"},  {300, "trescientos"}, {400, "cuatrocientos"},
    {500, "quinientos"},  {600, "seiscientos"}, {700, "setecientos"}, {800, "ochocientos"},
    {900, "novecientos"},
};

// Long scale. The singular table serves a group of exactly one.
constexpr Word kSpanishScaleSingular[] = {
    "",               // 10^0
    "mil",            // 10^3
    "un millón",      // 10^6
    "mil millones",   // 10^9
    "un billón",      // 10^12
    "mil billones",   // 10^15
    "un trillón",     // 10^18
    "mil trillones",  // 10^21
};
constexpr Word kSpanishScalePlural[] = {
    "",
    "mil",
    "millones",
    "mil millones",
    "billones",
    "mil billones",
    "trillones",
    "mil trillones",
};
constexpr std::size_t kSpanishThousandOfPlaces[] = {3, 5, 7};

constexpr Word kSpanishHundredAlone = "cien"; // 100 itself, and before "mil"
constexpr Word kSpanishAnd = " y ";           // 31: "treinta y uno"
constexpr Word kSpanishOneBeforeNoun = "un";  // "mil un millones"

// ---- Italian ----

constexpr NumberWord kItalianWords[] = {
    {0, "zero"},      {1, "uno"},          {2, "due"},       {3, "tre"},
    {4, "quattro"},   {5, "cinque"},       {6, "sei"},       {7, "sette"},
    {8, "otto"},      {9, "nove"},         {10, "dieci"},    {11, "undici"},
    {12, "dodici"},   {13, "tredici"},     {14, "quattordici"}, {15, "quindici"},
    {16, "sedici"},   {17, "diciassette"}, {18, "diciotto"}, {19, "diciannove"},
    {20, "venti"},    {30, "trenta"},      {40, "quaranta"}, {50, "cinquanta"},
    {60, "sessanta"}, {70, "settanta"},    {80, "ottanta"},  {90, "novanta"},
    {100, "cento"},
};

// Short table: past the milliards the wrap rule counts thousands of milliards.
constexpr Word kItalianScaleSingular[] = {"", "mille", "milione", "miliardo"};
constexpr Word kItalianScalePlural[]   = {"", "mila",  "milioni", "miliardi"};

constexpr Word kItalianOneBeforeScale = "un"; // "un milione"
constexpr char kItalianStressedE = '\xE8';    // "ventitrè"

// ---- Portuguese ----

// Keyed by the digits without their leading zeros: "05" is 5.
constexpr NumberWord kPortugueseUnitsAndTeens[] = {
    {0, "zero"},       {1, "um"},         {2, "dois"},     {3, "três"},
    {4, "quatro"},     {5, "cinco"},      {6, "seis"},     {7, "sete"},
    {8, "oito"},       {9, "nove"},       {10, "dez"},     {11, "onze"},
    {12, "doze"},      {13, "treze"},     {14, "catorze"}, {15, "quinze"},
    {16, "dezesseis"}, {17, "dezessete"}, {18, "dezoito"}, {19, "dezenove"},
};

// Keyed by the tens digit.
constexpr NumberWord kPortugueseTens[] = {
    {2, "vinte"},    {3, "trinta"},  {4, "quarenta"}, {5, "cinqüenta"},
    {6, "sessenta"}, {7, "setenta"}, {8, "oitenta"},  {9, "noventa"},
};

// Keyed by the hundreds digit; 1 is "cem" or "cento" by the rule.
constexpr NumberWord kPortugueseHundreds[] = {
    {2, "duzentos"},   {3, "trezentos"},  {4, "quatrocentos"}, {5, "quinhentos"},
    {6, "seiscentos"}, {7, "setecentos"}, {8, "oitocentos"},   {9, "novecentos"},
};
constexpr Word kPortugueseHundredAlone = "cem";
constexpr Word kPortugueseHundredAndMore = "cento";

constexpr Word kPortugueseAnd = " e ";
constexpr Word kPortugueseComma = ", ";

// Short (Brazilian) scale by level of three digits: level 1 the thousands, 2 the
// millions... Singular for a group value of at most 1. The scale continues past the
// quadrillions (18 digits) to the sextillions so that every number of the dialog's 24
// digits is spelled.
struct PortugueseScale {
    Word singular;
    Word plural;
};
constexpr PortugueseScale kPortugueseScale[] = {
    {"",           ""},             // 10^0
    {"mil",        "mil"},          // 10^3
    {"milhão",     "milhões"},      // 10^6
    {"bilhão",     "bilhões"},      // 10^9
    {"trilhão",    "trilhões"},     // 10^12
    {"quatrilhão", "quatrilhões"},  // 10^15
    {"quintilhão", "quintilhões"},  // 10^18
    {"sextilhão",  "sextilhões"},   // 10^21
};

// clang-format on

// Every number that has a word of its own in each table, and no more.
static_assert(std::size(kEnglishWords) == 29 && std::size(kFrenchWords) == 101 &&
              std::size(kGermanWords) == 29 && std::size(kSpanishWords) == 46 &&
              std::size(kItalianWords) == 29);

// ============================================================================
// Rules
// ============================================================================

std::string_view WordFor(std::span<const NumberWord> table, int number) {
    for (const NumberWord& entry : table)
        if (entry.number == number) return entry.word.view();
    return {};
}

template <std::size_t N>
constexpr bool Contains(const std::size_t (&places)[N], std::size_t place) {
    return std::find(std::begin(places), std::end(places), place) != std::end(places);
}

// The value of the (up to) three digits that end before position p.
int GroupValue(std::string_view digits, std::ptrdiff_t p) {
    int v = digits[p - 1] - '0';
    if (p > 1) v += 10 * (digits[p - 2] - '0');
    if (p > 2) v += 100 * (digits[p - 3] - '0');
    return v;
}

bool NonZeroBefore(std::string_view digits, std::ptrdiff_t p) {
    return digits.substr(0, static_cast<std::size_t>(p)).find_first_not_of('0') !=
           std::string_view::npos;
}

bool IsVowel(char c) {
    return std::string_view("aeiouAEIOU").find(c) != std::string_view::npos;
}

// Each language of the group loop provides:
//   kWords, kPlaces (entries of the scale table),
//   Group(out, v, andFlag): the words of one group value 1-999, appended to out;
//   Scale(words, v, k, followed): attaches the scale word of place k >= 1; followed
//     tells whether lower groups have put words in the result already;
//   Wrap(result, scaleWanted): what goes in front of the result when the groups
//     outnumber the scale table;
//   ThousandOf(high, low, k) where the language has "thousand of" scale words: the
//     words of two non-zero groups at the places k + 1 ("mil millones") and k.

struct English {
    static constexpr std::span<const NumberWord> kWords = kEnglishWords;
    static constexpr std::size_t kPlaces = std::size(kEnglishScale);
    static constexpr bool kHasAndFlag = true;
    static constexpr bool kHasThousandOf = false;

    static void Group(std::string& out, int v, bool andFlag) {
        const int h = v / 100 % 10, r = v % 100;
        if (h > 0) {
            out += WordFor(kWords, h);
            out += ' ';
            out += WordFor(kWords, 100);
        }
        if (r > 0) {
            if (h > 0) out += ' ';
            if (andFlag) out += kEnglishAnd.view();
            if (r < 20) {
                out += WordFor(kWords, r);
            } else {
                out += WordFor(kWords, r - r % 10);
                if (r % 10 > 0) {
                    out += '-';
                    out += WordFor(kWords, r % 10);
                }
            }
        }
    }

    static void Scale(std::string& words, int, std::size_t k, bool) {
        words += ' ';
        words += kEnglishScale[k].view();
        words += ' ';
    }

    static void Wrap(std::string& result, bool scaleWanted) {
        if (scaleWanted) result.insert(0, std::string(kEnglishScale[kPlaces - 1].view()) + ' ');
    }
};

struct French {
    static constexpr std::span<const NumberWord> kWords = kFrenchWords;
    static constexpr std::size_t kPlaces = std::size(kFrenchScale);
    static constexpr bool kHasAndFlag = false;
    static constexpr bool kHasThousandOf = true;

    static void Group(std::string& out, int v, bool) {
        const int h = v / 100 % 10, r = v % 100;
        if (h > 1) {
            out += WordFor(kWords, h);
            out += ' ';
        }
        if (h > 0) out += WordFor(kWords, 100);
        if (r == 0 && h > 1) out += 's'; // "deux cents"
        if (r > 0) {
            if (h > 0) out += ' ';
            out += WordFor(kWords, r);
        }
    }

    static void Scale(std::string& words, int v, std::size_t k, bool followed) {
        // No "un" before "mille", "mille billions", "mille trillions"...
        if (v == 1 && k % 2 == 1 && k != 3)
            words.clear();
        else
            words += ' ';
        words += kFrenchScale[k].view();
        // The odd places above 4 are plural already.
        if (v > 1 && k > 1 && !(k % 2 == 1 && k > 4)) words += 's';
        if (followed) words += ' ';
    }

    static void Wrap(std::string& result, bool scaleWanted) {
        if (scaleWanted) result.insert(0, std::string(kFrenchScale[kPlaces - 1].view()) + ' ');
    }

    static bool IsThousandOf(std::size_t k) { return Contains(kFrenchThousandOfPlaces, k); }

    // "mille cinq cents billions", "deux mille un billions".
    static std::string ThousandOf(int high, int low, std::size_t k) {
        std::string out;
        if (high != 1) {
            Group(out, high, false);
            out += ' ';
        }
        out += kFrenchScale[1].view();
        out += ' ';
        Group(out, low, false);
        out += ' ';
        out += kFrenchScale[k].view();
        out += 's';
        return out;
    }
};

struct German {
    static constexpr std::span<const NumberWord> kWords = kGermanWords;
    static constexpr std::size_t kPlaces = std::size(kGermanScale);
    static constexpr bool kHasAndFlag = false;
    static constexpr bool kHasThousandOf = false;

    static void Group(std::string& out, int v, bool) {
        const int h = v / 100 % 10, r = v % 100, u = r % 10;
        if (h > 1) out += WordFor(kWords, h);
        if (h > 0) out += WordFor(kWords, 100);
        if (r > 0 && r < 20) out += WordFor(kWords, r);
        if (r >= 20) {
            if (u == 1) {
                out += kGermanOneBeforeTens.view();
            } else if (u > 1) {
                out += WordFor(kWords, u);
                out += kGermanAnd.view();
            }
            out += WordFor(kWords, r - u);
        }
    }

    static void Scale(std::string& words, int v, std::size_t k, bool followed) {
        if (v == 1) {
            words.clear();
            if (k > 1) words = kGermanOneBeforeScale.view();
        }
        if (k > 1) words += ' ';
        // The thousands join the words before and after them: "zweitausenddrei".
        const std::string_view scale = kGermanScale[k].view();
        words += scale;
        if (k > 1 && v > 1) {
            if (scale.back() != 'e') words += 'e';
            words += 'n';
        }
        if (k > 1 && followed) words += ' ';
    }

    static void Wrap(std::string& result, bool scaleWanted) {
        if (scaleWanted) result.insert(0, std::string(kGermanScale[kPlaces - 1].view()) + ' ');
    }
};

struct Spanish {
    static constexpr std::span<const NumberWord> kWords = kSpanishWords;
    static constexpr std::size_t kPlaces = std::size(kSpanishScalePlural);
    static constexpr bool kHasAndFlag = false;
    static constexpr bool kHasThousandOf = true;
    static_assert(std::size(kSpanishScaleSingular) == std::size(kSpanishScalePlural));

    static void Group(std::string& out, int v, bool) {
        const int h = v / 100 % 10, r = v % 100;
        if (h > 0) out += h == 1 && r == 0 ? kSpanishHundredAlone.view() : WordFor(kWords, 100 * h);
        if (r > 0) {
            if (h > 0) out += ' ';
            if (r <= 30) {
                out += WordFor(kWords, r);
            } else {
                out += WordFor(kWords, r - r % 10);
                if (r % 10 > 0) {
                    out += kSpanishAnd.view();
                    out += WordFor(kWords, r % 10);
                }
            }
        }
    }

    static void Scale(std::string& words, int v, std::size_t k, bool followed) {
        if (v == 1) {
            words = kSpanishScaleSingular[k].view();
        } else {
            words += ' ';
            words += kSpanishScalePlural[k].view();
        }
        if (followed) words += ' ';
    }

    static void Wrap(std::string& result, bool scaleWanted) {
        if (scaleWanted)
            result.insert(0, std::string(kSpanishScalePlural[kPlaces - 1].view()) + ' ');
    }

    static bool IsThousandOf(std::size_t k) { return Contains(kSpanishThousandOfPlaces, k); }

    // "mil quinientos millones", "dos mil un millones".
    static std::string ThousandOf(int high, int low, std::size_t k) {
        std::string out;
        if (high != 1) {
            Group(out, high, false);
            out += ' ';
        }
        out += kSpanishScalePlural[1].view();
        out += ' ';
        if (low == 1)
            out += kSpanishOneBeforeNoun.view();
        else
            Group(out, low, false);
        out += ' ';
        out += kSpanishScalePlural[k].view();
        return out;
    }
};

struct Italian {
    static constexpr std::span<const NumberWord> kWords = kItalianWords;
    static constexpr std::size_t kPlaces = std::size(kItalianScaleSingular);
    static constexpr bool kHasAndFlag = false;
    static constexpr bool kHasThousandOf = false;
    static_assert(std::size(kItalianScaleSingular) == std::size(kItalianScalePlural));

    static void Group(std::string& out, int v, bool) {
        const int h = v / 100 % 10, r = v % 100, t = v / 10 % 10, u = r % 10;
        if (h > 1) out += WordFor(kWords, h);
        if (h > 0) out += WordFor(kWords, 100);
        if (r >= 1 && r <= 20) out += WordFor(kWords, r); // "centouno", "centootto"
        if (r > 20) {
            out += WordFor(kWords, 10 * t);
            if (u > 0) {
                const std::string_view unit = WordFor(kWords, u);
                // "ventuno", "trentotto"
                if (IsVowel(unit.front()) && !out.empty() && IsVowel(out.back())) out.pop_back();
                out += unit;
            }
        }
        // "ventitrè", "centotrè"; "tre" and "tredici" stay.
        if (u == 3 && v > 13 && !out.empty() && out.back() == 'e') out.back() = kItalianStressedE;
    }

    static void Scale(std::string& words, int v, std::size_t k, bool) {
        // The millions and milliards stand apart with a blank on each side; the
        // thousands join the words on both sides.
        if (v == 1) {
            if (k == 1) {
                words = kItalianScaleSingular[k].view();
            } else {
                words = kItalianOneBeforeScale.view();
                words += ' ';
                words += kItalianScaleSingular[k].view();
                words += ' ';
            }
        } else if (k == 1) {
            words += kItalianScalePlural[k].view();
        } else {
            words += ' ';
            words += kItalianScalePlural[k].view();
            words += ' ';
        }
    }

    // After the milliards the places start again at the thousands: "mille  miliardi ".
    static void Wrap(std::string& result, bool scaleWanted) {
        if (scaleWanted)
            result.insert(0, ' ' + std::string(kItalianScalePlural[kPlaces - 1].view()) + ' ');
        result.insert(0, 1, ' ');
    }
};

// The and-flag of English: more than two digits, the last two not both "0", and a
// non-zero digit before them.
bool EnglishAndFlag(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n <= 2) return false;
    if (digits[n - 1] == '0' && digits[n - 2] == '0') return false;
    return NonZeroBefore(digits, static_cast<std::ptrdiff_t>(n - 2));
}

// The group loop shared by five languages, with the zero rule and the wrap rule.
template <class Language> std::string SpellGroups(std::string_view digits) {
    const auto n = static_cast<std::ptrdiff_t>(digits.size());
    bool andFlag = false;
    if constexpr (Language::kHasAndFlag) andFlag = EnglishAndFlag(digits);

    std::string result;
    std::size_t k = 0;
    int previous = 0;
    bool spelledAlready = false; // the group was spelled with the one below it
    for (std::ptrdiff_t p = n; p >= 1; p -= 3, ++k) {
        if (k == Language::kPlaces) {
            Language::Wrap(result, previous == 0 && NonZeroBefore(digits, p));
            k = 1;
        }
        const int v = GroupValue(digits, p);
        previous = v;
        if (v == 0 || std::exchange(spelledAlready, false)) continue;

        std::string words;
        if constexpr (Language::kHasThousandOf) {
            // A "thousand of" scale word ("mil millones") above a non-zero group
            // would read "mil millones quinientos millones": both groups are spelled
            // here as one count of the lower scale word instead.
            if (k + 1 < Language::kPlaces && Language::IsThousandOf(k + 1) && p > 3) {
                const int high = GroupValue(digits, p - 3);
                if (high != 0) {
                    words = Language::ThousandOf(high, v, k);
                    if (!result.empty()) words += ' ';
                    result.insert(0, words);
                    spelledAlready = true;
                    continue;
                }
            }
        }
        Language::Group(words, v, andFlag && p == n);
        if (k >= 1) Language::Scale(words, v, k, !result.empty());
        result.insert(0, words);
    }
    if (result.empty() && n > 0) result = WordFor(Language::kWords, 0);
    return result;
}

// ---- Portuguese: fixed digit positions, " e " or ", " between the parts ----

struct PortugueseWords {
    std::string words;
    int connectors = 0; // " e " inserted by the units, tens, hundreds and thousands
};

// Integer value of at most nine digits.
long Value(std::string_view digits) {
    long v = 0;
    for (char c : digits)
        v = v * 10 + (c - '0');
    return v;
}

// The digits of level L (three per level, level 0 the last three), or "" when the
// input is too short to have that level.
std::string_view Level(std::string_view s, std::size_t level) {
    const std::size_t n = s.size();
    if (n < 3 * level + 1) return {};
    const std::size_t end = n - 3 * level;
    const std::size_t begin = end >= 3 ? end - 3 : 0;
    return s.substr(begin, end - begin);
}

PortugueseWords SpellPortuguese(std::string_view s) {
    PortugueseWords out;
    std::string& words = out.words;
    const std::size_t n = s.size();
    if (n == 0) return out;

    // Units, or the teens (and "01" to "09") as one word.
    bool teen = false;
    const char tens = n >= 2 ? s[n - 2] : '0';
    if (n == 1 || (tens != '0' && tens != '1')) {
        if (s[n - 1] != '0' || n == 1) words = WordFor(kPortugueseUnitsAndTeens, s[n - 1] - '0');
    } else if (s.substr(n - 2) != "00") {
        words = WordFor(kPortugueseUnitsAndTeens, static_cast<int>(Value(s.substr(n - 2))));
        teen = true;
    }

    // Tens.
    if (n >= 2 && !teen && tens != '0' && tens != '1') {
        if (!words.empty()) {
            words.insert(0, kPortugueseAnd.view());
            ++out.connectors;
        }
        words.insert(0, WordFor(kPortugueseTens, tens - '0'));
    }

    // Hundreds.
    if (n >= 3 && s[n - 3] != '0') {
        std::string piece(s[n - 3] != '1'            ? WordFor(kPortugueseHundreds, s[n - 3] - '0')
                          : s.substr(n - 3) == "100" ? kPortugueseHundredAlone.view()
                                                     : kPortugueseHundredAndMore.view());
        if (!words.empty()) {
            piece += kPortugueseAnd.view();
            ++out.connectors;
        }
        words.insert(0, piece);
    }

    // Thousands: "mil" alone for one thousand.
    if (const std::string_view group = Level(s, 1); !group.empty() && Value(group) != 0) {
        const long v = Value(group);
        std::string piece(kPortugueseScale[1].singular.view());
        if (!words.empty()) {
            const long w = Value(s.substr(n - 3));
            if (w <= 100 || w % 100 == 0) {
                piece += kPortugueseAnd.view();
                ++out.connectors;
            } else {
                piece += kPortugueseComma.view();
            }
        }
        words.insert(0, piece);
        if (v != 1) words.insert(0, SpellPortuguese(group).words + ' ');
    }

    // Millions and billions: " e " only after a short group and a small or round rest.
    // From the trillions on, always ", ".
    for (std::size_t level = 2; level < std::size(kPortugueseScale); ++level) {
        const std::string_view group = Level(s, level);
        if (group.empty()) break;
        const long v = Value(group);
        if (v == 0) continue;
        const PortugueseScale& scale = kPortugueseScale[level];
        std::string piece(v <= 1 ? scale.singular.view() : scale.plural.view());
        const PortugueseWords g = SpellPortuguese(group);
        if (!words.empty()) {
            bool withAnd = false;
            if (level <= 3) {
                const long w = Value(s.substr(n - 3 * level));
                withAnd = g.connectors < 2 && (w < 100 || (w % 100 == 0 && w <= 1000));
            }
            piece += withAnd ? kPortugueseAnd.view() : kPortugueseComma.view();
        }
        words.insert(0, piece);
        words.insert(0, g.words + ' ');
    }
    return out;
}

std::string SpellPortugueseNumber(std::string_view digits) {
    // Past the sextillions there is no scale word: rather than spell the lower digits
    // alone, which would name a different number, the speller says nothing.
    constexpr std::size_t kReach = 3 * std::size(kPortugueseScale);
    if (digits.size() > kReach &&
        NonZeroBefore(digits, static_cast<std::ptrdiff_t>(digits.size() - kReach)))
        return {};
    return SpellPortuguese(digits).words;
}

} // namespace

bool FitsSpeller(std::string_view digits) {
    std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos || digits.size() - first <= kMaxSpelledDigits;
}

std::string spellNumber(std::string_view digits, LanguageCode language) {
    if (!FitsSpeller(digits)) return {};
    switch (language) {
    case kEnglish:
    case kNorwegian:
    case kLatin:
        return SpellGroups<English>(digits);
    case kFrench:
        return SpellGroups<French>(digits);
    case kGerman:
        return SpellGroups<German>(digits);
    case kSpanish:
        return SpellGroups<Spanish>(digits);
    case kItalian:
        return SpellGroups<Italian>(digits);
    case kPortuguese:
        return SpellPortugueseNumber(digits);
    default:
        return {};
    }
}

} // namespace ov
