#pragma once
// Grammatical labels of the sources, mapped onto the notes that order our entries.

#include "engine/Language.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ov {

enum class PartOfSpeech : std::uint8_t {
    None,
    Noun,
    Verb,
    Adjective,
    Adverb,
    Pronoun,
    Preposition,
    Conjunction,
    Interjection,
    Numeral,
    Article,
    Abbreviation,
    Prefix,
    Suffix,
    Expression,
    Proverb,
};

struct Grammar {
    PartOfSpeech pos = PartOfSpeech::None;
    bool masculine = false;
    bool feminine = false;
    bool neuter = false;
    bool plural = false;

    bool HasGender() const { return masculine || feminine || neuter; }
    bool operator==(const Grammar&) const = default;
};

// The part of speech without gender: what a translation shares with its headword.
Grammar ClassOf(const Grammar& g);

// Labels as the dictionary databases write them between angle brackets: "n, masc",
// "pn, fem", "vt", "adj", "n, m, pl", "abbreviation, neut". Labels that name nothing we
// map are counted in unknown.
Grammar ParseGrammarLabels(std::string_view labels, std::size_t* unknown = nullptr);

// The note for a grammar in a language, in Windows-1252: "n.f." for a French feminine
// noun, "s.m." for a Spanish or Italian masculine one, "m." for German, "agg." for an
// Italian adjective, "v." for every verb... Empty when the grammar has no part of speech
// (or is a German noun of unknown gender: "n." would read as neuter there).
std::string NoteFor(const Grammar& g, LanguageCode language);

// A combining form, one word standing for the first or last part of compounds: "Haus…"
// (Prefix), "…haus" or "...los" (Suffix), also with remarks in parentheses around it.
// None for any other text, phrases such as "… aber wirklich" included. Windows-1252.
PartOfSpeech CombiningForm(std::string_view text);

// A one-word exclamation: "Mann!", "eat!", "\xA1leche!" (remarks in parentheses around it
// allowed). Phrases ("Hand aufs Herz!") are none. Windows-1252.
bool IsExclamation(std::string_view text);

// The note of a headword or translation: "pref." or "suff." for a combining form and
// "interj." for an exclamation, which then rank after the parts of speech of the same
// word ("Mann [m.]" before "Mann! [interj.]"), otherwise NoteFor(g, language).
std::string NoteForText(std::string_view text, const Grammar& g, LanguageCode language);

// What the sources of one pair say about each word, so that a translation whose
// gender or part of speech its own source leaves open can borrow it from the entry
// that the other direction gives for the same word.
class GrammarIndex {
public:
    // A headword's grammar is trusted for its gender; a translation's only for its class.
    void Learn(LanguageCode language, const std::string& text, const Grammar& g, bool headword);

    // The grammar to write for a word: the given one, completed when the known grammars
    // agree on what it lacks (the gender of a noun, or the part of speech itself). A part
    // of speech the caller knows to be wrong (excluded) is not counted.
    Grammar Resolve(LanguageCode language, const std::string& text, const Grammar& given,
                    PartOfSpeech excluded = PartOfSpeech::None) const;

private:
    struct Known {
        Grammar grammar;
        bool headword;
    };
    std::unordered_map<std::string, std::vector<Known>> known_;
};

} // namespace ov
