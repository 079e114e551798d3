/*
 * Reads a dictd database. The index file names an offset and a length in base 64 for each
 * headword, pointing into a text that is read whole from "NAME.dict.dz" through zlib or from
 * "NAME.dict". Open reads both files and hands them to Load. Load keeps the text in dict_ and
 * fills entries_ with views into it, so the views last only until the next Load or the object's
 * end.
 */
#include "tools/DictdDatabase.h"

#include "engine/FileIo.h"

#include <zlib.h>

#include <filesystem>
#include <unordered_set>

namespace ov {

// Digits run from most to least significant: A-Z are 0-25, a-z 26-51, 0-9 52-61, '+' 62 and '/'
// 63. For example, "Bc" is 1*64+28 = 92. At most 10 digits means at most 60 bits, so v cannot
// overflow.
std::optional<std::uint64_t> DecodeDictdNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 10) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : digits) {
        int d;
        if (c >= 'A' && c <= 'Z')
            d = c - 'A';
        else if (c >= 'a' && c <= 'z')
            d = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            d = c - '0' + 52;
        else if (c == '+')
            d = 62;
        else if (c == '/')
            d = 63;
        else
            return std::nullopt;
        v = v * 64 + static_cast<std::uint64_t>(d);
    }
    return v;
}

Result<std::string> ReadGzipFile(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return Status::Failure("cannot open " + path);
    // Sets a 128 KiB zlib buffer, and each read fills up to a 1 MiB chunk.
    gzbuffer(f, 1 << 17);
    std::string out;
    std::string chunk(1 << 20, '\0');
    for (;;) {
        int n = gzread(f, chunk.data(), static_cast<unsigned>(chunk.size()));
        if (n < 0) {
            int code = 0;
            // The error text is taken before gzclose, which frees the handle.
            Status failure = Status::Failure(path + ": " + gzerror(f, &code));
            gzclose(f);
            return failure;
        }
        if (n == 0) break;
        out.append(chunk.data(), static_cast<std::size_t>(n));
    }
    // A stream cut short reads like an end of file; only closing tells.
    if (gzclose(f) != Z_OK) return Status::Failure(path + ": the compressed data ends early");
    return out;
}

// The ".index" suffix is stripped only when something comes before it. Otherwise ".dict" names are
// built on the whole path.
Status DictdDatabase::Open(const std::string& indexPath) {
    Result<std::string> index = ReadFileText(indexPath);
    if (!index) return index.GetStatus();
    std::string base = indexPath;
    if (base.size() > 6 && base.compare(base.size() - 6, 6, ".index") == 0)
        base.resize(base.size() - 6);
    // The compressed file wins when it exists. Only its own failure is passed on, while a missing
    // plain file gets a message naming both.
    const bool compressed = std::filesystem::exists(base + ".dict.dz");
    Result<std::string> dict =
        compressed ? ReadGzipFile(base + ".dict.dz") : ReadFileText(base + ".dict");
    if (!dict) {
        if (compressed) return dict.GetStatus();
        return Status::Failure("cannot read " + base + ".dict.dz or " + base + ".dict");
    }
    Load(std::move(*index), std::move(*dict));
    return {};
}

// Resets all state, so Load can be called again. dict_ is assigned first because entries_ points
// into it.
void DictdDatabase::Load(std::string index, std::string dict) {
    dict_ = std::move(dict);
    entries_.clear();
    malformed_ = 0;
    std::unordered_set<std::uint64_t> seen;
    std::string_view rest = index;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        // A line needs at least two tabs, one before the offset and one before the length. With
        // fewer, it counts as malformed.
        std::size_t t1 = line.find('\t');
        std::size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string_view::npos) {
            ++malformed_;
            continue;
        }
        std::string_view head = line.substr(0, t1);
        std::size_t t3 = line.find('\t', t2 + 1); // an optional fourth field
        auto offset = DecodeDictdNumber(line.substr(t1 + 1, t2 - t1 - 1));
        auto length = DecodeDictdNumber(line.substr(
            t2 + 1, t3 == std::string_view::npos ? std::string_view::npos : t3 - t2 - 1));
        // The bounds check compares length with size minus offset instead of adding, so nothing
        // wraps. With a text of 100 bytes and offset 90, length 10 passes and 11 is malformed.
        if (!offset || !length || *offset > dict_.size() || *length > dict_.size() - *offset) {
            ++malformed_;
            continue;
        }
        // The database's own entries are skipped only after the bounds check, so a broken header
        // line still counts as malformed.
        if (head.substr(0, 10) == "00database" || head.substr(0, 11) == "00-database") continue;
        // Entries are deduplicated by offset alone, so the first headword of an entry is the one
        // that is kept.
        if (!seen.insert(*offset).second) continue;
        entries_.emplace_back(dict_.data() + *offset, *length);
    }
}

} // namespace ov
