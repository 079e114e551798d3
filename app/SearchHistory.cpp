#include "app/SearchHistory.h"

#include <algorithm>
#include <charconv>

namespace ov {

// Stored format: per entry "flag:search:target:text:", oldest first. Older versions wrote
// texts unescaped, so a ":" inside a text split it. An entry whose text holds ":" or "%" is
// now written with the flag "0%" or "1%" and those two characters as "%3A" and "%25". Old
// readers take "0%" as 0 and show such an entry escaped but intact; entries without either
// character are written exactly as before, so every old value still reads the same.

namespace {

constexpr char kSeparator = ':';
constexpr char kEscape = '%';

bool needsEscape(std::string_view text) {
    return text.find_first_of(":%") != std::string_view::npos;
}

std::string escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == kSeparator)
            out += "%3A";
        else if (c == kEscape)
            out += "%25";
        else
            out += c;
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A "%" without two hex digits after it stands for itself.
std::string unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kEscape && i + 2 < text.size()) {
            const int hi = hexDigit(text[i + 1]);
            const int lo = hexDigit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Decimal digits only; anything else (a sign, blanks, an empty field) is malformed.
std::optional<unsigned long> parseNumber(std::string_view field) {
    if (field.empty()) return std::nullopt;
    unsigned long value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

} // namespace

void SearchHistory::append(std::string_view text, LanguageCode search, LanguageCode target,
                           bool power) {
    entries_.push_back(HistoryEntry{search, target, std::string(text), power});
}

ListChange SearchHistory::updateHistory(std::string_view text, LanguageCode searchLanguage,
                                        LanguageCode targetLanguage, bool powerSearch) {
    const std::string_view last =
        entries_.empty() ? std::string_view() : std::string_view(entries_.back().text);

    auto selectOrInsert = [&]() -> ListChange {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const HistoryEntry& e) { return e.text == text; });
        if (found != entries_.end()) {
            const auto k = static_cast<std::size_t>(found - entries_.begin());
            return {ListChange::Kind::Select, list_.size() - 1 - k, {}};
        }
        list_.insert(list_.begin(), std::string(text));
        append(text, searchLanguage, targetLanguage, powerSearch);
        newestIsTyped_ = true;
        return {ListChange::Kind::Insert, 0, std::string(text)};
    };

    if (entries_.empty() && !text.empty()) {
        append(text, searchLanguage, targetLanguage, powerSearch);
        list_.insert(list_.begin(), std::string(text));
        newestIsTyped_ = true;
        return {ListChange::Kind::Insert, 0, std::string(text)};
    }
    if (!last.empty() && text.starts_with(last) && text != last) {
        // A word looked up before the typing began is extended into a new entry: the user
        // keeps both.
        if (!newestIsTyped_) return selectOrInsert();
        // Typing out a word that is already in the history would leave two copies of it;
        // the older one goes, so the word keeps one place, on top. It is then a word looked
        // up before, which typing on must not replace.
        ListChange change{ListChange::Kind::Replace, 0, std::string(text)};
        const auto older = std::find_if(entries_.begin(), entries_.end() - 1,
                                        [&](const HistoryEntry& e) { return e.text == text; });
        if (older != entries_.end() - 1) {
            const auto k = static_cast<std::size_t>(older - entries_.begin());
            change = {ListChange::Kind::ReplaceRemoving, list_.size() - 1 - k, std::string(text)};
            entries_.erase(older);
            list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(change.index));
            newestIsTyped_ = false;
        }
        entries_.pop_back();
        append(text, searchLanguage, targetLanguage, powerSearch);
        if (!list_.empty()) list_.erase(list_.begin());
        list_.insert(list_.begin(), std::string(text));
        return change;
    }
    if (!text.empty() && !last.starts_with(text)) return selectOrInsert();
    if (!text.empty() && text == last) return {ListChange::Kind::Select, 0, {}};
    // An emptied search box ends the word: what comes next is typed anew.
    if (text.empty()) newestIsTyped_ = false;
    return {};
}

std::optional<HistoryEntry> SearchHistory::restoreHistory(std::string_view stored) {
    entries_.clear();
    newestIsTyped_ = false;
    std::size_t pos = 0;
    auto field = [&](std::string_view& out) {
        const std::size_t end = stored.find(kSeparator, pos);
        if (end == std::string_view::npos) return false;
        out = stored.substr(pos, end - pos);
        pos = end + 1;
        return true;
    };
    for (;;) {
        std::string_view flag, search, target, text;
        if (!field(flag) || !field(search) || !field(target) || !field(text)) break;

        const bool escaped = flag.ends_with(kEscape);
        if (escaped) flag.remove_suffix(1);
        const auto flagValue = parseNumber(flag);
        const auto searchCode = parseNumber(search);
        const auto targetCode = parseNumber(target);
        if (!flagValue || !searchCode || !targetCode) continue;
        if (*searchCode > kLastLanguage || *targetCode > kLastLanguage || text.empty()) continue;

        std::string value = escaped ? unescape(text) : std::string(text);
        const auto duplicate = std::find_if(entries_.begin(), entries_.end(),
                                            [&](const HistoryEntry& e) { return e.text == value; });
        if (duplicate != entries_.end()) entries_.erase(duplicate);
        entries_.push_back(HistoryEntry{static_cast<LanguageCode>(*searchCode),
                                        static_cast<LanguageCode>(*targetCode), std::move(value),
                                        *flagValue != 0});
    }
    list_.clear();
    for (const HistoryEntry& e : entries_)
        list_.insert(list_.begin(), e.text);
    if (entries_.empty()) return std::nullopt;
    return entries_.back();
}

std::string SearchHistory::saveHistory() const {
    std::string out;
    for (const HistoryEntry& e : entries_) {
        const bool escaped = needsEscape(e.text);
        out += e.powerSearch ? '1' : '0';
        if (escaped) out += kEscape;
        out += kSeparator;
        out += std::to_string(e.searchLanguage);
        out += kSeparator;
        out += std::to_string(e.targetLanguage);
        out += kSeparator;
        out += escaped ? escape(e.text) : e.text;
        out += kSeparator;
    }
    return out;
}

} // namespace ov
