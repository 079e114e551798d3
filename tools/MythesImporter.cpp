/*
 * Reads a thesaurus data file: an encoding line, then entries made of a header "word|count" and up
 * to count sense lines "field|synonym|...". Import converts a Latin-1 body to UTF-8, turns the
 * headword and each synonym into Windows-1252 through ToCp1252Text with the shared clean_ stats,
 * and merges senses into groups keyed by label and headword spelling. GroupLabel builds that label
 * from the field through kLabelWords for language_. Each group goes to SourceWriter::WriteGroup,
 * and every skip, drop and write is tallied in counts.
 */
#include "tools/MythesImporter.h"

#include "engine/Text.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace ov {

namespace {

struct LabelWord {
    LanguageCode language;
    std::string_view field; // as the file writes it
    std::string_view label; // Windows-1252, no "."
};

// GroupLabel searches this table for rows matching both language_ and the token. When two rows of
// one language share a field, the later row wins, and an empty label drops the token.
constexpr LabelWord kLabelWords[] = {
    {kEnglish, "noun", "noun"},
    {kEnglish, "verb", "verb"},
    {kEnglish, "adj", "adjective"},
    {kEnglish, "adv", "adverb"},
    {kFrench, "Nom", "nom"},
    {kFrench, "Verbe", "verbe"},
    {kFrench, "Adjectif", "adjectif"},
    {kFrench, "Adverbe", "adverbe"},
    {kFrench, "Interjection", "interjection"},
    {kFrench, "Pronom", "pronom"},
    {kFrench, "Pr\xC3\xA9position", "pr\xE9position"},
    {kFrench, "Preposition", "pr\xE9position"},
    {kFrench, "Conjonction", "conjonction"},
    {kFrench, "Determinant", "d\xE9terminant"},
    {kFrench, "?", ""},
    {kSpanish, "m.", "sustantivo masculino"},
    {kSpanish, "f.", "sustantivo femenino"},
    {kSpanish, "adj.", "adjetivo"},
    {kSpanish, "adv.", "adverbio"},
    {kSpanish, "tr.", "verbo transitivo"},
    {kSpanish, "intr.", "verbo intransitivo"},
    {kSpanish, "prnl.", "verbo pronominal"},
    {kSpanish, "intr.-prnl.", "verbo intransitivo y pronominal"},
    {kSpanish, "fig.", "figurado"},
    {kSpanish, "interj.", "interjecci\xF3n"},
    {kSpanish, "prep.", "preposici\xF3n"},
    {kSpanish, "conj.", "conjunci\xF3n"},
    {kItalian, "s.m.", "sostantivo maschile"},
    {kItalian, "s.f.", "sostantivo femminile"},
    {kItalian, "s.m.f.", "sostantivo maschile e femminile"},
    {kItalian, "s.m.inv.", "sostantivo maschile invariabile"},
    {kItalian, "s.f.inv.", "sostantivo femminile invariabile"},
    {kItalian, "v.", "verbo"},
    {kItalian, "v.tr.", "verbo transitivo"},
    {kItalian, "v.intr.", "verbo intransitivo"},
    {kItalian, "v.rifl.", "verbo riflessivo"},
    {kItalian, "agg.", "aggettivo"},
    {kItalian, "avv.", "avverbio"},
    {kItalian, "cong.", "congiunzione"},
    {kItalian, "prep.", "preposizione"},
    {kItalian, "inter.", "interiezione"},
    {kItalian, "pron.", "pronome"},
    {kPortuguese, "s.", "substantivo"},
    {kPortuguese, "adj.", "adjetivo"},
    {kPortuguese, "v.", "verbo"},
    {kPortuguese, "adv.", "adv\xE9rbio"},
};

// The label of a group whose source gives no part of speech.
std::string_view SynonymsWord(LanguageCode language) {
    switch (language) {
    case kFrench:
        return "synonymes";
    case kSpanish:
        return "sin\xF3nimos";
    case kGerman:
        return "Synonyme";
    case kItalian:
        return "sinonimi";
    case kPortuguese:
        return "sin\xF3nimos";
    case kNorwegian:
        return "synonymer";
    default:
        return "synonyms";
    }
}

// Shorter forms of the relation remarks of the English file.
struct Remark {
    std::string_view from, to;
};
// Each remark is replaced at its first occurrence only, in every synonym, before conversion.
constexpr Remark kRemarks[] = {
    {"(generic term)", "(generic)"},
    {"(similar term)", "(similar)"},
    {"(related term)", "(related)"},
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// There is always at least one part: n separators give n+1 parts with empty ones kept, so "a||b"
// gives "a", "", "b". The views point into s.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = s.find(sep, start);
        parts.push_back(s.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// "word|3": the headword and its sense count; false for anything else.
bool ParseHeader(std::string_view line, std::string_view& word, long& count) {
    // The last bar splits off the count. A bar at either end, a non-digit or more than six digits
    // rejects the line, so the count is never empty and strtol cannot overflow.
    std::size_t bar = line.rfind('|');
    if (bar == std::string_view::npos || bar == 0 || bar + 1 == line.size()) return false;
    std::string_view digits = line.substr(bar + 1);
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    if (digits.size() > 6) return false;
    word = Trim(line.substr(0, bar));
    count = std::strtol(std::string(digits).c_str(), nullptr, 10);
    // A word that still holds a bar marks a sense line: "(noun)|a|3" splits into "(noun)|a" and 3,
    // and is rejected.
    return !word.empty() && word.find('|') == std::string_view::npos;
}

} // namespace

// Known tokens become table labels joined by ", ", and unknown ones gather in rest. For Italian
// "(v. Avvilire)", "v." gives "verbo" and "Avvilire" becomes the sense, so the label is "verbo".
std::string MythesImporter::GroupLabel(std::string_view field, std::string* sense) {
    field = Trim(field);
    if (field.size() >= 2 && field.front() == '(' && field.back() == ')')
        field = Trim(field.substr(1, field.size() - 2));
    std::string label;
    std::string rest;
    for (std::string_view token : Split(field, ' ')) {
        token = Trim(token);
        if (token.empty() || token == "-") continue;
        const LabelWord* known = nullptr;
        for (const LabelWord& l : kLabelWords)
            if (l.language == language_ && l.field == token) known = &l;
        if (!known) {
            if (!rest.empty()) rest += ' ';
            rest += token;
            continue;
        }
        if (known->label.empty()) continue;
        if (!label.empty()) label += ", ";
        label += known->label;
    }
    if (!rest.empty()) {
        // A description of the sense rather than a part of speech ("v. Avvilire").
        auto text = ToCp1252Text(rest, clean_);
        if (text && sense) {
            *sense = *text;
            std::replace(sense->begin(), sense->end(), '[', '(');
            std::replace(sense->begin(), sense->end(), ']', ')');
        }
        // With no known token, the converted words themselves become the label and are counted as
        // unknown.
        if (label.empty() && text) {
            ++counts["unknown part-of-speech labels"];
            label = *text;
        }
    }
    // Table labels and fallback text both lose their dots: an unknown Italian field "s.n." yields
    // "sn".
    std::erase(label, '.');
    // An empty field, or one made only of dropped tokens such as French "?", gets the language's
    // synonyms word.
    if (label.empty()) label = SynonymsWord(language_);
    return label;
}

bool MythesImporter::Import(std::string_view data, SourceWriter& writer) {
    std::size_t eol = data.find('\n');
    std::string_view encoding = Trim(data.substr(0, eol));
    std::string converted;
    std::string_view body =
        eol == std::string_view::npos ? std::string_view() : data.substr(eol + 1);
    // body then views converted, which lives to the end of the call. An unknown encoding returns
    // false before anything is counted or written.
    if (encoding == "ISO8859-1" || encoding == "ISO-8859-1") {
        converted = Latin1ToUtf8(body);
        body = converted;
    } else if (encoding != "UTF-8" && encoding != "UTF8") {
        return false;
    }
    std::vector<std::string_view> lines = Split(body, '\n');

    std::size_t i = 0;
    while (i < lines.size()) {
        std::string_view word;
        long count = 0;
        if (Trim(lines[i]).empty()) {
            ++i;
            continue;
        }
        // A nonblank line that is not a header is counted and skipped on its own.
        if (!ParseHeader(Trim(lines[i]), word, count)) {
            ++counts["malformed lines skipped"];
            ++i;
            continue;
        }
        ++i;
        ++counts["entries"];
        // The senses: up to count lines, until something that reads as the next header.
        struct Sense {
            std::string field;
            std::vector<std::string> items;
        };
        std::vector<Sense> senses;
        // The line that stops reading early is not consumed: break skips ++i, so the outer loop
        // tries it next as a header.
        for (long k = 0; k < count && i < lines.size(); ++k, ++i) {
            std::string_view line = Trim(lines[i]);
            std::string_view w2;
            long c2;
            if (line.find('|') == std::string_view::npos || ParseHeader(line, w2, c2)) {
                ++counts["entries with fewer senses than announced"];
                break;
            }
            std::vector<std::string_view> parts = Split(line, '|');
            Sense s;
            s.field = parts[0];
            for (std::size_t p = 1; p < parts.size(); ++p) {
                std::string item(Trim(parts[p]));
                for (const Remark& r : kRemarks) {
                    std::size_t at = item.find(r.from);
                    if (at != std::string::npos) item.replace(at, r.from.size(), r.to);
                }
                if (item.empty()) continue;
                auto text = ToCp1252Text(item, clean_);
                // An item is dropped when it cannot be converted, is empty after conversion, or
                // holds "=", which SourceText would reject.
                if (!text || text->empty() || text->find('=') != std::string::npos) {
                    ++counts["synonyms dropped (\"=\" or no Windows-1252 form)"];
                    continue;
                }
                // Brackets open the sense lines of a group.
                for (char& c : *text) {
                    if (c == '[')
                        c = '(';
                    else if (c == ']')
                        c = ')';
                }
                s.items.push_back(std::move(*text));
            }
            senses.push_back(std::move(s));
        }
        // This check comes after the senses are read, so a dropped headword still consumes its
        // sense lines.
        auto headword = ToCp1252Text(word, clean_);
        if (!headword || headword->empty()) {
            ++counts["headwords dropped (no Windows-1252 form)"];
            continue;
        }
        // Some files keep headwords in lower case only; a sense whose list holds the word
        // with a capital ("Stra\xDF" "e" for "stra\xDF" "e") gives its spelling for that sense.
        auto capitalOnly = [](std::string item, const std::string& word) {
            // The word may carry a remark or stand as a prefix: "Wasser (in: ...)", "Wasser...".
            if (std::size_t p = item.find(" ("); p != std::string::npos) item.resize(p);
            while (!item.empty() && (item.back() == '.' || item.back() == '\x85'))
                item.pop_back();
            // True only for an item that differs from the word in the case of its first byte, as
            // "Hund" against "hund". The word itself gives false.
            return item.size() == word.size() && item != word &&
                   ToLowerChar(static_cast<unsigned char>(item[0])) ==
                       ToLowerChar(static_cast<unsigned char>(word[0])) &&
                   item.compare(1, std::string::npos, word, 1) == 0;
        };

        // One group per part of speech and spelling, in the order the file gives them.
        struct Group {
            std::string label, head, text;
            int senses = 0;
        };
        std::vector<Group> groups;
        for (const Sense& s : senses) {
            std::string head = *headword;
            for (const std::string& item : s.items)
                if (capitalOnly(item, *headword))
                    head = static_cast<char>(item[0]) + headword->substr(1);
            std::string line;
            for (const std::string& item : s.items) {
                // The headword in either spelling is left out, because the line names it once, as
                // head.
                if (item == head || item == *headword) continue;
                line += ", " + item;
            }
            // GroupLabel is not called for such a sense, so its field adds no unknown-label count.
            if (line.empty()) {
                ++counts["senses without synonyms"];
                continue;
            }
            std::string sense;
            std::string label = GroupLabel(s.field, &sense);
            // A new group's text starts with its label and a dot, such as "noun.".
            std::size_t g = 0;
            while (g < groups.size() && (groups[g].label != label || groups[g].head != head))
                ++g;
            if (g == groups.size()) groups.push_back({label, head, label + ".", 0});
            // Every sense line holds the headword: the display keeps only those lines. It
            // also puts "(label): " after the "]" itself.
            ++groups[g].senses;
            // The number counts senses within the group. For a second noun sense of "run" with
            // dash and sprint, the text gains "\n[2]run, dash, sprint".
            groups[g].text += "\n[" + (sense.empty() ? std::to_string(groups[g].senses) : sense) +
                              "]" + head + line;
            ++counts["senses"];
        }
        // A rejected text is not counted, while a duplicate still returns true and counts as a
        // group.
        for (const Group& g : groups)
            if (writer.WriteGroup(g.text, g.head)) ++counts["groups"];
    }
    // Assigned, not added: clean_ accumulates over every call on this importer, so this shows the
    // running total.
    counts["characters transliterated"] = clean_.transliterated;
    return true;
}

} // namespace ov
