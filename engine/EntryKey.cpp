/*
 * Builds and orders the comparison keys of index items. MakeItemKey reads an item's record text,
 * note, language and word offset from the module, numbers the word at that offset, and then has
 * Derive fill in the mark, the word count, the part-of-speech rank and the word itself. KeyBefore
 * orders keys by language, then by word, then single-word entries before multi-word ones, then by
 * rank, note and word number, and finally by word count or full text. KeyEqual compares only the
 * four fields the other fields are worked out from.
 */
#include "engine/EntryKey.h"

#include "engine/LanguageModule.h"
#include "engine/Text.h"

#include <cstring>

namespace ov {

std::uint16_t WordNumberAt(const char* text, std::size_t offset) {
    std::uint16_t n = 0;
    if (text[0] == 0) return 0; // the walk starts past the first byte
    // A word starts where a non-blank follows a blank, so a first word at index 0 gets number 0.
    // For "a bc d" with offset 3, only the 'b' at index 2 counts, so the result is 1.
    for (std::size_t i = 1; i <= offset && text[i] != 0; ++i)
        if (!IsSpaceChar(static_cast<unsigned char>(text[i])) &&
            IsSpaceChar(static_cast<unsigned char>(text[i - 1])))
            ++n;
    return n;
}

void EntryKey::Derive() {
    const char* t = text.c_str();
    mark = static_cast<std::uint16_t>(EntryMark(t));
    wordCount = static_cast<std::uint16_t>(WordCount(t));
    rank = static_cast<std::uint16_t>(PartOfSpeechRank(note.c_str(), language));
    int skipped = 0;
    // Clamping keeps t + at inside the string; at worst it points at the terminator.
    std::size_t at = wordOffset <= text.size() ? wordOffset : text.size();
    WordAt(t + at, skipped, word, sizeof word);
}

void MakeItemKey(LanguageModule& module, std::uint32_t position, EntryKey& key) {
    std::uint32_t record = module.ItemRecord(position);
    module.ReadText(record, key.text);
    key.hasText = true;
    key.note = module.NoteOf(record);
    key.language = module.LanguageAt(position);
    key.wordOffset = module.ItemWordOffset(position);
    key.wordNumber = WordNumberAt(key.text.c_str(), key.wordOffset);
    key.Derive();
}

bool KeyBefore(const EntryKey& a, const EntryKey& b) {
    if (a.language != b.language) return a.language < b.language;
    // Words are compared only when both keys carry text. Otherwise the order falls to the word
    // counts, rank and note.
    if (a.hasText && b.hasText) {
        int c = CompareFolded(a.word, b.word);
        if (c != 0) return c < 0;
        c = CompareExact(a.word, b.word);
        if (c != 0) return c < 0;
    }
    if (a.wordCount == 1 && b.wordCount > 1) return true;
    if (a.wordCount > 1 && b.wordCount == 1) return false;
    if (a.rank != b.rank) return a.rank < b.rank;
    int c = CompareExact(a.note.c_str(), b.note.c_str());
    if (c != 0) return c < 0;
    if (a.wordNumber != b.wordNumber) return a.wordNumber < b.wordNumber;
    if (a.wordCount == b.wordCount) {
        c = CompareExact(a.hasText ? a.text.c_str() : nullptr,
                         b.hasText ? b.text.c_str() : nullptr);
        if (c != 0) return c < 0;
    } else {
        return a.wordCount < b.wordCount;
    }
    return !a.hasText && b.hasText;
}

bool KeyEqual(const EntryKey& a, const EntryKey& b) {
    return a.wordOffset == b.wordOffset && a.language == b.language &&
           CompareExact(a.hasText ? a.text.c_str() : nullptr,
                        b.hasText ? b.text.c_str() : nullptr) == 0 &&
           CompareExact(a.note.c_str(), b.note.c_str()) == 0;
}

} // namespace ov
