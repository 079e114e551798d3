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
std::string spellNumber(std::string_view digits, LanguageCode language);

} // namespace ov
