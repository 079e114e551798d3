/*
 * Maps the grammar labels of dictionary databases onto a Grammar (part of speech, gender flags,
 * plural), and a Grammar onto the note string one language writes for it. ParseGrammarLabels reads
 * the angle-bracket labels, handling gender and number words itself and looking part-of-speech
 * words up in kLabelWords. NoteFor, with NounNote and GenderNote, turns a Grammar back into a
 * per-language note. NoteForText lets the shape of the text (a combining form or an exclamation,
 * found after StripRemarks) override the grammar. GrammarIndex keeps, per language and spelling,
 * each distinct grammar it has learnt, and Resolve fills a missing part of speech or noun gender
 * only when those grammars agree.
 */
#include "tools/Grammar.h"

#include "engine/Text.h"

#include <algorithm>
#include <cctype>

namespace ov {

namespace {

// One entry of the lookup table; ParseGrammarLabels compares the word with an already lower-cased
// label that has its trailing dots removed, and scans the table in order.
struct LabelWord {
    std::string_view word;
    PartOfSpeech pos;
};

// Lower-case label words of the sources; "n" is a noun in first place and neuter after it.
constexpr LabelWord kLabelWords[] = {
    {"n", PartOfSpeech::Noun},
    {"s", PartOfSpeech::Noun},
    {"noun", PartOfSpeech::Noun},
    {"pn", PartOfSpeech::Noun},
    {"propn", PartOfSpeech::Noun},
    {"v", PartOfSpeech::Verb},
    {"vt", PartOfSpeech::Verb},
    {"vi", PartOfSpeech::Verb},
    {"vr", PartOfSpeech::Verb},
    {"verb", PartOfSpeech::Verb},
    {"adj", PartOfSpeech::Adjective},
    {"adjt", PartOfSpeech::Adjective},
    {"ad", PartOfSpeech::Adjective},
    {"adjective", PartOfSpeech::Adjective},
    {"adv", PartOfSpeech::Adverb},
    {"adverb", PartOfSpeech::Adverb},
    {"pronominaladverb", PartOfSpeech::Adverb},
    {"pron", PartOfSpeech::Pronoun},
    {"pronoun", PartOfSpeech::Pronoun},
    {"indefinitepronoun", PartOfSpeech::Pronoun},
    {"demonstrativepronoun", PartOfSpeech::Pronoun},
    {"possessivepronoun", PartOfSpeech::Pronoun},
    {"prep", PartOfSpeech::Preposition},
    {"preposition", PartOfSpeech::Preposition},
    {"postposition", PartOfSpeech::Preposition},
    {"conj", PartOfSpeech::Conjunction},
    {"conjunction", PartOfSpeech::Conjunction},
    {"int", PartOfSpeech::Interjection},
    {"interj", PartOfSpeech::Interjection},
    {"interjection", PartOfSpeech::Interjection},
    {"num", PartOfSpeech::Numeral},
    {"numeral", PartOfSpeech::Numeral},
    {"art", PartOfSpeech::Article},
    {"article", PartOfSpeech::Article},
    {"determiner", PartOfSpeech::Article},
    {"possessiveadjective", PartOfSpeech::Article},
    {"abbr", PartOfSpeech::Abbreviation},
    {"abbreviation", PartOfSpeech::Abbreviation},
    {"prefix", PartOfSpeech::Prefix},
    {"suffix", PartOfSpeech::Suffix},
    {"phraseologicalunit", PartOfSpeech::Expression},
    {"phrase", PartOfSpeech::Expression},
    {"proverb", PartOfSpeech::Proverb},
};

// Casting to unsigned char keeps bytes above 0x7F from reaching tolower as negative values, which
// would be undefined behaviour.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The noun note of one gender in a language; empty when the language has no such note.
std::string GenderNote(LanguageCode language, char gender) {
    // Any gender character other than 'm' or 'f' is handled as neuter, so French, Spanish, Italian
    // and Portuguese give an empty note for it, and Portuguese writes its masculine as plain "n.".
    switch (language) {
    case kFrench:
        return gender == 'm' ? "n.m." : gender == 'f' ? "n.f." : "";
    case kSpanish:
    case kItalian:
        return gender == 'm' ? "s.m." : gender == 'f' ? "s.f." : "";
    case kGerman:
        return gender == 'm' ? "m." : gender == 'f' ? "f." : "n.";
    case kPortuguese:
        return gender == 'm' ? "n." : gender == 'f' ? "n.f." : "";
    case kLatin:
        return gender == 'm' ? "n.m." : gender == 'f' ? "n.f." : "n.n.";
    default:
        return "";
    }
}

// Joins the note of each set gender flag with ", " in the order masculine, feminine, neuter,
// skipping empty notes and any already contained: a French masculine and feminine noun gives
// "n.m., n.f.", and a Portuguese masculine and neuter one gives "n.".
std::string NounNote(const Grammar& g, LanguageCode language) {
    std::string note;
    auto add = [&](char gender) {
        std::string n = GenderNote(language, gender);
        if (n.empty() || note.find(n) != std::string::npos) return;
        if (!note.empty()) note += ", ";
        note += n;
    };
    if (g.masculine) add('m');
    if (g.feminine) add('f');
    if (g.neuter) add('n');
    // No gender note was produced, so a generic noun note is used; German stays empty and a German
    // plural noun of unknown gender becomes just "pl.".
    if (note.empty()) {
        switch (language) {
        case kGerman:
            break; // "n." is the neuter there
        case kSpanish:
        case kItalian:
            note = "s.";
            break;
        default:
            note = "n.";
        }
    }
    // A Spanish plural noun without gender gives "s. pl.".
    if (g.plural) note += note.empty() ? "pl." : " pl.";
    return note;
}

} // namespace

// Drops the gender flags and keeps only the part of speech and plural.
Grammar ClassOf(const Grammar& g) {
    Grammar c;
    c.pos = g.pos;
    c.plural = g.plural;
    return c;
}

// Tokens are split on commas and spaces, lower-cased and stripped of trailing dots. "first" makes
// "n" a noun in the first position only: "n, m, pl" gives Noun, masculine, plural, while "pron, n"
// gives Pronoun, neuter.
Grammar ParseGrammarLabels(std::string_view labels, std::size_t* unknown) {
    Grammar g;
    std::size_t i = 0;
    bool first = true;
    while (i < labels.size()) {
        while (i < labels.size() && (labels[i] == ',' || labels[i] == ' '))
            ++i;
        std::size_t start = i;
        while (i < labels.size() && labels[i] != ',' && labels[i] != ' ')
            ++i;
        // Nothing is left after the separators, so the labels are used up.
        if (start == i) break;
        std::string word = Lower(labels.substr(start, i - start));
        while (!word.empty() && word.back() == '.')
            word.pop_back();
        bool known = true;
        if (word == "masc" || word == "m") {
            g.masculine = true;
        } else if (word == "fem" || word == "f") {
            g.feminine = true;
        } else if (word == "neut" || (word == "n" && !first)) {
            g.neuter = true;
        } else if (word == "mf" || word == "f(m)" || word == "m(f)") {
            g.masculine = g.feminine = true;
        } else if (word == "pl" || word == "plural") {
            g.plural = true;
        } else {
            known = false;
            for (const LabelWord& l : kLabelWords) {
                if (l.word == word) {
                    // Only the first part-of-speech label is kept; later ones still count as known
                    // and are not added to unknown.
                    if (g.pos == PartOfSpeech::None) g.pos = l.pos;
                    known = true;
                    break;
                }
            }
        }
        if (!known && unknown) ++*unknown;
        first = false;
    }
    // A gender or plural label without a part of speech implies a noun: "fem" alone gives a
    // feminine Noun.
    if (g.pos == PartOfSpeech::None && (g.HasGender() || g.plural)) g.pos = PartOfSpeech::Noun;
    return g;
}

std::string NoteFor(const Grammar& g, LanguageCode language) {
    // Italian is the language that swaps most of the abbreviations below.
    const bool it = language == kItalian;
    switch (g.pos) {
    case PartOfSpeech::None:
        return "";
    case PartOfSpeech::Noun:
        return NounNote(g, language);
    case PartOfSpeech::Verb:
        return "v.";
    case PartOfSpeech::Adjective:
        return it ? "agg." : "adj.";
    case PartOfSpeech::Adverb:
        return it ? "avv." : "adv.";
    case PartOfSpeech::Pronoun:
        return "pron.";
    case PartOfSpeech::Preposition:
        return language == kFrench ? "pr\xE9p." : language == kGerman ? "pr\xE4p." : "prep.";
    case PartOfSpeech::Conjunction:
        return language == kGerman || language == kNorwegian ? "konj." : it ? "cong." : "conj.";
    case PartOfSpeech::Interjection:
        return it ? "inter." : "interj.";
    case PartOfSpeech::Numeral:
        return "num.";
    case PartOfSpeech::Article:
        return "art.";
    case PartOfSpeech::Abbreviation:
        return language == kFrench || it ? "abr." : language == kSpanish ? "abrev." : "abbr.";
    case PartOfSpeech::Prefix:
        return "pref.";
    case PartOfSpeech::Suffix:
        return language == kPortuguese ? "sufix" : "suff.";
    case PartOfSpeech::Expression:
        return language == kGerman ? "ausdr." : it ? "espr." : "expr.";
    case PartOfSpeech::Proverb:
        return "prov.";
    }
    // Reached only for a pos value outside the enumerators handled above.
    return "";
}

namespace {

// Remarks in parentheses at either end of a text: "(biol.) " and " (techn.)".
std::string_view StripRemarks(std::string_view t) {
    // Trims spaces, then removes one parenthesized remark at the front or back and loops. "(biol.)
    // Haus... (techn.)" becomes "Haus...". A text that a single remark fills completely is
    // returned with it.
    for (;;) {
        while (!t.empty() && t.front() == ' ')
            t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ')
            t.remove_suffix(1);
        if (!t.empty() && t.front() == '(') {
            std::size_t close = t.find(')');
            // The front remark is unclosed or reaches the end, so removing it would leave nothing.
            if (close == std::string_view::npos || close + 1 == t.size()) return t;
            t.remove_prefix(close + 1);
        } else if (!t.empty() && t.back() == ')') {
            std::size_t open = t.rfind('(');
            // The opening parenthesis is the first character: the remark is the whole text.
            if (open == std::string_view::npos || open == 0) return t;
            t.remove_suffix(t.size() - open);
        } else {
            return t;
        }
    }
}

// The length of the ellipsis (Windows-1252 0x85 or "...") at the front or back of t; 0 if none.
std::size_t Ellipsis(std::string_view t, bool front) {
    // The one-byte form is checked first; a text shorter than three bytes is compared whole and
    // cannot match "...".
    if (t.empty()) return 0;
    if ((front ? t.front() : t.back()) == '\x85') return 1;
    std::string_view dots = front ? t.substr(0, 3) : t.substr(t.size() < 3 ? 0 : t.size() - 3);
    return dots == "..." ? 3 : 0;
}

} // namespace

// Only one word, spaces excluded, counts. A trailing ellipsis is checked before a leading one, so
// a word with both is a Prefix.
PartOfSpeech CombiningForm(std::string_view text) {
    std::string_view t = StripRemarks(text);
    if (t.empty() || t.find(' ') != std::string_view::npos) return PartOfSpeech::None;
    std::size_t tail = Ellipsis(t, false);
    std::size_t head = Ellipsis(t, true);
    // "..." alone has head 3 and tail 3, and 6 >= 3 gives None, while "...los" (head 3, tail 0,
    // size 6) is a Suffix.
    if (head + tail >= t.size()) return PartOfSpeech::None; // an ellipsis alone
    if (tail) return PartOfSpeech::Prefix;
    if (head) return PartOfSpeech::Suffix;
    return PartOfSpeech::None;
}

bool IsExclamation(std::string_view text) {
    std::string_view t = StripRemarks(text);
    // At least two bytes, ending in '!', and no space: "!" alone fails here.
    if (t.size() < 2 || t.back() != '!' || t.find(' ') != std::string_view::npos) return false;
    if (t.front() == '\xA1') t.remove_prefix(1); // the Spanish opening mark
    t.remove_suffix(1);
    // After removing the optional opening mark and the final '!', one letter is needed, so "!!" is
    // no exclamation.
    return std::any_of(t.begin(), t.end(),
                       [](char c) { return IsLetterChar(static_cast<unsigned char>(c)); });
}

// A combining form takes precedence over an exclamation, and the note then comes from a fresh
// Grammar, so the gender in g is not used.
std::string NoteForText(std::string_view text, const Grammar& g, LanguageCode language) {
    PartOfSpeech form = CombiningForm(text);
    if (form == PartOfSpeech::None && IsExclamation(text)) form = PartOfSpeech::Interjection;
    if (form == PartOfSpeech::None) return NoteFor(g, language);
    Grammar c;
    c.pos = form;
    return NoteFor(c, language);
}

namespace {

// The language becomes a single leading character, so one spelling in two languages gives two
// different keys.
std::string Key(LanguageCode language, const std::string& text) {
    std::string key;
    key.reserve(text.size() + 1);
    key += static_cast<char>('0' + language);
    key += text;
    return key;
}

} // namespace

// Grammars without a part of speech and empty texts are ignored. Each distinct Grammar is stored
// once per key; learning it again can only turn headword on, never off.
void GrammarIndex::Learn(LanguageCode language, const std::string& text, const Grammar& g,
                         bool headword) {
    if (g.pos == PartOfSpeech::None || text.empty()) return;
    auto& list = known_[Key(language, text)];
    for (Known& k : list) {
        if (k.grammar == g) {
            k.headword = k.headword || headword;
            return;
        }
    }
    list.push_back({g, headword});
}

// A given part of speech is kept as is unless it is a noun without gender; only those and grammars
// with no part of speech are completed.
Grammar GrammarIndex::Resolve(LanguageCode language, const std::string& text, const Grammar& given,
                              PartOfSpeech excluded) const {
    if (given.pos != PartOfSpeech::None && (given.pos != PartOfSpeech::Noun || given.HasGender()))
        return given;
    auto it = known_.find(Key(language, text));
    if (it == known_.end()) return given;
    const std::vector<Known>& list = it->second;

    Grammar result = given;
    // Every known grammar outside excluded must share one part of speech, or the given grammar
    // comes back unchanged; none left after exclusion also returns it unchanged.
    if (given.pos == PartOfSpeech::None) {
        // Only when every source agrees on the part of speech.
        PartOfSpeech pos = PartOfSpeech::None;
        for (const Known& k : list) {
            if (k.grammar.pos == excluded) continue;
            if (pos != PartOfSpeech::None && k.grammar.pos != pos) return given;
            pos = k.grammar.pos;
        }
        if (pos == PartOfSpeech::None) return given;
        result.pos = pos;
        if (pos != PartOfSpeech::Noun) return result;
        // The borrowed noun is plural only when each known grammar of the spelling is plural.
        result.plural = true;
        for (const Known& k : list)
            result.plural = result.plural && k.grammar.plural;
    }
    // A noun: borrow the gender that every headword of that spelling agrees on.
    const Grammar* gender = nullptr;
    // Only headword grammars that are gendered nouns lend a gender: one feminine and one masculine
    // headword return the result with its part of speech filled but no gender.
    for (const Known& k : list) {
        if (!k.headword || k.grammar.pos != PartOfSpeech::Noun || !k.grammar.HasGender()) continue;
        if (gender &&
            (gender->masculine != k.grammar.masculine || gender->feminine != k.grammar.feminine ||
             gender->neuter != k.grammar.neuter))
            return result;
        gender = &k.grammar;
    }
    if (gender) {
        result.masculine = gender->masculine;
        result.feminine = gender->feminine;
        result.neuter = gender->neuter;
    }
    return result;
}

} // namespace ov
