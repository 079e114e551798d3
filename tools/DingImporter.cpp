#include "tools/DingImporter.h"

#include "engine/Text.h"
#include "tools/Qualifiers.h"

#include <algorithm>
#include <unordered_map>

namespace ov {

namespace {

// Grammar inside braces: "m", "f,n", "pl", "vt", "prp; +Dat.". Returns false when the
// braces hold something else (a case such as "+Gen."); what is not grammar goes to rest.
bool ParseDingGrammar(std::string_view content, Grammar& g, std::string& rest) {
    bool any = false;
    std::size_t i = 0;
    while (i < content.size()) {
        while (i < content.size() && (content[i] == ',' || content[i] == ';' || content[i] == ' '))
            ++i;
        std::size_t start = i;
        while (i < content.size() && content[i] != ',' && content[i] != ';' && content[i] != ' ')
            ++i;
        if (start == i) break;
        std::string_view w = content.substr(start, i - start);
        PartOfSpeech pos = PartOfSpeech::None;
        if (w == "m")
            g.masculine = true, pos = PartOfSpeech::Noun;
        else if (w == "f")
            g.feminine = true, pos = PartOfSpeech::Noun;
        else if (w == "n")
            g.neuter = true, pos = PartOfSpeech::Noun;
        else if (w == "pl")
            g.plural = true, pos = PartOfSpeech::Noun;
        else if (w == "vt" || w == "vi" || w == "vr" || w == "v")
            pos = PartOfSpeech::Verb;
        else if (w == "adj")
            pos = PartOfSpeech::Adjective;
        else if (w == "adv")
            pos = PartOfSpeech::Adverb;
        else if (w == "interj")
            pos = PartOfSpeech::Interjection;
        else if (w == "num")
            pos = PartOfSpeech::Numeral;
        else if (w == "pron" || w == "ppron")
            pos = PartOfSpeech::Pronoun;
        else if (w == "conj")
            pos = PartOfSpeech::Conjunction;
        else if (w == "prp")
            pos = PartOfSpeech::Preposition;
        else if (w == "art")
            pos = PartOfSpeech::Article;
        if (pos == PartOfSpeech::None) {
            if (!rest.empty()) rest += ", ";
            rest += w;
            continue;
        }
        if (g.pos == PartOfSpeech::None) g.pos = pos;
        any = true;
    }
    return any;
}

// "Eisen" and "(III)-…": the dictd conversion cut the German text at its first
// parenthesis; a group that only continues the word ("Eisen(II,III)-oxid", "Chlor(I)nitrat",
// "5-Ethyl-5-(3-methylbutyl)-…") is glued back without a blank.
bool GluedToWord(std::string_view before, std::string_view annotation) {
    if (annotation.size() < 3 || annotation.front() != '(' || before.empty()) return false;
    std::size_t close = annotation.find(')');
    if (close == std::string_view::npos || close + 1 >= annotation.size()) return false;
    char next = annotation[close + 1];
    if (next == ' ' || next == '{' || next == '[' || next == '<' || next == '/') return false;
    if (before.back() == '-') return true;
    std::string_view content = annotation.substr(1, close - 1);
    return !content.empty() &&
           content.find_first_not_of("IVX0123456789,") == std::string_view::npos;
}

// The German text: its first line, the annotation lines (indented by one blank) and any
// lines it wraps onto.
std::string JoinGerman(const std::vector<std::string_view>& lines, std::size_t to) {
    std::string s;
    for (std::size_t k = 0; k < to; ++k) {
        std::string_view line = lines[k];
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        if (line.empty()) continue;
        if (!s.empty() && !GluedToWord(s, line)) s += ' ';
        s += line;
    }
    return s;
}

std::string JoinLines(const std::vector<std::string_view>& lines, std::size_t from,
                      std::size_t to) {
    std::string s;
    for (std::size_t k = from; k < to; ++k) {
        if (!s.empty()) s += ' ';
        s += lines[k];
    }
    return s;
}

// Blanks moved next to punctuation by taking markup out: "word (x) ;" and "( x".
std::string Tidy(std::string_view in) {
    std::string text = CollapseSpace(in);
    std::string tidy;
    tidy.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && i + 1 < text.size() &&
            (text[i + 1] == ';' || text[i + 1] == ',' || text[i + 1] == ')'))
            continue;
        if (text[i] == ' ' && !tidy.empty() && tidy.back() == '(') continue;
        tidy += text[i];
    }
    return tidy;
}

// "sold; sold" → "sold, sold"; "proved; proved, proven" keeps its ";".
std::string Forms(std::string_view content) {
    std::string out = Tidy(content);
    if (out.find(',') != std::string::npos) return out;
    std::string joined;
    for (char c : out)
        joined += c == ';' ? ',' : c;
    return joined;
}

// Takes one side apart: grammar in braces (the first that holds any), irregular forms in
// braces on the English side, labels in brackets, search hints in angle brackets (which
// go); abbreviations between slashes and the rest of braces become remarks. Labels and
// the remarks at either end of the text are its qualifiers; remarks inside a phrase stay.
DingText ParseSide(std::string_view in, bool english) {
    DingText side;
    std::string body;
    std::string labels;
    body.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        std::size_t j;
        if (c == '<' && (j = in.find('>', i + 1)) != std::string_view::npos) {
            i = j;
            continue;
        }
        if (c == '{' && (j = in.find('}', i + 1)) != std::string_view::npos) {
            std::string_view content = in.substr(i + 1, j - i - 1);
            i = j;
            if (english && content.find(';') != std::string_view::npos) {
                if (side.forms.empty()) side.forms = Forms(content);
                continue;
            }
            Grammar g;
            std::string rest;
            if (ParseDingGrammar(content, g, rest)) {
                if (!side.hasGrammar) side.grammar = g;
                side.hasGrammar = true;
                if (!rest.empty()) body += " (" + rest + ") ";
                continue;
            }
            std::string inner(content);
            std::replace(inner.begin(), inner.end(), ';', ',');
            body += " (" + inner + ") ";
            continue;
        }
        if (c == '[' && (j = in.find(']', i + 1)) != std::string_view::npos) {
            std::string label = Tidy(in.substr(i + 1, j - i - 1));
            if (!label.empty()) labels = JoinWords({labels, "(" + label + ")"});
            i = j;
            continue;
        }
        if (c == '/' && (i == 0 || in[i - 1] == ' ') &&
            (j = in.find('/', i + 1)) != std::string_view::npos && j > i + 1 &&
            in.substr(i + 1, j - i - 1).find(' ') == std::string_view::npos &&
            (j + 1 == in.size() || in[j + 1] == ' ' || in[j + 1] == ';' || in[j + 1] == ',')) {
            body += " (" + std::string(in.substr(i + 1, j - i - 1)) + ") ";
            i = j;
            continue;
        }
        body += c;
    }
    Qualified q = SplitQualifiers(Tidy(body));
    side.text = q.word;
    side.qualifiers = JoinWords({q.qualifiers, labels});
    return side;
}

// The English alternatives: ";" outside brackets of any kind separates them.
std::vector<std::string_view> SplitAlternatives(std::string_view t) {
    std::vector<std::string_view> out;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= t.size(); ++i) {
        char c = i < t.size() ? t[i] : ';';
        if (c == '(' || c == '{' || c == '[' || c == '<')
            ++depth;
        else if ((c == ')' || c == '}' || c == ']' || c == '>') && depth > 0)
            --depth;
        else if (c == ';' && depth == 0) {
            out.push_back(t.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// A German word without a capital is no noun: "interessierend" cannot borrow the noun
// that "interesting" also is.
PartOfSpeech NotWhatGermanSpellingRulesOut(const std::string& german) {
    if (german.empty() || german.find(' ') != std::string::npos) return PartOfSpeech::None;
    unsigned char c = static_cast<unsigned char>(german.front());
    return IsLetterChar(c) && ToLowerChar(c) == c ? PartOfSpeech::Noun : PartOfSpeech::None;
}

// "to go" → "go" for a verb of one word; phrases keep their "to" ("to go it alone").
std::string_view EnglishHeadword(std::string_view text, const Grammar& g) {
    if (g.pos != PartOfSpeech::Verb || text.substr(0, 3) != "to ") return text;
    std::string_view rest = text.substr(3);
    if (rest.empty() || rest.find(' ') != std::string_view::npos) return text;
    return rest;
}

// Objects and the reflexive pronoun around a verb: "etw. kaufen", "to buy sth.".
constexpr std::string_view kGermanObjects[] = {"etw.", "jdn.",      "jdm.",      "jds.",
                                               "sich", "jdn./etw.", "jdm./etw.", "etw./jdn."};
constexpr std::string_view kEnglishObjects[] = {"sth.",     "sb.",     "sb./sth.",
                                                "sth./sb.", "oneself", "yourself"};

// The verb itself of a verb phrase that is one word with its objects ("kaufen" of
// "etw. kaufen", "buy" of "to buy sth."); empty when there is none or it is the text.
std::string PlainVerb(std::string_view text, const Grammar& g, bool english) {
    if (g.pos != PartOfSpeech::Verb) return "";
    std::string_view t = text;
    if (english && t.substr(0, 3) == "to ") t.remove_prefix(3);
    auto isObject = [&](std::string_view w) {
        if (english)
            return std::find(std::begin(kEnglishObjects), std::end(kEnglishObjects), w) !=
                   std::end(kEnglishObjects);
        return std::find(std::begin(kGermanObjects), std::end(kGermanObjects), w) !=
               std::end(kGermanObjects);
    };
    for (bool changed = true; changed;) {
        changed = false;
        std::size_t blank = t.find(' ');
        if (blank != std::string_view::npos && isObject(t.substr(0, blank))) {
            t.remove_prefix(blank + 1);
            changed = true;
        }
        blank = t.rfind(' ');
        if (blank != std::string_view::npos && isObject(t.substr(blank + 1))) {
            t.remove_suffix(t.size() - blank);
            changed = true;
        }
    }
    if (t.empty() || t.size() == text.size() || t.find(' ') != std::string_view::npos ||
        isObject(t))
        return "";
    return std::string(t);
}

} // namespace

std::optional<DingEntry> DingImporter::Parse(std::string_view text) {
    ++counts["entries"];
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    // The translation starts at the first line indented by three blanks.
    std::size_t split = 1;
    while (split < lines.size() && lines[split].substr(0, 3) != "   ")
        ++split;
    if (lines.empty() || split >= lines.size()) {
        ++counts["malformed entries skipped"];
        return std::nullopt;
    }
    auto g = ToCp1252Text(JoinGerman(lines, split), clean_);
    auto e = ToCp1252Text(JoinLines(lines, split, lines.size()), clean_);
    if (!g || !e) {
        ++counts["entries dropped (no Windows-1252 form)"];
        return std::nullopt;
    }
    DingEntry entry;
    entry.german = ParseSide(*g, false);
    if (!entry.german.text.empty())
        for (std::string_view alternative : SplitAlternatives(*e)) {
            DingText english = ParseSide(alternative, true);
            if (!english.text.empty()) entry.english.push_back(std::move(english));
        }
    if (entry.german.text.empty() || entry.english.empty()) {
        ++counts["malformed entries skipped"];
        return std::nullopt;
    }
    return entry;
}

void DingImporter::Learn(const DingEntry& entry) {
    const DingText& german = entry.german;
    if (german.hasGrammar) grammar_.Learn(kGerman, german.text, german.grammar, true);
    if (!german.hasGrammar) untyped_.push_back(entry);
    settled_ = false;
    for (const DingText& english : entry.english) {
        if (english.hasGrammar)
            grammar_.Learn(kEnglish, english.text, ClassOf(english.grammar), true);
        else if (german.hasGrammar)
            grammar_.Learn(kEnglish, english.text, ClassOf(german.grammar), false);
    }
}

Grammar DingImporter::GermanGrammar(const DingEntry& entry, std::vector<Grammar>& english) const {
    const DingText& german = entry.german;
    Grammar gg = grammar_.Resolve(kGerman, german.text, german.grammar);
    const PartOfSpeech ruledOut =
        german.hasGrammar ? PartOfSpeech::None : NotWhatGermanSpellingRulesOut(german.text);
    english.clear();
    for (const DingText& e : entry.english)
        english.push_back(grammar_.Resolve(
            kEnglish, e.text, e.hasGrammar ? ClassOf(e.grammar) : ClassOf(gg), ruledOut));
    if (gg.pos == PartOfSpeech::None) {
        PartOfSpeech agreed = PartOfSpeech::None;
        bool agree = true;
        for (const Grammar& g : english) {
            if (g.pos == PartOfSpeech::None) continue;
            if (agreed != PartOfSpeech::None && agreed != g.pos) agree = false;
            agreed = g.pos;
        }
        if (agree && agreed != PartOfSpeech::None) {
            gg.pos = agreed;
            gg = grammar_.Resolve(kGerman, german.text, gg);
        }
    }
    return gg;
}

void DingImporter::Settle() {
    // Each round is worked out before anything is lent, so that the order of the entries
    // does not matter; a text lent its part of speech in one round ("verfasst" of
    // "verfasst {adj}") lends it to the texts of other entries in the next ("penned").
    std::vector<Grammar> english;
    for (int round = 0; round < 4; ++round) {
        std::unordered_map<std::string, PartOfSpeech> lent; // language digit + text
        auto propose = [&](LanguageCode language, const std::string& text, PartOfSpeech pos) {
            if (pos == PartOfSpeech::None ||
                grammar_.Resolve(language, text, Grammar()).pos != PartOfSpeech::None)
                return;
            auto [it, fresh] = lent.emplace(static_cast<char>('0' + language) + text, pos);
            if (!fresh && it->second != pos) it->second = PartOfSpeech::None;
        };
        for (const DingEntry& entry : untyped_) {
            const Grammar gg = GermanGrammar(entry, english);
            propose(kGerman, entry.german.text, gg.pos);
            for (std::size_t k = 0; k < entry.english.size(); ++k)
                propose(kEnglish, entry.english[k].text, english[k].pos);
        }
        bool learnt = false;
        for (const auto& [key, pos] : lent) {
            if (pos == PartOfSpeech::None) continue;
            Grammar g;
            g.pos = pos;
            const LanguageCode language = static_cast<LanguageCode>(key[0] - '0');
            grammar_.Learn(language, key.substr(1), g, language == kGerman);
            learnt = true;
        }
        if (!learnt) break;
    }
    untyped_.clear();
    untyped_.shrink_to_fit();
    settled_ = true;
}

void DingImporter::Write(const DingEntry& entry, SourceWriter& writer) {
    if (!settled_) Settle();
    const DingText& german = entry.german;
    std::vector<Grammar> eg;
    const Grammar gg = GermanGrammar(entry, eg);
    const std::string germanNote = NoteForText(german.text, gg, kGerman);
    if (IsExclamation(german.text)) ++counts["exclamations noted after the word"];
    const std::string germanVerb = PlainVerb(german.text, gg, false);

    for (std::size_t k = 0; k < entry.english.size(); ++k) {
        const DingText& english = entry.english[k];
        const std::string word(EnglishHeadword(english.text, eg[k]));
        if (word.size() != english.text.size()) ++counts["English verbs written without \"to\""];
        const std::string note = NoteForText(word, ClassOf(eg[k]), kEnglish);
        const std::string englishVerb = PlainVerb(word, eg[k], true);
        if (!english.forms.empty()) {
            const std::string forms = "{FORMS:} " + english.forms;
            if (writer.Write(word, note, LinkDirection::LeftToRight, forms, ""))
                ++counts["irregular forms"];
            if (!englishVerb.empty())
                writer.Write(englishVerb, note, LinkDirection::LeftToRight, forms, "");
        }
        // Each headword shows the other's text with its own qualifiers before it, as a
        // sense indicator; the qualified texts link nowhere, so they are no entries.
        std::string germanShown = german.text;
        std::string englishShown = word;
        if (german.qualifiers.empty() && english.qualifiers.empty() && english.forms.empty()) {
            if (writer.Write(word, note, LinkDirection::Both, german.text, germanNote))
                ++counts["translations"];
        } else {
            germanShown = JoinWords({english.qualifiers, german.text, german.qualifiers});
            englishShown = JoinWords({german.qualifiers, word,
                                      english.forms.empty() ? "" : "(" + english.forms + ")",
                                      english.qualifiers});
            bool ok = writer.Write(word, note, LinkDirection::LeftToRight, germanShown, germanNote);
            ok = writer.Write(englishShown, note, LinkDirection::RightToLeft, german.text,
                              germanNote) &&
                 ok;
            if (ok) {
                ++counts["translations"];
                ++counts["translations with qualifiers beside them"];
            }
        }
        // The verb of a phrase ("kaufen" of "etw. kaufen") is an entry of its own that
        // shows the phrase's translation.
        if (!germanVerb.empty() &&
            writer.Write(englishShown, note, LinkDirection::RightToLeft, germanVerb, germanNote))
            ++counts["verbs of verb phrases linked on their own"];
        if (!englishVerb.empty() &&
            writer.Write(englishVerb, note, LinkDirection::LeftToRight, germanShown, germanNote))
            ++counts["verbs of verb phrases linked on their own"];
    }
    counts["characters transliterated"] = clean_.transliterated;
}

} // namespace ov
