/*
 * Tests the grammar helpers used by the importers. Source labels are read into a Grammar value,
 * and that value is turned into a per-language note whose rank orders entries. Combining forms and
 * exclamations are recognised and given notes that rank after every word class. GrammarIndex fills
 * in missing grammar only from what the learnt sources agree on. Noun and Of build the expected
 * values field by field, so each comparison covers the whole Grammar.
 */
#include "tools/Grammar.h"

#include "engine/Text.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

// A noun Grammar with the given gender and plural flags; the other fields keep their defaults.
Grammar Noun(bool m, bool f, bool n = false, bool pl = false) {
    Grammar g;
    g.pos = PartOfSpeech::Noun;
    g.masculine = m;
    g.feminine = f;
    g.neuter = n;
    g.plural = pl;
    return g;
}

// A Grammar with only the part of speech set.
Grammar Of(PartOfSpeech pos) {
    Grammar g;
    g.pos = pos;
    return g;
}

TEST(Grammar, ReadsTheLabelsOfTheSources) {
    const std::pair<const char*, Grammar> cases[] = {
        {"n, masc", Noun(true, false)},
        {"n, fem", Noun(false, true)},
        {"n, n", Noun(false, false, true)}, // noun, neuter
        {"n, m, f", Noun(true, true)},
        {"n, f, pl", Noun(false, true, false, true)},
        {"pn, fem", Noun(false, true)},
        {"fem", Noun(false, true)},
        {"vt", Of(PartOfSpeech::Verb)},
        {"Adverb", Of(PartOfSpeech::Adverb)},
        {"adj, masc",
         [] {
             Grammar g = Of(PartOfSpeech::Adjective);
             g.masculine = true;
             return g;
         }()},
        {"indefinitePronoun", Of(PartOfSpeech::Pronoun)},
        {"phraseologicalUnit", Of(PartOfSpeech::Expression)},
    };
    // Each label list in the table must parse to exactly its expected Grammar, with no label left
    // unknown.
    for (const auto& [labels, expected] : cases) {
        std::size_t unknown = 0;
        EXPECT_EQ(ParseGrammarLabels(labels, &unknown), expected) << labels;
        EXPECT_EQ(unknown, 0u) << labels;
    }
    // "letter" is counted as unknown, while "neut" still makes the result a noun.
    std::size_t unknown = 0;
    EXPECT_EQ(ParseGrammarLabels("letter, neut", &unknown).pos, PartOfSpeech::Noun);
    EXPECT_EQ(unknown, 1u);
}

// The notes must be those that PartOfSpeechRank knows, so entries order well.
TEST(Grammar, NotesFollowEachLanguagesVocabularyAndRank) {
    // The note expected for a grammar in a language, and the rank PartOfSpeechRank must give that
    // note.
    struct Case {
        Grammar grammar;
        LanguageCode language;
        const char* note;
        int rank;
    };
    const Case cases[] = {
        {Of(PartOfSpeech::Verb), kFrench, "v.", 1},
        {Noun(true, false), kFrench, "n.m.", 2},
        {Noun(false, true), kFrench, "n.f.", 3},
        {Noun(true, true), kFrench, "n.m., n.f.", 2},
        {Noun(false, true), kSpanish, "s.f.", 3},
        {Noun(true, false, false, true), kSpanish, "s.m. pl.", 2},
        {Noun(true, false), kGerman, "m.", 2},
        {Noun(false, false, true), kGerman, "n.", 4},
        {Noun(false, false), kGerman, "", 0}, // "n." would claim a neuter
        {Noun(false, false, false, true), kGerman, "pl.", 7},
        {Of(PartOfSpeech::Adjective), kItalian, "agg.", 4},
        {Of(PartOfSpeech::Adverb), kItalian, "avv.", 5},
        {Noun(false, false), kItalian, "s.", 6},
        {Noun(true, false), kPortuguese, "n.", 2},
        {Noun(false, true), kPortuguese, "n.f.", 3},
        {Noun(false, true), kEnglish, "n.", 2},
        {Of(PartOfSpeech::Preposition), kFrench, "pr\xE9p.", 6},
        {Of(PartOfSpeech::Preposition), kGerman, "pr\xE4p.", 7},
        {Of(PartOfSpeech::None), kEnglish, "", 0},
    };
    // A note is at most 15 bytes. Its rank is computed from the note text alone, so an unknown or
    // empty note ranks 0, as for the German noun without a gender.
    for (const Case& c : cases) {
        std::string note = NoteFor(c.grammar, c.language);
        EXPECT_EQ(note, c.note) << c.note;
        EXPECT_LE(note.size(), 15u);
        EXPECT_EQ(PartOfSpeechRank(note.c_str(), c.language), c.rank) << c.note;
    }
}

// A combining form is one word with an ellipsis (the \x85 byte or "...") at its start or end,
// optionally with parenthesized remarks beside it.
TEST(Grammar, CombiningFormsRankAfterEveryPartOfSpeech) {
    struct Case {
        const char* text; // Windows-1252: \x85 is the ellipsis
        PartOfSpeech form;
    };
    const Case cases[] = {
        {"Haus\x85", PartOfSpeech::Prefix},
        {"\x85haus", PartOfSpeech::Suffix},
        {"...los", PartOfSpeech::Suffix},
        {"hydro...", PartOfSpeech::Prefix},
        {"A-capella-\x85", PartOfSpeech::Prefix},
        {"Abbau\x85 (biol.) (chem.)", PartOfSpeech::Prefix},
        {"(Zool.) \x85tier", PartOfSpeech::Suffix},
        // Phrases, an ellipsis inside a word or alone, and words are no combining forms.
        {"\x85 aber dalli!", PartOfSpeech::None},
        {"entweder \x85 oder", PartOfSpeech::None},
        {"\x85 an der Zahl sein", PartOfSpeech::None},
        {"non...che", PartOfSpeech::None},
        {"\x85", PartOfSpeech::None},
        {"...", PartOfSpeech::None},
        {"\x85 (x)", PartOfSpeech::None},
        {"Haus", PartOfSpeech::None},
        {"(", PartOfSpeech::None},
        {")", PartOfSpeech::None},
        {"", PartOfSpeech::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CombiningForm(c.text), c.form) << c.text;

    // The note of a combining form ranks after every part of speech of the language's list
    // (the adverb is its last); other notes outside the list rank alike.
    for (LanguageCode language : {kEnglish, kFrench, kSpanish, kGerman, kItalian, kPortuguese}) {
        std::string prefix = NoteForText("Haus\x85", Noun(false, false, true), language);
        std::string suffix = NoteForText("\x85haus", Of(PartOfSpeech::Verb), language);
        EXPECT_TRUE(prefix == "pref.") << prefix;
        // The suffix note differs between languages, so either spelling is accepted.
        EXPECT_TRUE(suffix == "suff." || suffix == "sufix") << suffix;
        std::string last = NoteFor(Of(PartOfSpeech::Adverb), language);
        for (const std::string& note : {prefix, suffix}) {
            EXPECT_GT(PartOfSpeechRank(note.c_str(), language),
                      PartOfSpeechRank(last.c_str(), language))
                << note << " in " << int(language);
            for (const Grammar& g : {Noun(true, false), Noun(false, true), Noun(false, false, true),
                                     Noun(false, false), Of(PartOfSpeech::Verb),
                                     Of(PartOfSpeech::Adjective)}) {
                std::string word = NoteFor(g, language);
                EXPECT_LE(PartOfSpeechRank(word.c_str(), language),
                          PartOfSpeechRank(note.c_str(), language))
                    << word << " / " << note << " in " << int(language);
            }
        }
        // Without an ellipsis, NoteForText gives the same note as NoteFor.
        EXPECT_EQ(NoteForText("Haus", Noun(false, false, true), language),
                  NoteFor(Noun(false, false, true), language));
    }
}

// Only a single word ending in "!" counts, possibly with a mark before it or a remark after it;
// phrases, bare marks and empty text do not.
TEST(Grammar, ExclamationsRankAfterTheWord) {
    const std::pair<const char*, bool> cases[] = {
        {"Mann!", true},
        {"eat!", true},
        {"\xA1leche!", true},
        {"Topp! (ugs.)", true},
        {"Hand aufs Herz!", false},
        {"Mann", false},
        {"!", false},
        {"\xA1!", false},
        {"", false},
    };
    for (const auto& [text, exclamation] : cases)
        EXPECT_EQ(IsExclamation(text), exclamation) << text;

    // "Mann [m.]" first, "Mann! [interj.]" after it: the note ranks after every part of
    // speech of the language's list.
    for (LanguageCode language : {kEnglish, kFrench, kSpanish, kGerman, kItalian, kPortuguese}) {
        // The grammar passed in is ignored for an exclamation, which gets an interjection note
        // whose spelling depends on the language.
        std::string note = NoteForText("Mann!", Noun(true, false), language);
        EXPECT_TRUE(note == "interj." || note == "inter.") << note;
        for (const Grammar& g : {Noun(true, false), Noun(false, true), Of(PartOfSpeech::Verb),
                                 Of(PartOfSpeech::Adjective), Of(PartOfSpeech::Adverb)}) {
            std::string word = NoteFor(g, language);
            // The interjection must rank strictly after each word class, so "Mann [m.]" sorts
            // before "Mann! [interj.]".
            EXPECT_LT(PartOfSpeechRank(word.c_str(), language),
                      PartOfSpeechRank(note.c_str(), language))
                << word << " / " << note << " in " << int(language);
        }
    }
}

// Several Learn calls for the same word record what each source said. Resolve fills in only what
// they agree on, starting from the grammar the caller already has.
TEST(Grammar, IndexBorrowsOnlyWhatTheSourcesAgreeOn) {
    GrammarIndex index;
    index.Learn(kFrench, "maison", Noun(false, true), true);
    index.Learn(kFrench, "maison", Of(PartOfSpeech::Noun), false);
    index.Learn(kFrench, "livre", Noun(true, false), true);
    index.Learn(kFrench, "livre", Noun(false, true), true); // le livre, la livre
    index.Learn(kFrench, "ferme", Of(PartOfSpeech::Adjective), true);
    index.Learn(kFrench, "ferme", Noun(false, true), true);
    index.Learn(kFrench, "vite", Of(PartOfSpeech::Adverb), false);

    // Both sources agree on a noun and only one gives a gender, so the feminine is taken.
    EXPECT_EQ(index.Resolve(kFrench, "maison", Of(PartOfSpeech::Noun)), Noun(false, true));
    EXPECT_EQ(index.Resolve(kFrench, "maison", Grammar()), Noun(false, true));
    // livre is learnt as masculine and as feminine, so only the part of speech survives.
    EXPECT_EQ(index.Resolve(kFrench, "livre", Of(PartOfSpeech::Noun)), Of(PartOfSpeech::Noun));
    // ferme is learnt as adjective and as noun: with no part of speech given, nothing is borrowed;
    // once the caller says noun, only the noun's gender applies.
    EXPECT_EQ(index.Resolve(kFrench, "ferme", Grammar()), Grammar());
    EXPECT_EQ(index.Resolve(kFrench, "ferme", Of(PartOfSpeech::Noun)), Noun(false, true));
    EXPECT_EQ(index.Resolve(kFrench, "vite", Grammar()), Of(PartOfSpeech::Adverb));
    // A part of speech the caller rules out (a German word without a capital is no noun)
    // does not count against the others.
    index.Learn(kEnglish, "interesting", Of(PartOfSpeech::Adjective), false);
    index.Learn(kEnglish, "interesting", Of(PartOfSpeech::Noun), false);
    EXPECT_EQ(index.Resolve(kEnglish, "interesting", Grammar()), Grammar());
    // The fourth argument excludes a part of speech, leaving adjective as the only candidate;
    // excluding vite's only part of speech leaves nothing to borrow.
    EXPECT_EQ(index.Resolve(kEnglish, "interesting", Grammar(), PartOfSpeech::Noun),
              Of(PartOfSpeech::Adjective));
    EXPECT_EQ(index.Resolve(kFrench, "vite", Grammar(), PartOfSpeech::Adverb), Grammar());
    // A gender given by the source is never overridden, nor another language consulted.
    EXPECT_EQ(index.Resolve(kFrench, "maison", Noun(true, false)), Noun(true, false));
    EXPECT_EQ(index.Resolve(kEnglish, "maison", Grammar()), Grammar());
}

} // namespace
} // namespace ov
