/*
 * Turns freedict dictionary entries into linked lines for a SourceWriter. ParseFreedictEntry reads
 * an entry's first line into headwords with their pronunciations, grammar and usage labels, and
 * its later lines into senses of comma-separated translations, counting the glosses and debris it
 * drops. Learn takes entries of either direction's database and fills the grammar index, the list
 * of headwords without a part of speech, and the sets of word pairs the other direction gives or
 * decorates. The first Write after any learning runs Settle to lend parts of speech, then writes
 * each headword's pronunciation, usage and translation lines. Link keeps both importers writing
 * the same language on the left, so that their lines meet.
 */
#include "tools/FreedictImporter.h"

#include "tools/Qualifiers.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace ov {

namespace {

// Only blanks, tabs and carriage returns are trimmed; newlines never reach here because entries
// are split into lines first, so a CRLF line loses its '\r' here.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "12." alone: a sense the database numbers but gives no translation (only a gloss).
bool IsBareSenseNumber(std::string_view t) {
    // Counts the leading digits: for "12." i ends at 2 and t[2] is the final dot, giving true;
    // "12" or "." alone give false.
    std::size_t i = 0;
    while (i < t.size() && IsDigit(t[i]))
        ++i;
    return i > 0 && i + 1 == t.size() && t[i] == '.';
}

// "2. text": the number and the text after it; 0 when the line is not numbered.
int SenseNumber(std::string_view& t) {
    // At most four digits are read, so std::stoi never gets a number too large for int; "12345. x"
    // is treated as unnumbered and gives 0.
    std::size_t i = 0;
    while (i < t.size() && i < 4 && IsDigit(t[i]))
        ++i;
    // The dot must be followed by a space and at least one more character, so "2." and "2.5 m"
    // give 0 and leave t as it was.
    if (i == 0 || i + 1 >= t.size() || t[i] != '.' || t[i + 1] != ' ') return 0;
    int n = std::stoi(std::string(t.substr(0, i)));
    // t loses its prefix only on success: "2. house" becomes "house" and 2 is returned.
    t = Trim(t.substr(i + 2));
    return n;
}

// The database's layout announces a following gloss-only sense at the end of the
// previous line ("esencia 2."); that number carries nothing.
void StripTrailingSenseNumber(std::string_view& t) {
    // Traced on "esencia 2.": i starts at the dot (9), steps back over "2" to 8, finds a space at
    // 7 and keeps "esencia". A dot with no digits before it, or digits reaching the start of the
    // text, leaves t unchanged.
    if (t.size() < 3 || t.back() != '.') return;
    std::size_t i = t.size() - 1;
    while (i > 0 && IsDigit(t[i - 1]))
        --i;
    if (i == t.size() - 1 || i == 0 || t[i - 1] != ' ') return;
    t = Trim(t.substr(0, i - 1));
}

void AppendLabels(std::string& to, std::string_view labels) {
    // Labels met one after another on the same word end up in one comma-separated string: "<n>"
    // then "<f>" give "n, f".
    if (!to.empty()) to += ", ";
    to += Trim(labels);
}

FreedictHead FinishHead(FreedictHead h) {
    // Splitting the head line leaves stray commas and spaces at the ends, such as the blank before
    // a pronunciation, and they are stripped here. The outer parentheses come off only when they
    // are the only ones in the text, so "(a) (b)" stays whole.
    std::string text = CollapseSpace(h.text);
    while (!text.empty() && (text.back() == ',' || text.back() == ' '))
        text.pop_back();
    while (!text.empty() && (text.front() == ',' || text.front() == ' '))
        text.erase(0, 1);
    // "(mirón /../ <n, m>)": the whole headword in parentheses.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')' &&
        text.find_first_of("()", 1) == text.size() - 1)
        text = CollapseSpace(text.substr(1, text.size() - 2));
    h.text = text;
    return h;
}

// Angle brackets feed the current headword's grammar, a slash at the start or after a space opens
// a pronunciation, square brackets give usage labels, and any other character is headword text. A
// comma starts a new headword only once the current one has had a pronunciation or grammar, so
// "casa /kasa/ <n, f>, hogar <n>" gives two headwords, while a comma in plain text stays in it;
// the comma inside "<n, f>" is consumed with the bracket.
std::vector<FreedictHead> ParseHeadLine(std::string_view line) {
    std::vector<FreedictHead> heads;
    FreedictHead cur;
    bool extras = false; // the current headword has had its pronunciation or grammar
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == '<') {
            std::size_t j = line.find('>', i + 1);
            // The bracket counts only when it closes before any further '<'; otherwise the '<'
            // falls through and is kept as text.
            if (j != std::string_view::npos && line.find('<', i + 1) > j) {
                AppendLabels(cur.grammar, line.substr(i + 1, j - i - 1));
                extras = true;
                i = j + 1;
                continue;
            }
        } else if (c == '/' && (i == 0 || line[i - 1] == ' ')) {
            std::size_t end = std::string_view::npos, close = std::string_view::npos;
            // A pronunciation opened by "//" ends at the next "//"; when none follows, the
            // single-slash search below takes over and skips the slash right after the opening
            // one.
            if (i + 1 < line.size() && line[i + 1] == '/') {
                close = line.find("//", i + 2);
                if (close != std::string_view::npos) end = close + 2;
            }
            if (close == std::string_view::npos) {
                close = line.find('/', i + 1);
                if (close == i + 1) close = line.find('/', i + 2);
                if (close != std::string_view::npos) end = close + 1;
            }
            if (close != std::string_view::npos) {
                // p runs from the opening slash up to the closing one, and the loops peel slashes
                // and square brackets, so "/[kasa]/" yields "kasa". An empty pronunciation is not
                // stored but still counts as an extra, so a following comma splits.
                std::string_view p = line.substr(i, close - i);
                while (!p.empty() && (p.front() == '/' || p.front() == '['))
                    p.remove_prefix(1);
                while (!p.empty() && (p.back() == '/' || p.back() == ']'))
                    p.remove_suffix(1);
                p = Trim(p);
                if (!p.empty()) cur.pronunciations.emplace_back(p);
                extras = true;
                i = end;
                continue;
            }
        } else if (c == '[') {
            // An unclosed '[' falls through and is kept as headword text.
            std::size_t j = line.find(']', i + 1);
            if (j != std::string_view::npos) {
                std::string_view label = Trim(line.substr(i + 1, j - i - 1));
                if (!label.empty()) cur.labels.emplace_back(label);
                i = j + 1;
                continue;
            }
        } else if (c == ',' && extras) {
            heads.push_back(FinishHead(std::move(cur)));
            cur = FreedictHead();
            extras = false;
            ++i;
            continue;
        }
        cur.text += c;
        ++i;
    }
    heads.push_back(FinishHead(std::move(cur)));
    // Headwords left empty, e.g. from a doubled comma, are dropped; when none is left,
    // ParseFreedictEntry rejects the entry.
    std::vector<FreedictHead> kept;
    for (auto& h : heads)
        if (!h.text.empty()) kept.push_back(std::move(h));
    return kept;
}

// Splits at commas outside parentheses, brackets and angle brackets.
std::vector<std::string_view> SplitItems(std::string_view t) {
    std::vector<std::string_view> items;
    // One depth counts all three bracket kinds together and never drops below zero, so a stray
    // closer does not hide later commas. "a (b, c), d" splits into "a (b, c)" and " d"; empty
    // input still gives one empty item.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == '(' || c == '[' || c == '<')
            ++depth;
        else if ((c == ')' || c == ']' || c == '>') && depth > 0)
            --depth;
        else if (c == ',' && depth == 0) {
            items.push_back(t.substr(start, i - start));
            start = i + 1;
        }
    }
    items.push_back(t.substr(start));
    return items;
}

bool WhollyParenthesised(std::string_view t) {
    if (t.size() < 2 || t.front() != '(' || t.back() != ')') return false;
    // Returns false as soon as the outer bracket closes before the last character: "(a) (b)" gives
    // false, "(a (b))" gives true.
    int depth = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(')
            ++depth;
        else if (t[i] == ')' && --depth == 0 && i + 1 != t.size())
            return false;
    }
    return true;
}

void ParseTranslations(std::string_view t, FreedictSense& sense, FreedictEntry& entry) {
    t = Trim(t);
    // Leading bracketed labels belong to the whole sense, not to its first translation.
    while (!t.empty() && t.front() == '[') {
        std::size_t j = t.find(']');
        if (j == std::string_view::npos) break;
        std::string_view label = Trim(t.substr(1, j - 1));
        if (!label.empty()) sense.labels.emplace_back(label);
        t = Trim(t.substr(j + 1));
    }
    for (std::string_view raw : SplitItems(t)) {
        std::string_view item = Trim(raw);
        while (!item.empty() && item.front() == '|')
            item = Trim(item.substr(1));
        while (!item.empty() && item.back() == '|')
            item = Trim(item.substr(0, item.size() - 1));
        FreedictTranslation tr;
        std::string text;
        std::string remarks;
        // Angle brackets give the translation's grammar, and square brackets become parenthesised
        // remarks moved after the text: "house [archit.] <n>" gives text "house (archit.)" with
        // grammar "n".
        for (std::size_t i = 0; i < item.size(); ++i) {
            char c = item[i];
            std::size_t j;
            if (c == '<' && (j = item.find('>', i + 1)) != std::string_view::npos) {
                AppendLabels(tr.grammar, item.substr(i + 1, j - i - 1));
                i = j;
            } else if (c == '[' && (j = item.find(']', i + 1)) != std::string_view::npos) {
                std::string_view label = Trim(item.substr(i + 1, j - i - 1));
                if (!label.empty()) remarks += " (" + std::string(label) + ")";
                i = j;
            } else {
                text += c;
            }
        }
        text = CollapseSpace(text);
        if (text.empty() && remarks.empty()) continue;
        // Items made only of bracket remarks are treated the same way; with no earlier translation
        // in this sense there is nothing to attach them to, so they are counted as glosses.
        if (text.empty() || WhollyParenthesised(text)) {
            // A remark on the translation before it ("Zusammenstoß, (Schiffe)").
            if (!sense.translations.empty())
                sense.translations.back().text += " " + CollapseSpace(text + remarks);
            else
                ++entry.glosses;
            continue;
        }
        tr.text = text + remarks;
        sense.translations.push_back(std::move(tr));
    }
}

} // namespace

std::optional<FreedictEntry> ParseFreedictEntry(std::string_view text) {
    FreedictEntry entry;
    // A final newline adds no empty line, because the loop stops once text is empty.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    std::size_t first = 0;
    while (first < lines.size() && Trim(lines[first]).empty())
        ++first;
    // An entry of blank lines, or whose first line yields no headword, is rejected; an entry with
    // headwords but no senses is still returned.
    if (first == lines.size()) return std::nullopt;
    entry.heads = ParseHeadLine(Trim(lines[first]));
    if (entry.heads.empty()) return std::nullopt;

    // Translations stand on the first line and on every numbered line; the other lines
    // are glosses of the sense above them.
    bool sawFirst = false;
    for (std::size_t k = first + 1; k < lines.size(); ++k) {
        std::string_view t = Trim(lines[k]);
        if (t.empty()) continue;
        if (t.substr(0, 2) == "}}") {
            ++entry.debris;
            continue;
        }
        // A bare number opens a sense without translations; after it, as after the first
        // translation line, unnumbered lines are glosses.
        if (IsBareSenseNumber(t)) {
            sawFirst = true;
            continue;
        }
        int number = SenseNumber(t);
        if (number == 0 && sawFirst) {
            ++entry.glosses;
            continue;
        }
        // Only the first content line (number 0) and numbered lines reach here.
        sawFirst = true;
        StripTrailingSenseNumber(t);
        FreedictSense sense;
        sense.number = number;
        ParseTranslations(t, sense, entry);
        // A sense whose items were all empty or glosses is dropped, so the kept sense numbers may
        // have gaps.
        if (!sense.translations.empty()) entry.senses.push_back(std::move(sense));
    }
    return entry;
}

std::optional<std::string> FreedictImporter::Clean(std::string_view text, const char* what) {
    // The drop is blamed on the conversion only when this call raised clean_'s dropped or
    // bad-UTF-8 counters, so text that is empty anyway returns nothing without being counted. The
    // counter name is what plus the reason, e.g. "headwords dropped (no Windows-1252 form)".
    std::size_t dropped = clean_.dropped + clean_.badUtf8;
    auto out = ToCp1252Text(text, clean_);
    if (!out || out->empty()) {
        if (clean_.dropped + clean_.badUtf8 != dropped)
            ++counts[std::string(what) + " dropped (no Windows-1252 form)"];
        return std::nullopt;
    }
    return out;
}

// Headwords and translations come from single lines, so neither holds a newline and the key is
// unambiguous. Learn keys the other direction's head then translation and Write keys translation
// then head, so the same word pair meets.
std::string FreedictImporter::PairKey(const std::string& head, const std::string& translation) {
    return head + '\n' + translation;
}

namespace {

// Only an entry with two or more numbered senses shows its sense numbers.
bool KeepsNumbers(const FreedictEntry& entry) {
    // An entry with only "1. casa" keeps no number; one with numbered senses 1 and 2 keeps both.
    int numbered = 0;
    for (const FreedictSense& s : entry.senses)
        numbered += s.number > 0 ? 1 : 0;
    return numbered >= 2;
}

} // namespace

void FreedictImporter::Learn(const FreedictEntry& entry, LanguageCode from, LanguageCode to) {
    // Conversion statistics go to a scratch object, so learning leaves the counts that Write
    // reports untouched.
    CleanStats scratch;
    // True for an entry of the opposite direction's database, whose headwords are in this
    // importer's target language.
    const bool other = from == to_ && to == from_;
    const bool numbers = other && KeepsNumbers(entry);
    for (const FreedictHead& h : entry.heads) {
        auto cleaned = ToCp1252Text(h.text, scratch);
        if (!cleaned) continue;
        const Qualified head = SplitQualifiers(*cleaned);
        if (head.word.empty()) continue;
        Grammar g = ParseGrammarLabels(h.grammar);
        grammar_.Learn(from, head.word, g, true);
        Untyped untyped{from, to, head.word, {}};
        for (const FreedictSense& s : entry.senses) {
            for (const FreedictTranslation& t : s.translations) {
                auto text = ToCp1252Text(t.text, scratch);
                if (!text || text->empty()) continue;
                const std::string plain = SplitQualifiers(*text).word;
                if (plain.empty()) continue;
                if (other) {
                    givenElsewhere_.insert(PairKey(head.word, plain));
                    // The pair is marked decorated under the same conditions that make Write show
                    // more than the plain word: a kept sense number, sense labels, headword
                    // qualifiers or remarks on the translation itself.
                    if ((numbers && s.number > 0) || !s.labels.empty() ||
                        !head.qualifiers.empty() || plain != *text)
                        decoratedElsewhere_.insert(PairKey(head.word, plain));
                }
                // A translation's own labels are learnt as given; without them it learns the class
                // of its headword's grammar, passing false as the last argument.
                Grammar own = t.grammar.empty() ? Grammar() : ParseGrammarLabels(t.grammar);
                if (!t.grammar.empty())
                    grammar_.Learn(to, plain, own, true);
                else
                    grammar_.Learn(to, plain, ClassOf(g), false);
                // Only headwords without a part of speech keep their translations for Settle.
                if (g.pos == PartOfSpeech::None) untyped.translations.emplace_back(plain, own);
            }
        }
        if (g.pos == PartOfSpeech::None && !untyped.translations.empty())
            untyped_.push_back(std::move(untyped));
    }
    // Any new learning makes the next Write settle again.
    settled_ = false;
}

void FreedictImporter::Settle() {
    // The importers of both directions read the same two databases (in another order) and
    // must lend the same: each round is worked out from what is known before it, and a
    // word is lent a part of speech only where nothing is known of it and every entry
    // agrees. What a headword takes from its translations it passes on, as the lines
    // written do, to its translations that have none ("promover: advance, promote").
    for (int round = 0; round < 4; ++round) {
        std::unordered_map<std::string, std::pair<PartOfSpeech, bool>> lent; // pos, headword
        // A word the index already types gets no offer. The key is the language as one character
        // followed by the text, and a second, different offer for the same key sets it to None, so
        // a word with conflicting offers gets nothing this round.
        auto propose = [&](LanguageCode language, const std::string& text, PartOfSpeech pos,
                           bool headword) {
            if (pos == PartOfSpeech::None ||
                grammar_.Resolve(language, text, Grammar()).pos != PartOfSpeech::None)
                return;
            auto [it, fresh] = lent.emplace(static_cast<char>('0' + language) + text,
                                            std::make_pair(pos, headword));
            if (!fresh && it->second.first != pos) it->second.first = PartOfSpeech::None;
        };
        // Offers are learnt only after this loop, so every check in it reads the index as it stood
        // before the round and the order of untyped_ cannot change the result.
        for (const Untyped& u : untyped_) {
            Grammar hg = grammar_.Resolve(u.from, u.head, Grammar());
            if (hg.pos == PartOfSpeech::None) {
                PartOfSpeech agreed = PartOfSpeech::None;
                bool agree = true;
                // Translations of unknown part of speech are skipped; if the rest agree, e.g.
                // "advance" and "promote" both resolve to verbs, the headword is offered verb. If
                // none is known, agreed stays None, nothing is offered and the next check skips
                // the entry.
                for (const auto& [text, own] : u.translations) {
                    PartOfSpeech pos = grammar_.Resolve(u.to, text, own).pos;
                    if (pos == PartOfSpeech::None) continue;
                    if (agreed != PartOfSpeech::None && agreed != pos) agree = false;
                    agreed = pos;
                }
                if (!agree) continue;
                hg.pos = agreed;
                propose(u.from, u.head, agreed, true);
            }
            if (hg.pos == PartOfSpeech::None) continue;
            // A typed headword, whether known or just offered, offers its class to those
            // translations that had no grammar of their own.
            for (const auto& [text, own] : u.translations)
                if (own.pos == PartOfSpeech::None)
                    propose(u.to, text, grammar_.Resolve(u.to, text, ClassOf(hg)).pos, false);
        }
        bool learnt = false;
        for (const auto& [key, lend] : lent) {
            if (lend.first == PartOfSpeech::None) continue;
            Grammar g;
            g.pos = lend.first;
            grammar_.Learn(static_cast<LanguageCode>(key[0] - '0'), key.substr(1), g, lend.second);
            learnt = true;
        }
        // At most four rounds run, and the loop stops early when a round lends nothing; untyped_
        // is then cleared so a later Settle does not lend the same again.
        if (!learnt) break;
    }
    untyped_.clear();
    settled_ = true;
}

void FreedictImporter::Link(const std::string& head, const std::string& headNote,
                            LinkDirection direction, const std::string& other,
                            const std::string& otherNote, SourceWriter& writer) {
    // The lower language code always stands on the left, so both directions' importers write lines
    // in one orientation: the importer running the other way swaps the sides and turns a one-way
    // direction around, while Both stays as it is.
    if (from_ < to_) {
        writer.Write(head, headNote, direction, other, otherNote);
        return;
    }
    if (direction != LinkDirection::Both)
        direction = direction == LinkDirection::LeftToRight ? LinkDirection::RightToLeft
                                                            : LinkDirection::LeftToRight;
    writer.Write(other, otherNote, direction, head, headNote);
}

void FreedictImporter::Write(const FreedictEntry& entry, SourceWriter& writer) {
    // Settle runs lazily, on the first Write after any Learn.
    if (!settled_) Settle();
    ++counts["entries"];
    counts["glosses dropped (definitions in the source language)"] += entry.glosses;
    counts["conversion debris dropped"] += entry.debris;

    struct Target {
        std::string text;  // as the source writes it, with its remarks: "Gei\xDF (ugs.)"
        std::string plain; // the word: "Gei\xDF"
        Grammar grammar;
    };
    const bool keepNumbers = KeepsNumbers(entry);

    for (const FreedictHead& h : entry.heads) {
        auto cleaned = Clean(h.text, "headwords");
        if (!cleaned) continue;
        const Qualified qualified = SplitQualifiers(*cleaned);
        if (qualified.word.empty()) continue;
        const std::string& head = qualified.word;
        if (!qualified.qualifiers.empty()) ++counts["remarks taken off headwords"];
        Grammar hg = ParseGrammarLabels(h.grammar, &counts["unknown grammar labels"]);

        // Translations first: a headword without grammar takes the part of speech that
        // all its translations agree on.
        std::vector<std::vector<Target>> senses;
        for (const FreedictSense& s : entry.senses) {
            std::vector<Target> targets;
            for (const FreedictTranslation& t : s.translations) {
                auto text = Clean(t.text, "translations");
                if (!text) continue;
                std::string plain = SplitQualifiers(*text).word;
                if (plain.empty()) continue;
                // Without labels of its own, a translation starts from the class of its headword's
                // grammar, and the index may fill in what is missing.
                Grammar g = t.grammar.empty() ? ClassOf(hg) : ParseGrammarLabels(t.grammar);
                g = grammar_.Resolve(to_, plain, g);
                targets.push_back({*text, std::move(plain), g});
            }
            // A vector is pushed for every sense, even an empty one, so senses[k] stays aligned
            // with entry.senses[k] in the loop below.
            senses.push_back(std::move(targets));
        }
        hg = grammar_.Resolve(from_, head, hg);
        // When neither the labels nor the index give the headword a part of speech, it takes the
        // one that every typed translation agrees on and is resolved again with it.
        if (hg.pos == PartOfSpeech::None) {
            std::optional<PartOfSpeech> agreed;
            bool agree = true;
            for (const auto& targets : senses)
                for (const Target& t : targets) {
                    if (t.grammar.pos == PartOfSpeech::None) continue;
                    if (agreed && *agreed != t.grammar.pos) agree = false;
                    agreed = t.grammar.pos;
                }
            if (agreed && agree) {
                hg.pos = *agreed;
                hg = grammar_.Resolve(from_, head, hg);
            }
        }
        const std::string headNote = NoteForText(head, hg, from_);

        std::string prons;
        for (const std::string& p : h.pronunciations) {
            auto text = Clean(p, "pronunciations");
            if (!text) continue;
            if (!prons.empty()) prons += ", ";
            prons += "[" + *text + "]";
        }
        if (!prons.empty()) {
            // Pronunciations and usage labels are one-way lines, "{PRON:} [a], [b]" and "{USAGE:}
            // (a, b)", so they link nowhere themselves and are not indexed.
            Link(head, headNote, LinkDirection::LeftToRight, "{PRON:} " + prons, "", writer);
            ++counts["pronunciations"];
        }
        std::string usage;
        for (const std::string& l : h.labels) {
            auto text = Clean(l, "usage labels");
            if (!text) continue;
            if (!usage.empty()) usage += ", ";
            usage += *text;
        }
        if (!usage.empty()) {
            Link(head, headNote, LinkDirection::LeftToRight, "{USAGE:} (" + usage + ")", "",
                 writer);
            ++counts["usage notes"];
        }

        // Without their glosses, two senses giving the same word would show it twice.
        std::vector<std::string> given;
        for (std::size_t k = 0; k < senses.size(); ++k) {
            const FreedictSense& s = entry.senses[k];
            const bool numberedSense = keepNumbers && s.number > 0;
            std::string labels;
            for (const std::string& l : s.labels) {
                auto text = Clean(l, "usage labels");
                if (!text) continue;
                if (!labels.empty()) labels += ", ";
                labels += *text;
            }
            // What qualifies the sense stands before each of its translations.
            const std::string qualifiers =
                JoinWords({qualified.qualifiers, labels.empty() ? "" : "(" + labels + ")"});
            const std::string number = numberedSense ? std::to_string(s.number) : "";
            for (Target& t : senses[k]) {
                if (std::find(given.begin(), given.end(), t.plain) != given.end()) {
                    ++counts["translations repeated in a later sense left out"];
                    continue;
                }
                given.push_back(t.plain);
                // A translation still untyped takes the class of its headword's part of speech,
                // just as Settle lends it.
                if (t.grammar.pos == PartOfSpeech::None && hg.pos != PartOfSpeech::None)
                    t.grammar = grammar_.Resolve(to_, t.plain, ClassOf(hg));
                const std::string note = NoteForText(t.plain, t.grammar, to_);
                // Translation first, then headword: the order in which Learn recorded the same
                // pair from the other direction's entries.
                const std::string key = PairKey(t.plain, head);
                const std::string shown = JoinWords({number, qualifiers, t.text});
                if (shown != t.plain) {
                    // "1 house" and "(Zool.) Ziege" must be no entries of the other index:
                    // the builder indexes only records that link somewhere, so they link
                    // nowhere themselves.
                    Link(head, headNote, LinkDirection::LeftToRight, shown, note, writer);
                    // The word still leads back to the headword, from the other
                    // direction's own line when that database gives the pair, else here.
                    if (givenElsewhere_.count(key) == 0) {
                        Link(head, headNote, LinkDirection::RightToLeft, t.plain, note, writer);
                        ++counts["numbered or qualified translations linked back plainly"];
                    }
                } else if (decoratedElsewhere_.count(key) > 0) {
                    // This forward line is the way back that the other direction leaves out: there
                    // the pair is shown decorated, and since this database gives the pair, that
                    // importer writes no plain link back of its own.
                    Link(head, headNote, LinkDirection::LeftToRight, t.plain, note, writer);
                    ++counts["links back left to the other direction's numbered or qualified "
                             "senses"];
                } else {
                    // Neither side decorates the pair, so one line links both ways.
                    Link(head, headNote, LinkDirection::Both, t.plain, note, writer);
                }
                ++counts["translations"];
            }
        }
    }
    // Assigned rather than added, because clean_ accumulates over every call.
    counts["characters transliterated"] = clean_.transliterated;
}

} // namespace ov
