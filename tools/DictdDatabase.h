#pragma once
// A dictd database: the .index file (headword, offset and length in base 64, one entry a
// line) and the .dict or .dict.dz text they point into.

#include "engine/Status.h"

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
    // "NAME.index"; fails when a file is missing or unreadable.
    Status Open(const std::string& indexPath);
    void Load(std::string index, std::string dict);

    // The entries' texts in index order, each once (dictd may file an entry under several
    // headwords), without the database's own "00-database-..." entries.
    const std::vector<std::string_view>& Entries() const { return entries_; }
    // Index lines that could not be read, or that point outside the text.
    std::size_t Malformed() const { return malformed_; }

private:
    std::string dict_;
    std::vector<std::string_view> entries_;
    std::size_t malformed_ = 0;
};

// The base-64 numbers of a dictd index; empty for a digit outside the alphabet or a
// value beyond 64 bits.
std::optional<std::uint64_t> DecodeDictdNumber(std::string_view digits);

// The whole content of a gzip (or dictzip) file; fails when it cannot be read or is not
// gzip data.
Result<std::string> ReadGzipFile(const std::string& path);

} // namespace ov
