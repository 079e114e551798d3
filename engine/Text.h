#pragma once
// Windows-1252 text: character classes, case and accent folding, dictionary order,
// comparisons and searches used by lookup, and the word functions that decide
// which words of an entry are indexed.

#include "engine/Language.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

constexpr std::uint16_t kNotFound = 65535;

bool IsSpaceChar(unsigned char c);
bool IsDigitChar(unsigned char c);
bool IsLetterChar(unsigned char c);
// ' and the typographic apostrophe 0x92.
bool IsApostrophe(unsigned char c);

unsigned char FoldAccent(unsigned char c);
unsigned char ToLowerChar(unsigned char c);
// FoldAccent then ToLowerChar: the form in which folded comparisons see a byte.
unsigned char FoldChar(unsigned char c);
unsigned char CollationWeight(unsigned char c);

// Negative, 0 or positive; a null text sorts before any other.
int CompareExact(const char* a, const char* b);
int CompareFolded(const char* a, const char* b);
bool IsPrefix(const char* prefix, const char* text);

// Position of the phrase in the text or kNotFound; white-space runs match each other.
std::uint16_t FindFolded(const char* phrase, const char* text);
std::uint16_t FindExact(const char* phrase, const char* text);
// The same walk anchored at the start of the text: does the text begin with the phrase?
bool BeginsWithFolded(const char* phrase, const char* text);
bool BeginsWithExact(const char* phrase, const char* text);

// Is the item a whole item of a comma-separated list (such as the note "n.m., adj.")?
bool IsListItem(const char* item, const char* list);

// 0-3: none, "*", "**", dagger (0x86).
int EntryMark(const char* text);
// Words outside parentheses.
int WordCount(const char* text);
int PartOfSpeechRank(const char* note, LanguageCode language);

// Copies the next word (letters, digits, '-', apostrophes) into out (capacity bytes,
// terminated), counting the bytes skipped before it. Returns the position after the word.
const char* WordAt(const char* text, int& skipped, char* out, std::size_t capacity);

bool IsStopWord(const char* word, LanguageCode language);
std::vector<std::string_view> StopWords(LanguageCode language);

struct Keyword {
    char word[32];
    std::uint16_t offset;
    std::uint16_t number;
};

// The significant words of a text, under which an entry is indexed.
std::vector<Keyword> ExtractKeywords(const char* text, LanguageCode language);
// Offset of the first keyword (the word an entry is filed under first), or -1.
int FirstKeywordOffset(const char* text, LanguageCode language);

} // namespace ov
