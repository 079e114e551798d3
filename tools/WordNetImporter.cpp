/*
 * Reads one part of speech of the lexical database and writes a definition line for each sense of
 * each index headword. Import first walks the data text into a map from synset offset to its words
 * and cleaned gloss. It then walks the index text and looks up each headword's sense offsets in
 * that map. Tallies in counts and clean_ add up across calls, so one importer can take several
 * parts of speech in turn.
 */
#include "tools/WordNetImporter.h"

#include "tools/Grammar.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace ov {

namespace {

struct Synset {
    std::vector<std::string> words; // as written, underscores for blanks
    std::string gloss;              // Windows-1252; empty when it was dropped
};

// A final newline adds no empty line after it.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> t;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start) t.push_back(line.substr(start, i - start));
    }
    return t;
}

// Succeeds only when strtol used the whole field and the value lies from 0 to 999999999, so "12x"
// or "-3" fails. The copy supplies the terminating zero that strtol needs and a string_view lacks.
bool ParseNumber(std::string_view s, int base, long& out) {
    if (s.empty()) return false;
    std::string copy(s);
    char* end = nullptr;
    out = std::strtol(copy.c_str(), &end, base);
    // Offsets have eight digits; a larger count is no count.
    return *end == 0 && out >= 0 && out <= 999999999;
}

// Adjectives carry their syntactic marker on the word: "galore(ip)".
std::string_view StripMarker(std::string_view w) {
    // A marker must follow at least one character: "(ip)" alone stays whole.
    if (!w.empty() && w.back() == ')') {
        std::size_t open = w.rfind('(');
        if (open != std::string_view::npos && open > 0) return w.substr(0, open);
    }
    return w;
}

// Compares case-blind, so a synset word "Paris" matches an index lemma "paris".
bool SameLemma(std::string_view word, std::string_view lemma) {
    if (word.size() != lemma.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(word[i])) !=
            std::tolower(static_cast<unsigned char>(lemma[i])))
            return false;
    return true;
}

std::string Spaced(std::string_view w) {
    std::string s(w);
    for (char& c : s)
        if (c == '_') c = ' ';
    return s;
}

} // namespace

void WordNetImporter::Import(char pos, std::string_view index, std::string_view data,
                             SourceWriter& writer) {
    Grammar g;
    // Any letter other than 'n', 'v' or 'r' is taken as an adjective.
    g.pos = pos == 'n'   ? PartOfSpeech::Noun
            : pos == 'v' ? PartOfSpeech::Verb
            : pos == 'r' ? PartOfSpeech::Adverb
                         : PartOfSpeech::Adjective;
    const std::string note = NoteFor(g, kEnglish);

    std::unordered_map<long, Synset> synsets;
    for (std::string_view line : Lines(data)) {
        if (line.empty() || line[0] == ' ') continue; // the licence at the top
        std::size_t bar = line.find('|');
        std::vector<std::string_view> t = Tokens(line.substr(0, bar));
        long offset = 0, count = 0;
        // Before the bar come the offset (decimal), two more fields, the word count (hexadecimal),
        // then a word and its lexical id per word, so word k is token 4+2k. For example, a count
        // of "0a" means ten words and needs at least 24 tokens. A line without a bar has no gloss
        // and is skipped.
        if (bar == std::string_view::npos || t.size() < 4 || !ParseNumber(t[0], 10, offset) ||
            !ParseNumber(t[3], 16, count) || t.size() < 4 + 2 * static_cast<std::size_t>(count)) {
            ++counts["malformed data lines skipped"];
            continue;
        }
        Synset s;
        for (long k = 0; k < count; ++k)
            s.words.emplace_back(StripMarker(t[4 + 2 * k]));
        ++counts["synsets"];
        // A gloss is the definition, then examples, separated by "; ". A part holding
        // "=" cannot be carried; without its definition the gloss goes.
        std::string gloss;
        std::string_view rest = line.substr(bar + 1);
        bool first = true, keep = true;
        while (keep && !rest.empty()) {
            std::size_t semi = rest.find("; ");
            std::string_view part = rest.substr(0, semi);
            rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 2);
            auto text = ToCp1252Text(part, clean_);
            if (!text || text->find('=') != std::string::npos) {
                // A lost definition ends the loop and leaves the synset's gloss empty. A lost
                // example is only counted, and the parts after it are still joined.
                if (first) keep = false;
                ++counts[first ? "glosses dropped (\"=\" or no Windows-1252 form)"
                               : "examples dropped (\"=\" or no Windows-1252 form)"];
            } else if (!text->empty()) {
                if (!gloss.empty()) gloss += "; ";
                gloss += *text;
            }
            first = false;
        }
        if (keep) s.gloss = std::move(gloss);
        // The synset is stored even without a gloss, so its senses are later skipped quietly
        // rather than counted as pointing nowhere. On a repeated offset the first synset stays.
        synsets.emplace(offset, std::move(s));
    }

    for (std::string_view line : Lines(index)) {
        if (line.empty() || line[0] == ' ') continue;
        std::vector<std::string_view> t = Tokens(line);
        long synsetCount = 0, pointerCount = 0;
        // Index fields are the lemma, the part of speech, the synset count, the pointer count, the
        // pointer symbols, two more counts, then one offset per synset. For example, "dog n 2 1 @
        // 2 0 01 02" has 6+1+2 = 9 tokens.
        if (t.size() < 4 || !ParseNumber(t[2], 10, synsetCount) ||
            !ParseNumber(t[3], 10, pointerCount) ||
            t.size() != 6 + static_cast<std::size_t>(pointerCount + synsetCount)) {
            ++counts["malformed index lines skipped"];
            continue;
        }
        std::string_view lemma = t[0];
        ++counts["headwords"];
        for (long k = 0; k < synsetCount; ++k) {
            long offset = 0;
            auto it = ParseNumber(t[6 + pointerCount + k], 10, offset) ? synsets.find(offset)
                                                                       : synsets.end();
            if (it == synsets.end()) {
                ++counts["senses pointing nowhere"];
                continue;
            }
            const Synset& s = it->second;
            if (s.gloss.empty()) continue;
            std::string_view word = lemma;
            // The synset's own spelling of the lemma, such as its capitals, is preferred. When
            // several words match, the last wins; when none does, the index lemma stays.
            for (const std::string& w : s.words)
                if (SameLemma(w, lemma)) word = w;
            auto head = ToCp1252Text(Spaced(word), clean_);
            if (!head) continue;
            std::string definition = s.gloss;
            // k also counts senses skipped above, so numbers can jump, giving "1" then "3" when
            // sense 2 had no gloss. A headword with one sense gets no number.
            if (synsetCount >= 2) definition = std::to_string(k + 1) + " " + definition;
            if (writer.Write(*head, note, LinkDirection::LeftToRight, definition, ""))
                ++counts["definitions"];
        }
    }
}

} // namespace ov
