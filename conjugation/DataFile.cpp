/*
 * Writes conjugation data files. RecordBuilder assembles one verb's tagged fields, and
 * DataFileWriter appends length-prefixed key and value pairs to an unscrambled buffer. Only Bytes
 * scrambles that buffer, with an exclusive-or by the shared key, so the same call also undoes it.
 * Save writes the scrambled bytes to a sibling ".tmp" file, then renames it over the target.
 */
#include "conjugation/DataFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace ov {

void Scramble(std::span<unsigned char> bytes) {
    for (unsigned char& b : bytes)
        b ^= kDataFileKey;
}

std::string Scrambled(std::string_view bytes) {
    std::string out(bytes);
    Scramble({reinterpret_cast<unsigned char*>(out.data()), out.size()});
    return out;
}

bool RecordBuilder::Add(unsigned char tag, std::string_view data) {
    // Tags start at 200 so a reader can tell a tag from data, whose bytes stay 1-199. The 255
    // limit counts the tag byte: a 250-byte record still accepts a tag with up to 4 data bytes.
    if (tag < 200 || bytes_.size() + 1 + data.size() > 255) return false;
    for (char c : data) {
        auto b = static_cast<unsigned char>(c);
        if (b == 0 || b >= 200) return false;
    }
    bytes_ += static_cast<char>(tag);
    bytes_ += data;
    return true;
}

bool DataFileWriter::Add(std::string_view key, std::string_view value) {
    // Each length is stored in a single byte, so a key under 100 and a value up to 127 both stay
    // below 128.
    if (key.empty() || key.size() >= 100 || value.size() > 127) return false;
    if (key.find('\0') != std::string_view::npos || value.find('\0') != std::string_view::npos)
        return false;
    plain_ += static_cast<char>(key.size());
    plain_ += key;
    plain_ += static_cast<char>(value.size());
    plain_ += value;
    ++count_;
    return true;
}

std::string DataFileWriter::Bytes() const {
    return Scrambled(plain_);
}

bool DataFileWriter::Save(const std::string& path, std::string* error) const {
    auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    std::filesystem::path target(path);
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail("cannot write " + temp.string());
        const std::string bytes = Bytes();
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Checked after close, so a failure while the last bytes are flushed is reported too.
        if (!out) return fail("cannot write " + temp.string());
    }
    std::error_code ec;
    // The target is replaced only once the temporary file has been written in full, so a failed
    // write leaves the old file in place.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        // On a failed rename the temporary file is removed; ec is reused, and the result of the
        // removal is not checked.
        std::filesystem::remove(temp, ec);
        return fail("cannot replace " + path);
    }
    return true;
}

} // namespace ov
