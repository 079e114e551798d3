/*
 * Checks spellNumber, which turns a string of decimal digits into words in one of the language
 * codes 1 to 8 and returns Windows-1252 text. Its output is compared, after Cp1252ToUtf8, with
 * UTF-8 expectations. The tests start with rules shared by all languages: zeros, empty input,
 * language codes out of range, leading zeros, and Norwegian and Latin reusing English. They then
 * cover each language's own forms, its scale words and its output past the largest scale word.
 * Expected strings keep every trailing or doubled blank the speller writes, so they pin the exact
 * bytes, not just readable words.
 */
#include "numbers/NumberSpeller.h"

#include "engine/Encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace ov {
namespace {

// Expected words are written in UTF-8; the speller's Windows-1252 output is converted
// before comparing. Trailing and doubled blanks are part of the expected text.
struct Case {
    // Decimal digits only, and leading zeros are allowed.
    const char* digits;
    LanguageCode language;
    const char* words;
};

// Only the speller's output is converted, so the expected strings stay readable UTF-8. Each
// failure names the digits and the language.
void ExpectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(Cp1252ToUtf8(spellNumber(c.digits, c.language)), c.words)
            << "digits \"" << c.digits << "\", language " << c.language;
}

// Builds 10 to the power zeros as a digit string; Ones(3) is "1000".
std::string Ones(int zeros) {
    return "1" + std::string(static_cast<std::size_t>(zeros), '0');
}

// ---- Group loop, zero rule; English, French, German ----

TEST(NumberSpeller, ZerosGiveTheWordForZero) {
    // clang-format off
    ExpectAll({
        {"0", kEnglish, "zero"},   {"00", kEnglish, "zero"},   {"0000", kEnglish, "zero"},
        {"0", kFrench, "zéro"},    {"00", kFrench, "zéro"},    {"0000", kFrench, "zéro"},
        {"0", kGerman, "null"},    {"00", kGerman, "null"},    {"0000", kGerman, "null"},
        {"0", kSpanish, "cero"},   {"000", kSpanish, "cero"},
        {"0", kItalian, "zero"},   {"000", kItalian, "zero"},
    });
    // clang-format on
}

// Empty input gives empty text for the codes 0 to 9, including those outside the supported range.
TEST(NumberSpeller, EmptyInputGivesEmptyTextInEveryLanguage) {
    for (LanguageCode language = 0; language <= 9; ++language)
        EXPECT_EQ(spellNumber("", language), "") << language;
}

// Even "0" gives nothing here, so the zero rule applies only to supported languages.
TEST(NumberSpeller, LanguagesOutsideOneToEightGiveEmptyText) {
    for (LanguageCode language : {0, 9, 10, 255, 65535}) {
        EXPECT_EQ(spellNumber("21", language), "") << language;
        EXPECT_EQ(spellNumber("0", language), "") << language;
    }
}

TEST(NumberSpeller, NorwegianAndLatinUseTheEnglishRules) {
    ExpectAll({
        {"21", kNorwegian, "twenty-one"},
        {"21", kLatin, "twenty-one"},
        {"1005", kNorwegian, "one thousand (and) five"},
        {"0", kLatin, "zero"},
    });
}

// Leading zeros change nothing, including the trailing blank after a scale word, as "0001000"
// shows.
TEST(NumberSpeller, LeadingZerosAreIgnored) {
    ExpectAll({
        {"007", kEnglish, "seven"},
        {"0001000", kEnglish, "one thousand "},
        {"000021", kGerman, "einundzwanzig"},
        {"0001000000", kFrench, "un million"},
    });
}

// "(and)" is written before the last two digits when they are non-zero and some non-zero digit
// comes before them. So 105 and 1005 get it, while 1100 and 101000000 do not. A scale word with
// nothing after it keeps a trailing blank.
TEST(NumberSpeller, English) {
    ExpectAll({
        {"1", kEnglish, "one"},
        {"13", kEnglish, "thirteen"},
        {"21", kEnglish, "twenty-one"},
        {"40", kEnglish, "forty"},
        {"100", kEnglish, "one hundred"},
        {"105", kEnglish, "one hundred (and) five"},
        {"120", kEnglish, "one hundred (and) twenty"},
        {"999", kEnglish, "nine hundred (and) ninety-nine"},
        {"1000", kEnglish, "one thousand "},
        {"1005", kEnglish, "one thousand (and) five"},
        {"1100", kEnglish, "one thousand one hundred"},
        {"2345", kEnglish, "two thousand three hundred (and) forty-five"},
        {"101000000", kEnglish, "one hundred one million "},
        {"1000001", kEnglish, "one million (and) one"},
        {"005", kEnglish, "five"}, // no non-zero digit before the last two: no and-flag
    });
}

TEST(NumberSpeller, EnglishScaleWords) {
    ExpectAll({
        {"1000000", kEnglish, "one million "},
        {"1000000000", kEnglish, "one billion "},
        {"1000000000000", kEnglish, "one trillion "},
        {"1000000000000000", kEnglish, "one quadrillion "},
        {"1000000000000000000", kEnglish, "one quintillion "},
        {"1000000000000000000000", kEnglish, "one sextillion "},
    });
    // rfind with position 0 is a starts-with check. The largest 24-digit number opens with its
    // sextillion group, and that group has no "(and)".
    EXPECT_EQ(spellNumber("999999999999999999999999", kEnglish)
                  .rfind("nine hundred ninety-nine sextillion ", 0),
              0u);
}

// Groups above 10^30 are read as a count of nonillions: 10^33 is a thousand of them and 10^36 a
// million.
TEST(NumberSpeller, WrapRuleReadsHigherGroupsAsMultiplesOfTheLastScaleWord) {
    ExpectAll({
        {Ones(30).c_str(), kEnglish, "one nonillion "},
        {Ones(33).c_str(), kEnglish, "one thousand nonillion "},
        {("1001" + std::string(30, '0')).c_str(), kEnglish, "one thousand one nonillion "},
        {Ones(36).c_str(), kEnglish, "one million nonillion "},
    });
}

// The French rules shown: "et un" for 21 and 61. "quatre-vingts" and "cents" take their s only
// when nothing follows. "mille" never takes "un" or an s. The scale words take an s in the plural.
// 10^15 is "mille billions", between "un billion" and "un trillion".
TEST(NumberSpeller, French) {
    ExpectAll({
        {"1", kFrench, "un"},
        {"17", kFrench, "dix-sept"},
        {"21", kFrench, "vingt et un"},
        {"22", kFrench, "vingt-deux"},
        {"61", kFrench, "soixante et un"},
        {"70", kFrench, "soixante-dix"},
        {"71", kFrench, "soixante et onze"},
        {"77", kFrench, "soixante-dix-sept"},
        {"80", kFrench, "quatre-vingts"},
        {"81", kFrench, "quatre-vingt-un"},
        {"90", kFrench, "quatre-vingt-dix"},
        {"94", kFrench, "quatre-vingt-quatorze"},
        {"100", kFrench, "cent"},
        {"101", kFrench, "cent un"},
        {"200", kFrench, "deux cents"},
        {"280", kFrench, "deux cent quatre-vingts"},
        {"1000", kFrench, "mille"},
        {"2000", kFrench, "deux mille"},
        {"21000", kFrench, "vingt et un mille"},
        {"80000", kFrench, "quatre-vingts mille"},
        {"200000", kFrench, "deux cents mille"},
        {"1000000", kFrench, "un million"},
        {"1000001", kFrench, "un million un"},
        {"2000000", kFrench, "deux millions"},
        {"1000000000", kFrench, "un milliard"},
        {"2000000000", kFrench, "deux milliards"},
        {"1000000000000", kFrench, "un billion"},
        {"2000000000000", kFrench, "deux billions"},
        {"1000000000000000", kFrench, "mille billions"},
        {"2000000000000000", kFrench, "deux mille billions"},
        {"1000000000000000000", kFrench, "un trillion"},
        {"1000000000000000000000", kFrench, "mille trillions"},
        {"3000000000000000000000", kFrench, "trois mille trillions"},
    });
}

// The 101 French words composed from units and tens ("et un", "soixante-dix",
// "quatre-vingts"), against the table.
TEST(NumberSpeller, FrenchWordsFollowTheirComposition) {
    // Index n gives the word for n, from 0 to 19.
    const char* const units[] = {"zéro",   "un",    "deux",     "trois",    "quatre",
                                 "cinq",   "six",   "sept",     "huit",     "neuf",
                                 "dix",    "onze",  "douze",    "treize",   "quatorze",
                                 "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
    // Indexed by n / 10; entries 0 and 1 are unused because numbers below 20 take their word from
    // units.
    const char* const tens[] = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};
    // Builds each word from the tables. For example, 77 is "soixante-" plus units[17], "dix-sept".
    // 81 is "quatre-vingt-" plus "un", with no "et", and 100 is "cent".
    for (int n = 0; n <= 100; ++n) {
        std::string expected;
        if (n < 20) {
            expected = units[n];
        } else if (n < 70) {
            expected = tens[n / 10];
            if (n % 10 == 1)
                expected += " et un";
            else if (n % 10 > 1)
                expected += std::string("-") + units[n % 10];
        } else if (n < 80) {
            expected = n == 71 ? "soixante et onze" : std::string("soixante-") + units[n - 60];
        } else if (n == 80) {
            expected = "quatre-vingts";
        } else if (n < 100) {
            expected = std::string("quatre-vingt-") + units[n - 80];
        } else {
            expected = "cent";
        }
        EXPECT_EQ(Cp1252ToUtf8(spellNumber(std::to_string(n), kFrench)), expected) << n;
    }
}

// German joins everything below a million into one word. "eins" stands alone or at the end, and
// "eine Million" takes a blank and a capital. Plurals change the scale word (Millionen,
// Milliarden), and 101000000 keeps "hunderteins" before "Millionen".
TEST(NumberSpeller, German) {
    ExpectAll({
        {"1", kGerman, "eins"},
        {"21", kGerman, "einundzwanzig"},
        {"35", kGerman, "fünfunddreißig"},
        {"100", kGerman, "hundert"},
        {"101", kGerman, "hunderteins"},
        {"112", kGerman, "hundertzwölf"},
        {"200", kGerman, "zweihundert"},
        {"1000", kGerman, "tausend"},
        {"1001", kGerman, "tausendeins"},
        {"2345", kGerman, "zweitausenddreihundertfünfundvierzig"},
        {"21000", kGerman, "einundzwanzigtausend"},
        {"1000000", kGerman, "eine Million"},
        {"1000001", kGerman, "eine Million eins"},
        {"2000000", kGerman, "zwei Millionen"},
        {"2000000000", kGerman, "zwei Milliarden"},
        {"1000000000", kGerman, "eine Milliarde"},
        {"3000000000000000", kGerman, "drei Billiarden"},
        {"101000000", kGerman, "hunderteins Millionen"},
        {"2000000000000000000000", kGerman, "zwei Trilliarden"},
    });
}

// German 16 is "sechzehn": the "s" of "sechs" drops before "zehn".
TEST(NumberSpeller, GermanSixteenIsSechzehn) {
    // The shortened "sech" appears only before "zehn", also inside larger numbers; 6, 60 and 66
    // keep their usual forms.
    ExpectAll({
        {"16", kGerman, "sechzehn"},
        {"116", kGerman, "hundertsechzehn"},
        {"16000", kGerman, "sechzehntausend"},
        {"16000000", kGerman, "sechzehn Millionen"},
        {"6", kGerman, "sechs"},
        {"60", kGerman, "sechzig"},
        {"66", kGerman, "sechsundsechzig"},
    });
}

// ---- Spanish, Italian, Portuguese ----

TEST(NumberSpeller, Spanish) {
    // The Spanish rules shown: "cien" alone but "ciento" before more digits. 21 to 29 are one word
    // starting "veinti". From 31 on, "y" joins tens and units. Singular "un millón" becomes plural
    // "millones". 10^9 is "mil millones", and "veintiuno" stays unshortened before "mil".
    ExpectAll({
        {"0", kSpanish, "cero"},
        {"16", kSpanish, "dieciséis"},
        {"21", kSpanish, "veintiuno"},
        {"23", kSpanish, "veintitrés"},
        {"30", kSpanish, "treinta"},
        {"31", kSpanish, "treinta y uno"},
        {"100", kSpanish, "cien"},
        {"101", kSpanish, "ciento uno"},
        {"500", kSpanish, "quinientos"},
        {"1000", kSpanish, "mil"},
        {"1001", kSpanish, "mil uno"},
        {"21000", kSpanish, "veintiuno mil"},
        {"100000", kSpanish, "cien mil"},
        {"1000000", kSpanish, "un millón"},
        {"2000000", kSpanish, "dos millones"},
        {"2500000", kSpanish, "dos millones quinientos mil"},
        {"1000000000", kSpanish, "mil millones"},
        {"3000000000", kSpanish, "tres mil millones"},
        {"1000000000000", kSpanish, "un billón"},
        {"2000000000000", kSpanish, "dos billones"},
        {"1000000000000000", kSpanish, "mil billones"},
        {"1000000000000000000", kSpanish, "un trillón"},
        {"1000000000000000000000", kSpanish, "mil trillones"},
    });
}

// A "thousand of" scale word ("mil millones") in front of a non-zero group below it
// reads as one count: "mil quinientos millones", not "mil millones quinientos millones".
TEST(NumberSpeller, SpanishThousandsOfMillionsReadAsOneCount) {
    // 1500000000 splits into groups 1, 500, 000 and 000. The thousands-of-millions group 1 and the
    // millions group 500 merge into "mil quinientos" before a single "millones".
    ExpectAll({
        {"1500000000", kSpanish, "mil quinientos millones"},
        {"2500000000", kSpanish, "dos mil quinientos millones"},
        {"1001000000", kSpanish, "mil un millones"},
        {"2002000000", kSpanish, "dos mil dos millones"},
        {"1500000001", kSpanish, "mil quinientos millones uno"},
        {"1500000000000000", kSpanish, "mil quinientos billones"},
        {"1500000000000000000000", kSpanish, "mil quinientos trillones"},
        {"1234567890123", kSpanish,
         "un billón doscientos treinta y cuatro mil quinientos sesenta y siete millones "
         "ochocientos noventa mil ciento veintitrés"},
        // One of the two groups zero: unchanged.
        {"1000000001", kSpanish, "mil millones uno"},
        {"1000500000", kSpanish, "mil millones quinientos mil"},
        {"2000000000", kSpanish, "dos mil millones"},
        {"500000000", kSpanish, "quinientos millones"},
    });
}

// Italian drops the tens' final vowel before "uno" and "otto" (ventuno, ventotto) but keeps it in
// "centoottanta". A final "tre" takes an accent, "mille" becomes "mila" after a count, and
// "milione" and "miliardo" keep a trailing blank.
TEST(NumberSpeller, Italian) {
    ExpectAll({
        {"0", kItalian, "zero"},
        {"3", kItalian, "tre"},
        {"13", kItalian, "tredici"},
        {"21", kItalian, "ventuno"},
        {"23", kItalian, "ventitrè"},
        {"28", kItalian, "ventotto"},
        {"42", kItalian, "quarantadue"},
        {"103", kItalian, "centotrè"},
        {"108", kItalian, "centootto"},
        {"113", kItalian, "centotredici"},
        {"121", kItalian, "centoventuno"},
        {"180", kItalian, "centoottanta"},
        {"1000", kItalian, "mille"},
        {"1001", kItalian, "milleuno"},
        {"2000", kItalian, "duemila"},
        {"2500", kItalian, "duemilacinquecento"},
        {"21000", kItalian, "ventunomila"},
        {"1000000", kItalian, "un milione "},
        {"2500000", kItalian, "due milioni cinquecentomila"},
        {"1000000000", kItalian, "un miliardo "},
        {"3000000000", kItalian, "tre miliardi "},
    });
}

// Past 12 digits the higher part is spelled on its own and followed by " miliardi ", which
// produces the doubled and tripled blanks written here. 10^15, for instance, gives three blanks.
TEST(NumberSpeller, ItalianBeyondTwelveDigitsWraps) {
    ExpectAll({
        {"1000000000000", kItalian, "mille  miliardi "},
        {"1001000000000", kItalian, "mille un miliardo "},
        {"2000000000000", kItalian, "duemila  miliardi "},
        {"1000000000000000", kItalian, "un milione   miliardi "},
        {"1000000000000000000000", kItalian, "mille  miliardi   miliardi "},
    });
}

// The Italian wrap past 12 digits always adds its blank, so from 13 digits on even
// leading zeros reach it, and an input of zeros only is no longer empty for the zero rule.
TEST(NumberSpeller, ItalianWrapBlankComesWithLeadingZerosToo) {
    // Thirteen zeros give a single blank instead of "zero", while twelve zeros still give "zero".
    ExpectAll({
        {"0000000000005", kItalian, " cinque"},
        {"0000000000000", kItalian, " "},
        {"000000000000000000000000", kItalian, "  "},
        {"000000000005", kItalian, "cinque"},
        {"000000000000", kItalian, "zero"},
    });
}

// Portuguese joins hundreds, tens and units with "e" and says "cem" alone but "cento" before more
// digits. After "mil" it uses "e" when the rest is a round hundred or below 100 (1100, 2001) and a
// comma otherwise (1101). "0" gives "zero", but "00" and "000000" give empty text.
TEST(NumberSpeller, Portuguese) {
    ExpectAll({
        {"0", kPortuguese, "zero"},
        {"00", kPortuguese, ""},
        {"000000", kPortuguese, ""},
        {"21", kPortuguese, "vinte e um"},
        {"100", kPortuguese, "cem"},
        {"101", kPortuguese, "cento e um"},
        {"150", kPortuguese, "cento e cinqüenta"},
        {"1000", kPortuguese, "mil"},
        {"1100", kPortuguese, "mil e cem"},
        {"1101", kPortuguese, "mil, cento e um"},
        {"1250", kPortuguese, "mil, duzentos e cinqüenta"},
        {"2001", kPortuguese, "dois mil e um"},
        {"0005", kPortuguese, "cinco"},
        {"15", kPortuguese, "quinze"},
        {"16", kPortuguese, "dezesseis"},
    });
}

// The joiner after a scale word depends on the groups around it: 1000005 and 1001000 take "e",
// 1001001 takes a comma, and 120000005 takes "e" but 125000005 a comma.
TEST(NumberSpeller, PortugueseMillionsAndAbove) {
    ExpectAll({
        {"1000005", kPortuguese, "um milhão e cinco"},
        {"1000200", kPortuguese, "um milhão e duzentos"},
        {"1001000", kPortuguese, "um milhão e mil"},
        {"1001001", kPortuguese, "um milhão, mil e um"},
        {"1000150", kPortuguese, "um milhão, cento e cinqüenta"},
        {"2000000", kPortuguese, "dois milhões"},
        {"120000005", kPortuguese, "cento e vinte milhões e cinco"},
        {"125000005", kPortuguese, "cento e vinte e cinco milhões, cinco"},
        {"2500000000", kPortuguese, "dois bilhões, quinhentos milhões"},
        {"1000000000005", kPortuguese, "um trilhão, cinco"},
        {"2000000000000000", kPortuguese, "dois quatrilhões"},
        {"999000000000000001", kPortuguese, "novecentos e noventa e nove quatrilhões, um"},
    });
}

// The Portuguese scale continues past 10^18 so that every 24-digit number is spelled:
// stopping at the quadrillions would drop the higher digits and name a smaller number.
// Beyond the sextillions the speller says nothing.
TEST(NumberSpeller, PortugueseBeyondEighteenDigits) {
    // A 25-digit number gives empty text. Leading zeros do not count toward that limit, so 28
    // digits ending in 7 still give "sete".
    ExpectAll({
        {"1000000000000000000", kPortuguese, "um quintilhão"},
        {"2000000000000000005", kPortuguese, "dois quintilhões, cinco"},
        {"1000000000000000000000", kPortuguese, "um sextilhão"},
        {"1500000000000000000000", kPortuguese, "um sextilhão, quinhentos quintilhões"},
        {"999999999999999999999999", kPortuguese,
         "novecentos e noventa e nove sextilhões, novecentos e noventa e nove quintilhões, "
         "novecentos e noventa e nove quatrilhões, novecentos e noventa e nove trilhões, "
         "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, "
         "novecentos e noventa e nove mil, novecentos e noventa e nove"},
        {"1000000000000000000000000", kPortuguese, ""},
        {"0000000000000000000000000007", kPortuguese, "sete"},
    });
}

// Compares the raw bytes without Cp1252ToUtf8, so these checks pin the output encoding itself, not
// just the words.
TEST(NumberSpeller, OutputIsWindows1252) {
    EXPECT_EQ(spellNumber("0", kFrench), "z\xE9ro");
    EXPECT_EQ(spellNumber("12", kGerman), "zw\xF6lf");
    EXPECT_EQ(spellNumber("30", kGerman), "drei\xDFig");
    EXPECT_EQ(spellNumber("1000000", kSpanish), "un mill\xF3n");
    EXPECT_EQ(spellNumber("23", kItalian), "ventitr\xE8");
    EXPECT_EQ(spellNumber("50", kPortuguese), "cinq\374enta");         // ü 0xFC
    EXPECT_EQ(spellNumber("2000000", kPortuguese), "dois milh\365es"); // õ 0xF5
}

} // namespace
} // namespace ov
