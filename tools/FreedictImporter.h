#pragma once
// Entries of the translating dictd databases ("headword /pron/ <pos, gender>" followed by
// numbered or plain lines of comma-separated translations, sometimes with glosses in the
// source language) turned into source lines.

#include "engine/Language.h"
#include "tools/Grammar.h"
#include "tools/ImportCounts.h"
#include "tools/SourceWriter.h"
#include "tools/TextCleaner.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ov {

// What one entry says, still in the database's UTF-8.
struct FreedictHead {
    std::string text;
    std::vector<std::string> pronunciations;
    std::string grammar;             // the labels between angle brackets: "n, fem"
    std::vector<std::string> labels; // usage labels in square brackets: "coloq.", "Chile"
};

struct FreedictTranslation {
    std::string text;
    std::string grammar;
};

struct FreedictSense {
    int number = 0; // 0 when the source does not number it
    std::vector<std::string> labels;
    std::vector<FreedictTranslation> translations;
};

struct FreedictEntry {
    std::vector<FreedictHead> heads;
    std::vector<FreedictSense> senses;
    std::size_t glosses = 0; // definition lines in the source language, not translations
    std::size_t debris = 0;  // markup left over by the database's conversion
};

// Empty when the entry has no headword.
std::optional<FreedictEntry> ParseFreedictEntry(std::string_view text);

class FreedictImporter {
public:
    // from: the language of the database's headwords; to: of its translations.
    FreedictImporter(LanguageCode from, LanguageCode to) : from_(from), to_(to) {}

    // Remembers the grammar an entry gives its words. Feed every database of the pair
    // (with its own direction) before writing, so that both directions agree on notes:
    // a headword without grammar whose translations agree on a part of speech lends it
    // to the same word in the other direction ("abash" of "abash: embara\xE7ar" to
    // "envergonhar: abash"). From the other direction's database it also remembers which
    // words it gives each headword, and which of them numbered or qualified.
    void Learn(const FreedictEntry& entry, LanguageCode from, LanguageCode to);

    // The entry's links: headword = translation both ways, pronunciations and usage
    // labels one way from the headword. A numbered or qualified translation (casa:
    // "1 house", cabra: "(Zool.) Ziege"; a remark on the headword, "pe\xF3n, (ajedrez)",
    // qualifies each of its translations) is linked from the headword only, so that it is
    // no entry; unless the other direction's database gives the pair, the plain word
    // links back (house: "casa"). A plain translation whose word the other direction's
    // database gives the headword numbered or qualified is linked from the headword only:
    // "grotte = cave" beside "cave =>= 1 grotte" would show cave "1 grotte" and "grotte".
    // Lines are written in the module's order (the lower language code on the left).
    void Write(const FreedictEntry& entry, SourceWriter& writer);

    ImportCounts counts;

private:
    std::optional<std::string> Clean(std::string_view text, const char* what);
    // direction: Both, LeftToRight (from the headword only) or RightToLeft (from the
    // other text only), whichever side of the line the headword is written on.
    void Link(const std::string& head, const std::string& headNote, LinkDirection direction,
              const std::string& other, const std::string& otherNote, SourceWriter& writer);
    static std::string PairKey(const std::string& head, const std::string& translation);
    // Lends the parts of speech that headwords without grammar take from their
    // translations; runs once, before the first line is written.
    void Settle();

    LanguageCode from_;
    LanguageCode to_;
    GrammarIndex grammar_;
    // "headword\ntranslation" of every translation of the other direction's database,
    // and of those it numbers or qualifies.
    std::unordered_set<std::string> givenElsewhere_;
    std::unordered_set<std::string> decoratedElsewhere_;
    // Headwords without grammar of both databases, with their translations and the
    // grammar these have of their own.
    struct Untyped {
        LanguageCode from;
        LanguageCode to;
        std::string head;
        std::vector<std::pair<std::string, Grammar>> translations;
    };
    std::vector<Untyped> untyped_;
    bool settled_ = false;
    CleanStats clean_;
};

} // namespace ov
