#pragma once
// A dictd database: the .index file (headword, offset and length in base 64, one entry a
// line) and the .dict or .dict.dz text they point into.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

class DictdDatabase {
public:
    // Reads "NAME.index" and "NAME.dict.dz" (or "NAME.dict") where indexPath is
    // "NAME.index". False with error set when a file is missing or unreadable.
    bool Open(const std::string& indexPath);
    bool Load(std::string index, std::string dict);

    // The entries' texts in index order, each once (dictd may file an entry under several
    // headwords), without the database's own "00-database-..." entries.
    const std::vector<std::string_view>& Entries() const { return entries_; }
    // Index lines that could not be read, or that point outside the text.
    std::size_t malformed() const { return malformed_; }
    const std::string& error() const { return error_; }

private:
    std::string dict_;
    std::vector<std::string_view> entries_;
    std::size_t malformed_ = 0;
    std::string error_;
};

// The base-64 numbers of a dictd index; empty for a digit outside the alphabet or a
// value beyond 64 bits.
std::optional<std::uint64_t> DecodeDictdNumber(std::string_view digits);

// The whole content of a gzip (or dictzip) file; empty with error set when it cannot
// be read or is not gzip data.
std::optional<std::string> ReadGzipFile(const std::string& path, std::string& error);

std::optional<std::string> ReadWholeFile(const std::string& path);

} // namespace ov
