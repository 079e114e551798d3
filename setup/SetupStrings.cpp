/*
 * Looks up texts by base id and language in a sorted table, and fills the placeholders in them.
 */
#include "setup/SetupStrings.h"

#include <algorithm>

namespace ov {

int SetupStringId(int baseId, int language) {
    // Language 3 turns base 11012 into 13012; base 10001, or language 7 or 8, returns the id
    // unchanged, which is the English or language-free text.
    if (baseId < 11000 || baseId > 11999 || language < 2 || language > 6) return baseId;
    return baseId + (language - 1) * 1000;
}

std::string SetupStrings::Text(int baseId, int language) const {
    // A binary search, which works only because the table is sorted by id.
    const int id = SetupStringId(baseId, language);
    const auto it =
        std::lower_bound(table_.begin(), table_.end(), id,
                         [](const SetupString& s, int wanted) { return s.id < wanted; });
    return it != table_.end() && it->id == id ? std::string(it->text) : std::string();
}

bool SetupStrings::Contains(int id) const {
    return std::binary_search(
        table_.begin(), table_.end(), SetupString{id, nullptr},
        [](const SetupString& a, const SetupString& b) { return a.id < b.id; });
}

std::string ReplaceAll(std::string text, std::string_view name, std::string_view value) {
    if (name.empty()) return text;
    // The search goes on after the inserted value, so a value that contains the name is not
    // replaced again; an empty name would match everywhere and is returned unchanged.
    for (std::size_t at = 0; (at = text.find(name, at)) != std::string::npos; at += value.size())
        text.replace(at, name.size(), value);
    return text;
}

} // namespace ov
