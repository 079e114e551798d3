/*
 * Stores machine keys in one text file as named keys in file order, each with an ordered list of
 * name/value pairs. Parse turns the text into that list and Format turns it back, with Quote and
 * Unquote escaping every name and value. Each public operation loads the whole file, changes the
 * list in memory and saves it whole, so no state is kept between calls and every call sees the
 * file as it is now. A load that fails stops the operation before Save, so a file that cannot be
 * read or parsed is never overwritten.
 */
#include "setup/KeyStore.h"

#include "setup/ContainedFolder.h"
#include "setup/ScriptEntry.h"

#include <algorithm>

namespace ov {

namespace {

using Keys = std::vector<KeyStore::Key>;

// Puts a backslash before each quote and backslash and writes a newline as \n, so a value always
// stays on one line: a"b becomes "a\"b".
std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        quoted += c;
    }
    return quoted + '"';
}

// Reads a quoted text at the start of line; line is moved past it.
std::optional<std::string> Unquote(std::string_view& line) {
    if (line.empty() || line.front() != '"') return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        if (c == '\\') {
            // A backslash at the very end of the line has nothing to escape, so the text is
            // unreadable.
            if (++i == line.size()) return std::nullopt;
            c = line[i] == 'n' ? '\n' : line[i];
        }
        text += c;
    }
    return std::nullopt;
}

// Key names are compared exactly; with two keys of one name, the first one wins.
Keys::iterator Find(Keys& keys, std::string_view name) {
    return std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return k.name == name; });
}

} // namespace

// Each line must be empty, a ";" comment, a "[key]" line, or exactly "name"="value" with no blanks
// around "=". For example, "DisplayName"="Orvanda" becomes the pair (DisplayName, Orvanda) of the
// last key above it.
std::optional<Keys> KeyStore::Parse(std::string_view text) {
    Keys keys;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line with no newline uses up the rest of the text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Accepts files with CRLF line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // "[]" is refused by the size check, so every key has a name of at least one
            // character.
            if (line.back() != ']' || line.size() < 3) return std::nullopt;
            keys.push_back({std::string(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        // A value line needs a key above it to belong to.
        if (keys.empty()) return std::nullopt;
        std::optional<std::string> name = Unquote(line);
        if (!name || line.empty() || line.front() != '=') return std::nullopt;
        line.remove_prefix(1);
        std::optional<std::string> value = Unquote(line);
        if (!value || !line.empty()) return std::nullopt;
        keys.back().values.emplace_back(std::move(*name), std::move(*value));
    }
    return keys;
}

// Parse skips the leading ";" line and the blank line before each key, so for names without line
// breaks Parse(Format(keys)) gives back the same keys.
std::string KeyStore::Format(const Keys& keys) {
    std::string text = "; Orvanda machine keys, written by the installer\n";
    for (const Key& key : keys) {
        text += "\n[" + key.name + "]\n";
        for (const auto& [name, value] : key.values)
            text += Quote(name) + "=" + Quote(value) + "\n";
    }
    return text;
}

// A missing file is not an error, so the first CreateKey or SetValue creates it.
std::optional<Keys> KeyStore::Load() const {
    if (!PathExists(file_)) return Keys{};
    const std::optional<std::string> text = ReadWholeFile(file_);
    if (!text) return std::nullopt;
    return Parse(*text);
}

// The folder is created first so that the first Save can write into a new machine keys folder.
bool KeyStore::Save(const Keys& keys) const {
    return MakeFolders(ParentFolder(file_)) && WriteWholeFile(file_, Format(keys));
}

bool KeyStore::CreateKey(std::string_view key) const {
    std::optional<Keys> keys = Load();
    if (!keys) return false;
    // An existing key needs no write.
    if (Find(*keys, key) != keys->end()) return true;
    keys->push_back({std::string(key), {}});
    return Save(*keys);
}

bool KeyStore::SetValue(std::string_view key, std::string_view name, std::string_view value) const {
    std::optional<Keys> keys = Load();
    if (!keys) return false;
    auto k = Find(*keys, key);
    // A new key goes at the end, after every key already in the file.
    if (k == keys->end()) k = keys->insert(keys->end(), {std::string(key), {}});
    auto v = std::find_if(k->values.begin(), k->values.end(),
                          [&](const auto& nv) { return nv.first == name; });
    // Setting an existing name replaces its value in place and keeps the order of the values.
    if (v == k->values.end())
        k->values.emplace_back(name, value);
    else
        v->second = value;
    return Save(*keys);
}

bool KeyStore::DeleteValue(std::string_view key, std::string_view name) const {
    std::optional<Keys> keys = Load();
    if (!keys) return false;
    const auto k = Find(*keys, key);
    // A missing key or value returns false without writing the file.
    if (k == keys->end()) return false;
    const auto v = std::find_if(k->values.begin(), k->values.end(),
                                [&](const auto& nv) { return nv.first == name; });
    if (v == k->values.end()) return false;
    k->values.erase(v);
    return Save(*keys);
}

bool KeyStore::KeyExists(std::string_view key) const {
    std::optional<Keys> keys = Load();
    // A file that cannot be read counts as having no key.
    return keys && Find(*keys, key) != keys->end();
}

std::optional<std::string> KeyStore::Value(std::string_view key, std::string_view name) const {
    std::optional<Keys> keys = Load();
    if (!keys) return std::nullopt;
    const auto k = Find(*keys, key);
    if (k == keys->end()) return std::nullopt;
    // The first value of that name is returned.
    for (const auto& [n, v] : k->values)
        if (n == name) return v;
    return std::nullopt;
}

} // namespace ov
