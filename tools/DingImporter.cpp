#include "tools/DingImporter.h"

namespace ov {

namespace {

// Grammar inside braces on the German side: "m", "f,n", "pl", "vt", "prp; +Dat.".
// Returns false when the braces hold something else (a case such as "+Gen."); what is
// not grammar goes to rest.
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

// Brackets, braces and slashed abbreviations become remarks in parentheses; the
// search hints between angle brackets go. On the German side the first grammar in
// braces is taken out into grammar.
std::string Rewrite(std::string_view in, Grammar* grammar) {
    std::string out;
    out.reserve(in.size());
    bool haveGrammar = false;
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
            std::string rest;
            if (grammar) {
                Grammar g;
                if (ParseDingGrammar(content, g, rest)) {
                    if (!haveGrammar) *grammar = g;
                    haveGrammar = true;
                    if (!rest.empty()) out += " (" + rest + ")";
                    continue;
                }
            }
            std::string inner(content);
            for (char& x : inner)
                if (x == ';') x = ',';
            out += " (" + inner + ")";
            continue;
        }
        if (c == '[' && (j = in.find(']', i + 1)) != std::string_view::npos) {
            out += " (" + std::string(in.substr(i + 1, j - i - 1)) + ")";
            i = j;
            continue;
        }
        if (c == '/' && (i == 0 || in[i - 1] == ' ') &&
            (j = in.find('/', i + 1)) != std::string_view::npos && j > i + 1 &&
            in.substr(i + 1, j - i - 1).find(' ') == std::string_view::npos &&
            (j + 1 == in.size() || in[j + 1] == ' ' || in[j + 1] == ';' || in[j + 1] == ',')) {
            out += "(" + std::string(in.substr(i + 1, j - i - 1)) + ")";
            i = j;
            continue;
        }
        out += c;
    }
    std::string text = CollapseSpace(out);
    // Remarks moved next to punctuation: "word (x) ;" and "( x" read badly.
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

std::string JoinLines(const std::vector<std::string_view>& lines, std::size_t from,
                      std::size_t to) {
    std::string s;
    for (std::size_t k = from; k < to; ++k) {
        if (!s.empty()) s += ' ';
        s += lines[k];
    }
    return s;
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
    DingEntry entry;
    std::string german = Rewrite(JoinLines(lines, 0, split), &entry.grammar);
    std::string english = Rewrite(JoinLines(lines, split, lines.size()), nullptr);
    if (german.empty() || english.empty()) {
        ++counts["malformed entries skipped"];
        return std::nullopt;
    }
    auto g = ToCp1252Text(german, clean_);
    auto e = ToCp1252Text(english, clean_);
    if (!g || !e || g->empty() || e->empty()) {
        ++counts["entries dropped (no Windows-1252 form)"];
        return std::nullopt;
    }
    entry.german = std::move(*g);
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= e->size(); ++i) {
        char c = i < e->size() ? (*e)[i] : ';';
        if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (c == ';' && depth == 0) {
            std::string alternative = CollapseSpace(std::string_view(*e).substr(start, i - start));
            if (!alternative.empty()) entry.english.push_back(std::move(alternative));
            start = i + 1;
        }
    }
    if (entry.english.empty()) {
        ++counts["malformed entries skipped"];
        return std::nullopt;
    }
    return entry;
}

void DingImporter::Write(const DingEntry& entry, SourceWriter& writer) {
    for (const std::string& english : entry.english)
        if (writer.Write(english, NoteForText(english, ClassOf(entry.grammar), kEnglish),
                         LinkDirection::Both, entry.german,
                         NoteForText(entry.german, entry.grammar, kGerman)))
            ++counts["translations"];
    counts["characters transliterated"] = clean_.transliterated;
}

} // namespace ov
