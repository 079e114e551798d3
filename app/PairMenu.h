#pragma once
// The language-pair menu of the view: one item per installed pair, its command id and text.

#include "app/Menus.h"
#include "app/OVDoc.h"
#include "engine/Language.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace ov {

class InterfaceStrings;

// 20000 + first + 9 x second; 20000 alone is "Other...".
unsigned pairCommandId(LanguageCode first, LanguageCode second);
// (first, second) of a pair command: n mod 9 and n div 9 of n = id - 20000.
std::pair<LanguageCode, LanguageCode> pairOfCommand(unsigned id);

// "English-French", "French Thesaurus", "German Definitions", with " (+Med)" for a pair
// holding a medical module; names in the interface language.
QString pairMenuText(const InterfaceStrings& strings, const LanguagePair& pair);

// One item per installed pair, in their order, then "Other...".
std::vector<MenuNode> pairMenuDescription(const InterfaceStrings& strings,
                                          const std::vector<LanguagePair>& pairs);

// The installed pair after the current one (found in either order), wrapping to the first;
// nothing when the current pair is not installed.
std::optional<LanguagePair> nextPair(const std::vector<LanguagePair>& pairs, LanguageCode search,
                                     LanguageCode target);

} // namespace ov
