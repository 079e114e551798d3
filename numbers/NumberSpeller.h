#pragma once
// Numbers in words in the dictionary's six languages.

#include "engine/Language.h"

#include <string>
#include <string_view>

namespace ov {

// The words of a string of decimal digits, as Windows-1252 text. The digits may be
// empty or carry leading zeros; anything but "0"-"9" must be removed by the caller.
// English rules serve Norwegian and Latin too; any other language gives "".
// Some results end with a blank or hold two blanks in a row ("one thousand ",
// "un milione ", "mille  miliardi "): they are part of the output.
// A number longer than kMaxSpelledDigits significant digits gives "" at once.
std::string spellNumber(std::string_view digits, LanguageCode language);

// The most significant digits spelled: past the scale words the speller repeats the
// largest one ("... nonillion nonillion"), which stops reading as a number long before
// a hundred digits, and a million digits would take a minute to spell.
constexpr std::size_t kMaxSpelledDigits = 100;

// Whether spellNumber names the digits: at most kMaxSpelledDigits of them after the
// leading zeros.
bool FitsSpeller(std::string_view digits);

} // namespace ov
