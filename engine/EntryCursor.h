#pragma once
// A position in one index of one module: an entry and, by sub-line, its translations.

#include "engine/Language.h"

#include <cstdint>
#include <string>

namespace ov {

class LanguageModule;

class EntryCursor {
public:
    EntryCursor() = default;
    // Range [start, end) of index positions; the cursor is placed at position.
    EntryCursor(LanguageModule* module, std::uint32_t start, std::uint32_t end,
                std::uint32_t position);

    LanguageModule* Module() const { return module_; }
    std::uint32_t Start() const { return start_; }
    std::uint32_t End() const { return end_; }
    std::uint32_t Position() const { return position_; }
    int SubLine() const { return subLine_; }
    int TranslationCount() const { return translationCount_; }
    std::uint32_t ItemCount() const { return (end_ - start_) / 4; }

    void Seek(std::uint32_t position);
    void SetSubLine(int subLine);
    // Accepted when the range lies inside the module's indexes, does not start before the
    // previous start... (see the .cpp); otherwise the cursor becomes empty.
    bool SetRange(LanguageModule* module, std::uint32_t start, std::uint32_t end,
                  std::uint32_t position);
    void Next();
    void NextEntry();
    void Previous();
    // Back to the entry line; from an entry line, to the previous entry's line.
    void StartOfEntry();
    // The previous index item's entry line (nothing at the start).
    void PreviousEntry();
    void SeekProportional(double p, double total);
    // Finds the text in this cursor's language and moves there.
    void Find(const char* text);

    bool AtStart() const { return position_ <= start_ && subLine_ == 0; }
    bool AtEnd() const { return position_ >= end_; }
    bool OnSubLine() const { return subLine_ > 0; }
    bool IsThesaurus() const;
    LanguageCode Language() const;

    // Text and note of the current line (empty at the end).
    const std::string& Text() const;
    const std::string& Note() const;
    // Text and note of the current entry (the headword record), whatever the sub-line.
    const std::string& EntryText() const;
    const std::string& EntryNote() const;
    std::uint32_t EntryRecord() const;
    // Byte 3 of the current index item.
    int WordOffset() const;
    // The entry text from the word offset on.
    const char* ItemWord() const;

    bool operator==(const EntryCursor& other) const;
    bool Before(const EntryCursor& other) const;

private:
    void ReadTranslationCount();
    void LoadEntry() const;

    LanguageModule* module_ = nullptr;
    std::uint32_t start_ = 0;
    std::uint32_t end_ = 0;
    std::uint32_t position_ = 0;
    int subLine_ = 0;
    int translationCount_ = 0;

    // Cached texts, rebuilt when position or sub-line change.
    mutable std::uint32_t entryFor_ = UINT32_MAX;
    mutable std::uint32_t entryRecord_ = 0;
    mutable int wordOffset_ = 0;
    mutable std::string entryText_;
    mutable std::string entryNote_;
    mutable std::uint32_t lineFor_ = UINT32_MAX;
    mutable int lineSub_ = -1;
    mutable std::string lineText_;
    mutable std::string lineNote_;
};

// Module lookups.
EntryCursor StartCursor(LanguageModule* module, LanguageCode language);
EntryCursor EndCursor(LanguageModule* module, LanguageCode language);
EntryCursor FindInModule(LanguageModule* module, const char* text, LanguageCode language);

struct EntryKey;
// First index position of the language's index whose key is not before the key.
std::uint32_t BinarySearch(LanguageModule& module, const EntryKey& key, LanguageCode language);

} // namespace ov
