#pragma once
// Conjugation data files (.ovt): entries of two strings, key then value, each a length
// byte (0-127) and that many bytes, the whole file scrambled with one key. The key is the
// infinitive, the value the verb's record of fields (a tag byte 200-255 and data bytes
// 1-199).

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace ov {

// The one-byte key of every conjugation data file: each byte is combined with it by
// exclusive-or. The reader and every writer use this constant.
inline constexpr unsigned char kDataFileKey = 0xB7;

// Exclusive-or with the key: scrambles and unscrambles.
void Scramble(std::span<unsigned char> bytes);
std::string Scrambled(std::string_view bytes);

// A record built field by field.
class RecordBuilder {
public:
    // Appends tag and data; false (nothing added) when the tag is below 200, a data byte
    // is 0 or 200 and above, or the record would pass 255 bytes.
    bool Add(unsigned char tag, std::string_view data = {});
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// A data file built entry by entry, in the order given (the first entry of a key wins).
class DataFileWriter {
public:
    // False (nothing added) when the key is empty or has 100 bytes or more, the value has
    // more than 127 bytes, or either holds a zero byte.
    bool Add(std::string_view key, std::string_view value);
    std::size_t Count() const { return count_; }
    // The file's bytes as stored (scrambled).
    std::string Bytes() const;
    // Writes the file through a temporary file renamed over it; false with a message.
    bool Save(const std::string& path, std::string* error = nullptr) const;

private:
    std::string plain_;
    std::size_t count_ = 0;
};

} // namespace ov
