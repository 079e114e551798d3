/*
 * Maps language pairs to menu command ids and back, and builds the pair menu from the installed
 * pairs. An id packs both codes in base 9 above cmd::kPairFirst, so pairOfCommand undoes
 * pairCommandId only while each code is below 9. The menu lists each pair's localized text in the
 * given order and ends with the "Other" item. nextPair cycles through the same list for the
 * next-module command.
 */
#include "app/PairMenu.h"

#include "app/CommandIds.h"
#include "app/InterfaceStrings.h"
#include "app/StringIds.h"

namespace ov {

unsigned pairCommandId(LanguageCode first, LanguageCode second) {
    // Example: first 2, second 3 gives kPairFirst + 2 + 27 = kPairFirst + 29, and pairOfCommand
    // reads 29 back as 29 % 9 = 2 and 29 / 9 = 3.
    return cmd::kPairFirst + first + 9u * second;
}

std::pair<LanguageCode, LanguageCode> pairOfCommand(unsigned id) {
    const unsigned n = id - cmd::kPairFirst;
    return {static_cast<LanguageCode>(n % 9), static_cast<LanguageCode>(n / 9)};
}

QString pairMenuText(const InterfaceStrings& strings, const LanguagePair& pair) {
    const QString first = strings.localizedLanguageName(pair.first);
    QString text;
    // A pair with no second language is a thesaurus, and one whose languages are the same is a
    // definitions dictionary; either way the "<LANGUAGE>" placeholder takes the first language's
    // name.
    if (pair.second == 0 || pair.second == pair.first) {
        text = strings.loadInterfaceString(pair.second == 0 ? str::kThesaurusName
                                                            : str::kDefinitionsName);
        text.replace(QStringLiteral("<LANGUAGE>"), first);
    } else {
        text = first + u'-' + strings.localizedLanguageName(pair.second);
    }
    // Bit 0 of kinds marks a pair with a medical module.
    if (pair.kinds & 1u) text += u' ' + strings.loadInterfaceString(str::kMedicalMark);
    return text;
}

std::vector<MenuNode> pairMenuDescription(const InterfaceStrings& strings,
                                          const std::vector<LanguagePair>& pairs) {
    std::vector<MenuNode> menu;
    for (const LanguagePair& p : pairs) {
        MenuNode node;
        node.command = pairCommandId(p.first, p.second);
        node.text = pairMenuText(strings, p);
        menu.push_back(std::move(node));
    }
    MenuNode other;
    // The "Other" item carries the bare base id, the id that pairOfCommand decodes as (0, 0).
    other.command = cmd::kPairFirst;
    other.label = str::kOtherPairs;
    menu.push_back(std::move(other));
    return menu;
}

std::optional<LanguagePair> nextPair(const std::vector<LanguagePair>& pairs, LanguageCode search,
                                     LanguageCode target) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const LanguagePair& p = pairs[i];
        // The pair matches in either order, so a reversed direction still finds its entry; the
        // modulo wraps from the last pair to the first.
        if ((p.first == search && p.second == target) || (p.first == target && p.second == search))
            return pairs[(i + 1) % pairs.size()];
    }
    return std::nullopt;
}

} // namespace ov
