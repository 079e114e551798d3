#pragma once
// Conventions of entry texts: the source-line syntax, notes, the order of translations
// and links, and the text a cursor shows for a line.

#include "engine/Language.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ov {

class LanguageModule;

constexpr std::size_t kNoteCapacity = 16; // 15 characters and a terminator
constexpr std::size_t kDefaultTextCapacity = 1024;

struct ParsedLine {
    std::string headword;
    std::string headwordNote;
    std::string translation;
    std::string translationNote;
    // '=' both ways, '>' for "=>=", '<' for "=<=", 0 when the line has no '='.
    char separator = 0;
};

// Capacities count a terminator, as fixed buffers of that size would: a part keeps at
// most capacity - 1 bytes.
char ParseEntryLine(std::string_view line, ParsedLine& out,
                    std::size_t headwordCapacity = kDefaultTextCapacity,
                    std::size_t translationCapacity = kDefaultTextCapacity);

// Only the last bracketed group of each side stays a note; earlier brackets become
// parentheses. Applied to added entries before parsing.
void ApplyNoteRule(std::string& line);

// The lines the builder reads and the export writes: "text [note] = text [note]", with
// " =>= " / " =<= " for one-way links. A note is a bracketed group at the very end of a
// side (none on a side holding "PRON:", whose brackets are a transcription); every other
// character is text. Inside a text "\n", "\r", "\\" and "\xHH" stand for a line feed,
// a carriage return, a backslash and any byte, so that multi-line thesaurus groups, "="
// and a final "]" survive a round trip.
char ParseSourceLine(std::string_view line, ParsedLine& out);
std::string EscapeSourceText(std::string_view text);
std::string UnescapeSourceText(std::string_view text);

// A translation as ordered among the translations of one headword.
struct TranslationView {
    LanguageCode language = 0;
    const char* text = nullptr; // null: no text (an entry line)
    const char* note = nullptr;
};

bool TranslationBefore(const TranslationView& a, const TranslationView& b);

// What the order needs of one translation, worked out once when many are sorted.
struct TranslationSortKey {
    TranslationView view;
    int prefixClass = 3; // {PRON:} {FORMS:} bullet-section, none, {ETYM:} {USAGE:}
    bool hasSense = false;
    unsigned long sense = 0;
};
TranslationSortKey MakeTranslationSortKey(const TranslationView& view);
bool TranslationBefore(const TranslationSortKey& a, const TranslationSortKey& b);
bool TranslationEqual(const TranslationView& a, const TranslationView& b);

// A record's links are ordered by the mark of the linked text (none, "*", "**", dagger),
// then in translation order.
struct LinkSortKey {
    int mark = 0;
    TranslationSortKey order;
};
LinkSortKey MakeLinkSortKey(const TranslationView& view);
bool LinkBefore(const LinkSortKey& a, const LinkSortKey& b);
// Where a new link goes among a record's links (given in link order): before the first
// link it sorts before; nullopt when an equal link is there already.
std::optional<std::size_t> LinkPosition(std::span<const TranslationView> links,
                                        const TranslationView& link);

// Text shown for a cursor line: the entry's own text (subLine 0) or its subLine-th
// translation; for a thesaurus, the senses of the synonym group that hold the headword.
// The note of the shown record goes to note.
void CursorLineText(LanguageModule& module, std::uint32_t entryRecord, int subLine,
                    std::string& text, std::string& note);

// The senses of a synonym group that contain the headword, each tagged with the label.
std::string ThesaurusLines(const char* group, const char* headword);

} // namespace ov
