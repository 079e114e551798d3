#pragma once
// The comparison record of an index item: the order of the indexes and of lookups.

#include "engine/Language.h"

#include <cstdint>
#include <string>

namespace ov {

class LanguageModule;

struct EntryKey {
    std::string text;
    bool hasText = false;
    std::string note;
    LanguageCode language = 0;
    std::uint16_t mark = 0;
    std::uint16_t wordOffset = 0;
    std::uint16_t wordNumber = 0;
    std::uint16_t wordCount = 0;
    std::uint16_t rank = 0;
    // The word at wordOffset (at most 31 bytes), compared first.
    char word[32] = {};

    // Fills the derived fields from text, note, language and wordOffset.
    void Derive();
};

// Key of the index item at an index position of a module.
void MakeItemKey(LanguageModule& module, std::uint32_t position, EntryKey& key);

// Number of words starting after position 0 and at or before the offset.
std::uint16_t WordNumberAt(const char* text, std::size_t offset);

bool KeyBefore(const EntryKey& a, const EntryKey& b);
bool KeyEqual(const EntryKey& a, const EntryKey& b);

} // namespace ov
