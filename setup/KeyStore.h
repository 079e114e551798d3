#pragma once
// The machine keys (the uninstall registration, "Software\Orvanda"): a text file of keys,
// each a "[key]" line followed by its "name"="value" lines, so that a key without values
// exists as well. Every change reads the file, changes it and writes it back whole.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ov {

class KeyStore {
public:
    explicit KeyStore(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }

    // Creates the key (and the file and its folder) unless it exists. False when the file
    // cannot be read or written; a file this class cannot read is never rewritten.
    bool CreateKey(std::string_view key) const;
    // Creates the key when needed.
    bool SetValue(std::string_view key, std::string_view name, std::string_view value) const;
    // False when the value is absent or the file cannot be written.
    bool DeleteValue(std::string_view key, std::string_view name) const;
    bool KeyExists(std::string_view key) const;
    std::optional<std::string> Value(std::string_view key, std::string_view name) const;

    struct Key {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
    };
    // The keys in file order; nullopt when a line cannot be read.
    static std::optional<std::vector<Key>> Parse(std::string_view text);
    static std::string Format(const std::vector<Key>& keys);

private:
    // No file reads as no keys.
    std::optional<std::vector<Key>> Load() const;
    bool Save(const std::vector<Key>& keys) const;

    std::string file_;
};

} // namespace ov
