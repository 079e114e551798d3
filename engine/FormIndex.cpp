/*
 * Holds a form index file as one byte vector and reads its fields by offset. The sections are the
 * header, verb offsets, forms, readings, labels and a text pool of zero-terminated strings.
 * FromBytes checks the whole layout once: the sizes, every pool offset, ascending forms and known
 * verbs. Find, Label and PoolText then index without further checks. Find folds the query,
 * binary-searches the form keys and returns the readings from that form's first up to the next
 * form's first.
 */
#include "engine/FormIndex.h"

#include "engine/FileIo.h"
#include "engine/Text.h"

#include <algorithm>
#include <cstring>

namespace ov {

namespace {

constexpr std::size_t kFormSize = 8;    // key offset, first reading
constexpr std::size_t kReadingSize = 8; // verb, tense, person, two zero bytes
constexpr std::size_t kLabelSize = 8;   // label language, tense, person, zero, text offset

// Little-endian; the caller keeps at+3 inside bytes.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

} // namespace

// A blank is emitted only before a following character and only once key has content, so leading
// and trailing blanks vanish and a run becomes one space: "  a \t b " gives "a b" after folding.
std::string FormIndex::FoldKey(std::string_view word) {
    std::string key;
    key.reserve(word.size());
    bool blank = false;
    for (char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsSpaceChar(c)) {
            blank = !key.empty();
            continue;
        }
        if (blank) key += ' ';
        blank = false;
        key += static_cast<char>(FoldChar(c));
    }
    return key;
}

// No bounds check: every offset passed in comes from sizes and counts that FromBytes has verified.
std::uint32_t FormIndex::U32(std::size_t at) const {
    return ReadU32(bytes_, at);
}

// The string_view is built from a char pointer, so it runs to the next zero byte; the pool's last
// byte is zero, so it ends within bytes_.
std::string_view FormIndex::PoolText(std::uint32_t offset) const {
    // Checked on reading: every offset is inside the pool, which ends with a zero byte.
    return reinterpret_cast<const char*>(bytes_.data() + poolAt_ + offset);
}

// Read errors already name the file; a layout error gets the path put in front.
Result<FormIndex> FormIndex::Read(const std::string& path) {
    Result<std::vector<std::uint8_t>> bytes = ReadFileBytes(path);
    if (!bytes) return Status::Failure(bytes.Message());
    Result<FormIndex> index = FromBytes(std::move(*bytes));
    if (!index) return Status::Failure(path + ": " + index.Message());
    return index;
}

// Nothing is used before the whole layout passes, so a returned index needs no further checks.
Result<FormIndex> FormIndex::FromBytes(std::vector<std::uint8_t> bytes) {
    if (bytes.size() < kFormIndexHeaderSize ||
        std::memcmp(bytes.data(), kFormIndexMagic, sizeof kFormIndexMagic) != 0)
        return Status::Failure("not a form index");
    if (ReadU32(bytes, 4) != kFormIndexVersion)
        return Status::Failure("a form index of another version");
    FormIndex f;
    const std::uint32_t language = ReadU32(bytes, 8);
    if (language < 1 || language > kLastLanguage) return Status::Failure("unknown language");
    f.language_ = static_cast<LanguageCode>(language);
    f.verbCount_ = ReadU32(bytes, 12);
    f.formCount_ = ReadU32(bytes, 16);
    f.readingCount_ = ReadU32(bytes, 20);
    f.labelCount_ = ReadU32(bytes, 24);
    f.poolSize_ = ReadU32(bytes, 28);
    // 64-bit sums of 32-bit counts cannot overflow.
    const std::uint64_t expected = std::uint64_t{kFormIndexHeaderSize} + 4ull * f.verbCount_ +
                                   kFormSize * std::uint64_t{f.formCount_} +
                                   kReadingSize * std::uint64_t{f.readingCount_} +
                                   kLabelSize * std::uint64_t{f.labelCount_} + f.poolSize_;
    // Equality refuses both short and padded files. 2 verbs, 3 forms, 4 readings, 1 label and a
    // 50-byte pool need 32+8+24+32+8+50 = 154 bytes.
    if (expected != bytes.size()) return Status::Failure("the sizes do not match the file");
    f.verbsAt_ = kFormIndexHeaderSize;
    f.formsAt_ = f.verbsAt_ + 4ull * f.verbCount_;
    f.readingsAt_ = f.formsAt_ + kFormSize * f.formCount_;
    f.labelsAt_ = f.readingsAt_ + kReadingSize * f.readingCount_;
    f.poolAt_ = f.labelsAt_ + kLabelSize * f.labelCount_;
    f.bytes_ = std::move(bytes);

    // A zero last byte ends every string inside the pool, so checking offset < poolSize_ is enough
    // for textOk.
    if (f.poolSize_ == 0 || f.bytes_.back() != 0) return Status::Failure("the text pool is cut");
    auto textOk = [&f](std::uint32_t offset) { return offset < f.poolSize_; };
    for (std::uint32_t v = 0; v < f.verbCount_; ++v)
        if (!textOk(f.U32(f.verbsAt_ + 4ull * v)))
            return Status::Failure("a verb outside the pool");
    std::string_view previous;
    std::uint32_t previousFirst = 0;
    // first must rise strictly, so every form has at least one reading and the range Find takes up
    // to the next form's first is never empty; first below readingCount_ keeps it in range.
    for (std::uint32_t i = 0; i < f.formCount_; ++i) {
        const std::size_t at = f.formsAt_ + kFormSize * i;
        const std::uint32_t key = f.U32(at);
        const std::uint32_t first = f.U32(at + 4);
        if (!textOk(key)) return Status::Failure("a form outside the pool");
        const std::string_view text = f.PoolText(key);
        // Strictly ascending keys and readings: the binary search relies on both.
        if ((i > 0 && text <= previous) || first < previousFirst || first >= f.readingCount_ ||
            (i > 0 && first == previousFirst))
            return Status::Failure("the forms are out of order");
        previous = text;
        previousFirst = first;
    }
    // With no forms, readings could never be reached.
    if (f.formCount_ == 0 && f.readingCount_ != 0) return Status::Failure("readings without forms");
    // A reading's first four bytes are a verb number; checking them keeps Find's verb lookup in
    // range.
    for (std::uint32_t r = 0; r < f.readingCount_; ++r)
        if (f.U32(f.readingsAt_ + kReadingSize * r) >= f.verbCount_)
            return Status::Failure("a reading of an unknown verb");
    for (std::uint32_t l = 0; l < f.labelCount_; ++l)
        if (!textOk(f.U32(f.labelsAt_ + kLabelSize * l + 4)))
            return Status::Failure("a label outside the pool");
    return f;
}

// Binary search for the lower bound: lo ends at the first key not less than the folded query. With
// keys "a", "b", "d" and query "c", lo is 2, whose key "d" differs, so nothing is found.
std::vector<FormReading> FormIndex::Find(std::string_view word) const {
    std::vector<FormReading> readings;
    const std::string key = FoldKey(word);
    if (key.empty() || formCount_ == 0) return readings;
    std::uint32_t lo = 0;
    std::uint32_t hi = formCount_;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (PoolText(U32(formsAt_ + kFormSize * mid)) < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    // lo == formCount_ means every key is less than the query.
    if (lo == formCount_ || PoolText(U32(formsAt_ + kFormSize * lo)) != key) return readings;
    const std::uint32_t first = U32(formsAt_ + kFormSize * lo + 4);
    const std::uint32_t end =
        lo + 1 < formCount_ ? U32(formsAt_ + kFormSize * (lo + 1) + 4) : readingCount_;
    for (std::uint32_t r = first; r < end; ++r) {
        const std::size_t at = readingsAt_ + kReadingSize * r;
        // The tense is byte 4 of the reading and the person byte 5.
        readings.push_back(
            {PoolText(U32(verbsAt_ + 4ull * U32(at))), bytes_[at + 4], bytes_[at + 5]});
    }
    return readings;
}

// Linear scan in which the first match wins; values outside 0 to 255 never match a byte, and no
// match gives an empty view.
std::string_view FormIndex::Label(unsigned labelLanguage, int tense, int person) const {
    for (std::uint32_t l = 0; l < labelCount_; ++l) {
        const std::size_t at = labelsAt_ + kLabelSize * l;
        if (bytes_[at] == labelLanguage && bytes_[at + 1] == tense && bytes_[at + 2] == person)
            return PoolText(U32(at + 4));
    }
    return {};
}

// An empty result in the asked language falls back to English; asking for English does not repeat
// the scan.
std::string_view FormIndex::TenseLabel(LanguageCode labels, int tense) const {
    std::string_view text = Label(labels, tense, 0);
    return text.empty() && labels != kEnglish ? Label(kEnglish, tense, 0) : text;
}

// Person labels are stored under label language 0.
std::string_view FormIndex::PersonLabel(int tense, int person) const {
    return Label(0, tense, person);
}

} // namespace ov
