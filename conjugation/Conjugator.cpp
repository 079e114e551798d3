/*
 * Implements the shared conjugator base: loading the scrambled data file into an image, searching
 * that image for a verb's entry and reading the entry's record. It also holds the text helpers the
 * language classes build forms with. The image is a sequence of length-prefixed key and value
 * strings, with a length byte below 128. Most text helpers stop at the first zero byte through
 * UpToZero. The per-language queries answer empty or zero here and are overridden by the language
 * classes.
 */
#include "conjugation/Conjugator.h"

#include "conjugation/DataFile.h"
#include "conjugation/MacRoman.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include <sys/stat.h>

namespace ov {

namespace {

// Closes the file on every path that opened it.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string_view UpToZero(std::string_view text) {
    // Without a zero byte the whole text is kept, since substr with npos takes everything.
    return text.substr(0, text.find('\0'));
}

} // namespace

Conjugator::Conjugator() = default;
Conjugator::~Conjugator() = default;

void Conjugator::DataFileName(TextBuffer& out) const {
    out.Clear();
}

int Conjugator::Load(const std::string& path) {
    return ReadFile(path);
}

void Conjugator::FreeData() {
    image_.reset();
    size_ = 0;
}

int Conjugator::SetVerb(std::string_view verb) {
    verb = UpToZero(verb);
    // An empty verb or one of kVerbSize bytes or more leaves the earlier verb in place, and the
    // answer is still kConjOk.
    if (!verb.empty() && verb.size() < kVerbSize) verb_.Assign(verb);
    return kConjOk;
}

int Conjugator::TenseCount() const {
    return 0;
}

bool Conjugator::HasLabelsIn(LanguageCode) const {
    return false;
}

void Conjugator::TenseName(LanguageCode, int, TextBuffer& out) const {
    out.Clear();
}

int Conjugator::PersonCount(int) const {
    return 0;
}

void Conjugator::PersonLabel(int, int, TextBuffer& out) const {
    out.Clear();
}

int Conjugator::Conjugate(int, int, TextBuffer& out) const {
    out.Clear();
    // The base has no entries, so every form is reported as missing.
    return kConjNoVerb;
}

void Conjugator::OtherForms(LanguageCode, TextBuffer& out) const {
    out.Clear();
}

void Conjugator::ToDisplay(std::string_view in, TextBuffer& out) const {
    ov::ToDisplay(in, out);
}

void Conjugator::FromDisplay(std::string_view in, TextBuffer& out) const {
    ov::FromDisplay(in, out);
}

void Conjugator::CopyChars(TextBuffer& dst, std::string_view src, std::size_t n) const {
    // substr clamps n, so a shorter src is copied whole.
    dst.Assign(src.substr(0, n));
}

// Collects every field with the tag: for record C8 'a' 'b' C9 'c' C8 'd' and tag C8 the result is
// "abd".
void Conjugator::GetField(std::string_view record, unsigned char tag, TextBuffer& out) const {
    out.Clear();
    record = UpToZero(record);
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (static_cast<unsigned char>(record[i]) != tag) continue;
        std::size_t j = i + 1;
        while (j < record.size() && static_cast<unsigned char>(record[j]) < kFirstTag)
            ++j;
        out.Append(record.substr(i + 1, j - i - 1));
        // Leaves i on the field's last byte, so the loop's increment lands on the next tag.
        i = j - 1;
    }
}

void Conjugator::GetTextAfter(std::string_view record, std::string_view key,
                              TextBuffer& out) const {
    out.Clear();
    record = UpToZero(record);
    std::size_t at = record.find(key);
    if (at == std::string_view::npos) return;
    std::size_t j = at + key.size();
    std::size_t end = j;
    // The text runs to the next tag byte or to the end of the record.
    while (end < record.size() && static_cast<unsigned char>(record[end]) < kFirstTag)
        ++end;
    out.Append(record.substr(j, end - j));
}

void Conjugator::Unscramble(std::span<unsigned char> bytes) const {
    // XOR is its own inverse, so applying this twice restores the original bytes.
    for (unsigned char& b : bytes)
        b ^= kDataFileKey;
}

int Conjugator::ReadFile(const std::string& path) {
    // An empty path returns before the image is reset, so an image loaded earlier stays.
    if (path.empty()) return kConjOk;
    image_.reset();
    // Cleared first, so any failure below leaves the conjugator with no image.
    size_ = 0;
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return kConjCannotOpen;
    // A folder opens on some systems; it is no data file.
    struct stat info {};
    if (fstat(fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode)) return kConjCannotOpen;
    if (std::fseek(file.get(), 0, SEEK_END) != 0) return kConjCannotRead;
    long length = std::ftell(file.get());
    if (length < 0) return kConjCannotRead;
    // The image size is a signed 32-bit number.
    if (length > std::numeric_limits<std::int32_t>::max()) return kConjNoMemory;
    std::unique_ptr<unsigned char[]> image(
        new (std::nothrow) unsigned char[static_cast<std::size_t>(length) + 1]);
    if (!image) return kConjNoMemory;
    if (std::fseek(file.get(), 0, SEEK_SET) != 0) return kConjCannotRead;
    // One read of the whole file.
    if (std::fread(image.get(), 1, static_cast<std::size_t>(length), file.get()) !=
        static_cast<std::size_t>(length))
        return kConjCannotRead;
    // The file is closed before unscrambling; only a fully read image is kept.
    file.reset();
    image_ = std::move(image);
    size_ = static_cast<std::int32_t>(length);
    Unscramble({image_.get(), static_cast<std::size_t>(size_)});
    return kConjOk;
}

int Conjugator::LoadImage(std::span<const unsigned char> scrambled) {
    image_.reset();
    size_ = 0;
    if (scrambled.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return kConjNoMemory;
    std::unique_ptr<unsigned char[]> image(new (std::nothrow) unsigned char[scrambled.size() + 1]);
    if (!image) return kConjNoMemory;
    // The caller's bytes are copied and only the copy is unscrambled.
    std::memcpy(image.get(), scrambled.data(), scrambled.size());
    image_ = std::move(image);
    size_ = static_cast<std::int32_t>(scrambled.size());
    Unscramble({image_.get(), scrambled.size()});
    return kConjOk;
}

int Conjugator::ReadString(std::span<const unsigned char> image, int pos, TextBuffer* out,
                           std::size_t max) const {
    if (out) out->Clear();
    if (pos < 0 || static_cast<std::size_t>(pos) >= image.size()) return -1;
    // At pos 10 a length byte of 5 means text at 11-15, and the answer is 16.
    unsigned char length = image[static_cast<std::size_t>(pos)];
    // A length byte of 128 or more is not part of the format.
    if (length >= 128) return -1;
    std::size_t start = static_cast<std::size_t>(pos) + 1;
    if (start + length > image.size()) return -1;
    // With max kRecordSize every readable string fits, since its length is below 128.
    if (out && length + 1u <= max)
        out->Assign({reinterpret_cast<const char*>(image.data() + start), length});
    return static_cast<int>(start + length);
}

int Conjugator::FindChar(std::string_view text, unsigned char c) const {
    std::size_t at = UpToZero(text).find(static_cast<char>(c));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool Conjugator::IsVowel(unsigned char c) const {
    switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
    case 0x9F: // ü
    case 0x8E: // é
    case 0x8F: // è
    case 0x90: // ê
    case 0x91: // ë
    case 0x88: // à
    case 0x99: // ô
    case 0x95: // ï
    case 0x94: // î
        return true;
    default:
        return false;
    }
}

void Conjugator::OpenGap(TextBuffer& text, std::size_t at, std::size_t n) const {
    text.OpenGap(at, n);
}

int Conjugator::CompareKeys(std::string_view a, std::string_view b) const {
    // char_traits<char> compares as unsigned char.
    int c = UpToZero(a).compare(UpToZero(b));
    // The comparison result is narrowed to -1, 0 or 1.
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

void Conjugator::StripMarks(std::string_view in, TextBuffer& out) const {
    out.Clear();
    for (char c : UpToZero(in)) {
        auto b = static_cast<unsigned char>(c);
        if (b == ' ' || b == '+' || b == 0xA5 || b == 0xBC) continue;
        out.Append(c);
    }
}

void Conjugator::DeleteChars(TextBuffer& text, std::size_t at, std::size_t n) const {
    text.Erase(at, n);
}

int Conjugator::FindEntry(std::string_view verb) const {
    // The bounds of ReadString, read in place: the search is the longest part of a request.
    const unsigned char* image = image_.get();
    const int size = size_;
    int pos = 0;
    // A new entry is read only while at least three bytes remain.
    while (pos < size - 2) {
        const int keyLength = image[pos];
        if (keyLength >= 128 || pos + 1 + keyLength > size) return -1;
        // For bytes 3 'a' 'b' 'c' 2 'x' 'y' at pos 0, the key is "abc", next is 4 and the
        // following entry starts at 7.
        const int next = pos + 1 + keyLength;
        // A value that cannot be read ends the usable data; a key that ends the file
        // has an empty value.
        int after = next;
        if (next < size) {
            const int valueLength = image[next];
            if (valueLength >= 128 || next + 1 + valueLength > size) return -1;
            after = next + 1 + valueLength;
        }
        // A key of 100 bytes or more reads as empty; an empty key never matches.
        if (keyLength < static_cast<int>(kVerbSize)) {
            const std::string_view key = UpToZero({reinterpret_cast<const char*>(image + pos + 1),
                                                   static_cast<std::size_t>(keyLength)});
            if (!key.empty() && CompareKeys(verb, key) == 0) return pos;
        }
        pos = after;
    }
    return -1;
}

int Conjugator::SelectEntry(std::string_view verb, TextBuffer& record) {
    record.Clear();
    // Cleared first, so a failed selection leaves no entry position and an empty record.
    entryPos_ = -1;
    verb = UpToZero(verb);
    // A verb the base does not take (empty, or 100 characters or more) is never found,
    // whatever an earlier SetVerb left in the buffer.
    if (verb.empty() || verb.size() >= kVerbSize) return kConjNoVerb;
    // Qualified so the base copy runs, not a language's SetVerb override, which itself calls
    // SelectEntry.
    Conjugator::SetVerb(verb);
    entryPos_ = FindEntry(verb_.View());
    if (entryPos_ < 0) return kConjNoVerb;
    // The position just after the key, where the value string starts.
    int value = ReadString(Image(), entryPos_, nullptr, 0);
    // A value cut off by the end of the file reads as an empty record.
    ReadString(Image(), value, &record, kRecordSize);
    return kConjOk;
}

} // namespace ov
