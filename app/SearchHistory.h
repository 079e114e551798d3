#pragma once
// What the user has looked up, newest last, and the drop-down list of the search box that
// shows it newest first. No Qt: texts are the engine's Windows-1252 bytes.

#include "engine/Language.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

struct HistoryEntry {
    LanguageCode searchLanguage = 0;
    LanguageCode targetLanguage = 0;
    std::string text;
    bool powerSearch = false; // made while the PowerSearch tab was selected

    bool operator==(const HistoryEntry&) const = default;
};

// What the view does to its drop-down list after an update, so that it mirrors list().
struct ListChange {
    enum class Kind {
        None,
        Insert,  // insert text at index 0
        Replace, // delete item 0, then insert text at index 0
        // delete item index (an older copy of text), then as Replace
        ReplaceRemoving,
        Select, // select item index, leaving the edit text's selection alone
    };
    Kind kind = Kind::None;
    std::size_t index = 0;
    std::string text;

    bool operator==(const ListChange&) const = default;
};

class SearchHistory {
public:
    // After every lookup caused by a change of the search text.
    ListChange updateHistory(std::string_view text, LanguageCode searchLanguage,
                             LanguageCode targetLanguage, bool powerSearch);
    // Replaces the history with a stored "History" value; returns the newest entry.
    std::optional<HistoryEntry> restoreHistory(std::string_view stored);
    // The "History" value.
    std::string saveHistory() const;

    const std::vector<HistoryEntry>& entries() const { return entries_; }
    // The texts of the drop-down list, newest at index 0.
    const std::vector<std::string>& list() const { return list_; }

private:
    void append(std::string_view text, LanguageCode search, LanguageCode target, bool power);

    std::vector<HistoryEntry> entries_; // oldest first
    std::vector<std::string> list_;     // newest first
    // The newest entry is the word being typed, not one looked up before: typing on
    // replaces it rather than adding another.
    bool newestIsTyped_ = false;
};

} // namespace ov
