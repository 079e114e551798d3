#pragma once
// The base of the conjugators: the data file's image, the selected verb, and the
// operations every language shares, in their fixed order. A conjugator lives for one
// request: create, Load, SetVerb, query, FreeData, destroy.
//
// Texts inside a conjugator (the file, the verb, forms and labels) are Mac OS Roman;
// ToDisplay and FromDisplay convert at the window's edge.

#include "conjugation/TextBuffer.h"
#include "engine/Language.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ov {

// Result codes shared by the conjugators and their callers.
enum ConjugationResult : int {
    kConjOk = 0,
    kConjCannotOpen = -1, // the data file cannot be opened
    kConjCannotRead = -2, // its length cannot be determined, or it reads short
    kConjNoMemory = -3,   // no memory for the image; also: no conjugator for the language
    kConjNoVerb = -4,     // the verb has no entry, or no verb is selected
};

// Buffer sizes, terminating zero included.
inline constexpr std::size_t kVerbSize = 100;
inline constexpr std::size_t kRecordSize = 256;
inline constexpr std::size_t kOutputSize = 1000; // what callers give for forms and labels

using VerbText = FixedText<kVerbSize>;
using RecordText = FixedText<kRecordSize>;
using OutputText = FixedText<kOutputSize>;

// Field tags of a record are 200-255; data bytes are 1-199.
inline constexpr unsigned char kFirstTag = 200;

class Conjugator {
public:
    Conjugator();
    virtual ~Conjugator();
    Conjugator(const Conjugator&) = delete;
    Conjugator& operator=(const Conjugator&) = delete;

    // 1. The class's own name for its data file; nothing uses it.
    virtual void DataFileName(TextBuffer& out) const;
    // 2. ReadFile's result.
    virtual int Load(const std::string& path);
    // 3. Releases the image.
    virtual void FreeData();
    // 4. Selects the verb: 0, or kConjNoVerb. The base only copies a verb of 1-99
    // characters into Verb() and answers 0; every language overrides it.
    virtual int SetVerb(std::string_view verb);
    // 5. Highest tense shown as a tense button.
    virtual int TenseCount() const;
    // 6. English (1) and the conjugator's own language.
    virtual bool HasLabelsIn(LanguageCode language) const;
    // 7.
    virtual void TenseName(LanguageCode labelLanguage, int tense, TextBuffer& out) const;
    // 8.
    virtual int PersonCount(int tense) const;
    // 9. The pronoun or description before a form.
    virtual void PersonLabel(int tense, int person, TextBuffer& out) const;
    // 10. The form: 0, or kConjNoVerb without an entry. A form that does not exist is "-".
    virtual int Conjugate(int tense, int person, TextBuffer& out) const;
    // 11. The forms not shown per person, lines ending with a line feed.
    virtual void OtherForms(LanguageCode labelLanguage, TextBuffer& out) const;

    // 12-25: helpers the language classes share.
    virtual void ToDisplay(std::string_view in, TextBuffer& out) const;
    virtual void FromDisplay(std::string_view in, TextBuffer& out) const;
    // Copies n bytes of src (fewer when src is shorter) and terminates dst.
    virtual void CopyChars(TextBuffer& dst, std::string_view src, std::size_t n) const;
    // The data of every field with this tag, concatenated; empty when absent.
    virtual void GetField(std::string_view record, unsigned char tag, TextBuffer& out) const;
    // The bytes after the first occurrence of key in record, up to the next tag.
    virtual void GetTextAfter(std::string_view record, std::string_view key, TextBuffer& out) const;
    virtual void Unscramble(std::span<unsigned char> bytes) const;
    // Reads the whole file and unscrambles it: 0, kConjCannotOpen, kConjCannotRead or
    // kConjNoMemory. An empty path loads nothing and answers 0.
    virtual int ReadFile(const std::string& path);
    // Reads the string at pos into out (when given; it becomes empty when the string has
    // max bytes or more) and answers the position after it. -1 when there is no usable
    // string at pos: pos outside the image, a length byte of 128 or more, or text running
    // past the end. Such a string ends the usable data of a file.
    virtual int ReadString(std::span<const unsigned char> image, int pos, TextBuffer* out,
                           std::size_t max) const;
    // Index of the first occurrence of c, -1 when absent.
    virtual int FindChar(std::string_view text, unsigned char c) const;
    virtual bool IsVowel(unsigned char c) const;
    virtual void OpenGap(TextBuffer& text, std::size_t at, std::size_t n) const;
    // Negative, 0 or positive, comparing unsigned bytes.
    virtual int CompareKeys(std::string_view a, std::string_view b) const;
    // in without space, "+", • (A5) and º (BC).
    virtual void StripMarks(std::string_view in, TextBuffer& out) const;
    virtual void DeleteChars(TextBuffer& text, std::size_t at, std::size_t n) const;

    // Position of the verb's entry in the image, -1 when none: a linear search in file
    // order, the first match winning. It stops at the first string that cannot be read.
    // A key that reads as empty (one of 100 bytes or more) never matches.
    int FindEntry(std::string_view verb) const;

    // Takes an image that is already in memory (scrambled, as stored): the data generator
    // tries its candidates this way. 0 or kConjNoMemory.
    int LoadImage(std::span<const unsigned char> scrambled);

    std::string_view Verb() const { return verb_.View(); }
    int EntryPos() const { return entryPos_; }
    std::span<const unsigned char> Image() const {
        return {image_.get(), static_cast<std::size_t>(size_)};
    }

protected:
    // The SetVerb of every language: the base copy, then the entry's value read into
    // record. kConjNoVerb when the verb has no 1-99 characters or no entry.
    int SelectEntry(std::string_view verb, TextBuffer& record);

    VerbText verb_;
    int entryPos_ = -1;

private:
    std::unique_ptr<unsigned char[]> image_;
    std::int32_t size_ = 0;
};

} // namespace ov
