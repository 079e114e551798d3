#pragma once
// The string tables of the installer and the uninstaller, each their own. A text is chosen
// by its base id and a language: ids 11000-11999 are English, + 1000 French, + 2000
// Spanish, + 3000 German, + 4000 Italian, + 5000 Portuguese; other languages read English.
// Ids outside that range are the same in every language.

#include <span>
#include <string>
#include <string_view>

namespace ov {

// Language codes 1 to 8: English, French, Spanish, German, Italian, Portuguese, Norwegian
// and Latin (the last two have English texts).
inline constexpr int kSetupLanguageCount = 8;
inline constexpr int kSetupEnglish = 1;

struct SetupString {
    int id;
    const char* text; // UTF-8
};

// The id of a base id's text in a language.
int SetupStringId(int baseId, int language);

class SetupStrings {
public:
    // The table must be sorted by id.
    constexpr explicit SetupStrings(std::span<const SetupString> table) : table_(table) {}

    // Empty when the table has no such text.
    std::string Text(int baseId, int language = kSetupEnglish) const;
    bool Contains(int id) const;
    std::span<const SetupString> Table() const { return table_; }

private:
    std::span<const SetupString> table_;
};

// Every "<NAME>" in text replaced by value.
std::string ReplaceAll(std::string text, std::string_view name, std::string_view value);

template <std::size_t N> constexpr bool SortedById(const SetupString (&table)[N]) {
    for (std::size_t i = 1; i < N; ++i)
        if (table[i - 1].id >= table[i].id) return false;
    return true;
}

} // namespace ov
