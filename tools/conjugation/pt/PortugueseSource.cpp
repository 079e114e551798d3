/*
 * Turns a conjugation source text and dictionary exports into one paradigm per verb, using our
 * tense and person numbers, and writes a report alongside. ReadPortugueseSource first parses the
 * source into SourceParadigm records and an ordered Listed table of verbs. It then conjugates each
 * verb by cutting the paradigm's ending off the verb and appending each line's items. Verbs
 * without a paradigm, and dictionary verbs the source lacks, are matched by FindRule against
 * kEndingRules, where the first matching rule wins. PortugueseSourceCommand reads the exports
 * through PortugueseDictionaryVerbs, then reads the source, then writes the TSV and the report.
 */
#include "tools/conjugation/pt/PortugueseSource.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <istream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <unordered_map>

namespace ov::conjgen {

namespace {

// An export's languages header must carry this number on one side for its entries to be read; any
// other pair of numbers ends the scan with no verbs.
constexpr int kPortugueseCode = 6;

// Where the lines of the source go: our tense for each six-person line.
struct LineTense {
    std::string_view code;
    int tense;
};
// Conjugate walks this table in order, so a verb's cells come out tense by tense in this sequence,
// before the imperative and nominal cells.
constexpr LineTense kSixPersonLines[] = {
    {"PI", 2}, {"II", 3}, {"FI", 4}, {"EI", 5},  {"MI", 6},
    {"PS", 7}, {"IS", 8}, {"FS", 9}, {"TI", 10}, {"IP", 12},
};
constexpr std::string_view kImperativeLine = "IA"; // persons 2 to 6 of tense 11
constexpr std::string_view kNominalLine = "FN";    // infinitive, gerund (13), participle (14)
constexpr std::string_view kIgnoredLine = "IN";    // the negative imperative
constexpr int kImperative = 11;
constexpr int kGerund = 13;
constexpr int kParticiple = 14;

// Plain typos of the source's paradigms, corrected for every verb that follows them:
// paradigm verb, line, item (from 0), as the source writes it, as it should be.
struct Correction {
    std::string_view paradigm;
    std::string_view line;
    std::size_t item;
    std::string_view wrong;
    std::string_view right;
    std::string_view why;
};
// A correction applies only when paradigm, line code and the item as read all match exactly; each
// one applied is recorded for the report with the full wrong and right forms.
constexpr Correction kCorrections[] = {
    {"aguar", "EI", 5, "aguou", "aguaram", "third person plural of the preterite (aguaram)"},
    {"ouvir", "IA", 3, "çais", "vi", "the imperative's vós is ouvi, not the subjunctive's ouçais"},
};

// How a verb the source lists without a paradigm, or only a dictionary lists, is placed:
// the first rule whose ending the verb has (and, when prefixes are given, whose prefix is
// one of them; "*" is any prefix) decides. like names the verb of the source whose
// paradigm it takes; an empty like is a family that the ending does not decide.
struct EndingRule {
    std::string_view ending;
    std::string_view like;
    // A space-separated list compared with everything before the ending: with "re tres", "reler"
    // matches the ler rule but "eler" does not.
    std::string_view prefixes = {};
};
// clang-format off
constexpr EndingRule kEndingRules[] = {
    // Compounds of irregular verbs.
    {"fazer", "fazer", "*"},     {"dizer", "dizer", "*"},       {"trazer", "trazer", "*"},
    {"querer", "querer", "*"},   {"saber", "saber", "*"},       {"caber", "caber", "*"},
    {"prover", "prover", "*"},   {"precaver", "precaver", "*"}, {"screver", "escrever"},
    {"por", "propor"},
    {"ter", "conter", "abs a con de entre man ob re sus"},
    {"vir", "advir", "a ad con contra de descon desa entre inter ob pro re recon sobre"},
    {"ver", "ver", "ante entre inter pre re"},
    {"valer", "valer", "des equi"}, {"crer", "crer", "des"}, {"ler", "ler", "re tres"},
    {"rir", "rir", "sor"},          {"abrir", "abrir", "*"},  {"ouvir", "ouvir", "*"},
    {"pedir", "pedir", "*"},        {"medir", "medir", "*"},  {"seguir", "seguir", "*"},
    {"sentir", "sentir", "*"},      {"cobrir", "cobrir", "*"}, {"dormir", "dormir", "*"},
    {"engolir", "engolir", "*"},    {"fugir", "fugir", "*"},  {"subir", "subir", "*"},
    {"prevenir", "prevenir", "*"},  {"struir", "construir", "con de recon"},
    // -ir verbs whose stem vowel changes: the source's paradigm of the ending.
    {"gredir", "progredir"}, {"egrir", "denegrir"}, {"ertir", "advertir"},
    {"etir", "refletir"},    {"entir", "mentir"},   {"estir", "vestir"},
    {"ervir", "servir"},     {"elir", "compelir"},  {"erir", "ferir"},
    {"ergir", "convergir"},  {"erzir", "cerzir"},   {"ormir", "dormir"},
    {"ossir", "tossir"},     {"obrir", "cobrir"},   {"ortir", "sortir"},
    {"ubir", "subir"},       {"uspir", "cuspir"},   {"upir", "entupir"},
    {"ulir", "bulir"},       {"uzir", "traduzir"},  {"oibir", "proibir"},
    {"eunir", "reunir"},
    // Endings shared by verbs of different families (acudir, iludir; sumir, assumir;
    // fugir, mugir; engolir, polir, abolir; explodir, eclodir; pedir, progredir;
    // prevenir, discernir; fletir, reflectir; arguir; delinquir; fazer, jazer, aprazer).
    {"udir", ""}, {"umir", ""}, {"ugir", ""}, {"olir", ""}, {"odir", ""}, {"edir", ""},
    {"enir", ""}, {"ectir", ""}, {"güir", ""}, {"quir", ""}, {"azer", ""},
    // Spelling that the ending decides.
    {"gir", "afligir"},     {"guir", "extinguir"}, {"uir", "atribuir"}, {"air", "cair"},
    {"çar", "abraçar"},     {"car", "comunicar"},  {"gar", "chegar"},   {"ear", "passear"},
    {"aguar", "aguar"},     {"equar", "adequar"},  {"guar", "apaziguar"},
    {"quar", "apaziguar"},  {"oar", "magoar"},     {"quizar", "cantar"},  {"guizar", "cantar"},
    {"aizar", "enraizar"},
    {"eizar", "enraizar"},  {"uizar", "enraizar"}, {"cer", "conhecer"}, {"ger", "proteger"},
    {"guer", "erguer"},     {"oer", "moer"},
    // The regular verbs of each group.
    {"ar", "cantar"},       {"er", "vender"},
};
// clang-format on
constexpr std::string_view kRegularIr = "partir";

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx); "ção" is 5 bytes but 3
// characters.
std::size_t CharCount(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The text without its last n characters.
std::string DropLast(std::string_view utf8, std::size_t n) {
    // Walks back one byte at a time and counts a character only on a lead byte, so a multi-byte
    // letter is removed whole. Example: DropLast("pôr", 2) steps over r, then the two bytes of ô,
    // and returns "p". An n past the length gives an empty string.
    std::size_t end = utf8.size();
    while (n > 0 && end > 0) {
        --end;
        if ((static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80) --n;
    }
    return std::string(utf8.substr(0, end));
}

// Empty fields are kept, leading and trailing ones included: "IA:a::b:" gives IA, a, "", b, "". An
// empty text gives one empty part, so callers can always read the first field.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// Spaces and tabs are stripped from both ends and a carriage return only from the end, so CRLF
// lines read like LF lines.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The ignored IN code counts as a line code here, so the parser recognizes it and drops it instead
// of failing on it as a malformed verb.
bool IsLineCode(std::string_view code) {
    if (code == kImperativeLine || code == kNominalLine || code == kIgnoredLine) return true;
    for (const LineTense& l : kSixPersonLines)
        if (l.code == code) return true;
    return false;
}

// One paradigm as read. Each entry of lines holds the endings for one line code, appended to a
// verb's stem.
struct SourceParadigm {
    std::string stem;
    std::string ending;
    std::string participle; // a second participle of the paradigm's own verb
    bool broken = false;    // a line of the wrong shape: its verbs are left out
    // Starts as a copy of the previous paradigm's lines; the paradigm's own lines then replace
    // entries by code.
    std::map<std::string, std::vector<std::string>, std::less<>> lines;

    std::string Verb() const { return stem + ending; }
};

// The verb's paradigm, in our numbers; extra is a second participle.
Paradigm Conjugate(const std::string& verb, const SourceParadigm& p, const std::string& extra) {
    // The stem is cut by character count, not by matching text, so callers check that the verb
    // ends in the paradigm's ending. Example: ending "ar", verb "falar" gives stem "fal", and item
    // "ava" gives "falava"; an empty item gives "-".
    Paradigm out{verb, {}};
    const std::string stem = DropLast(verb, CharCount(p.ending));
    auto form = [&](const std::string& ending) { return ending.empty() ? "-" : stem + ending; };
    for (const LineTense& l : kSixPersonLines) {
        auto it = p.lines.find(l.code);
        if (it == p.lines.end()) continue;
        // Six-person lines were checked at parse time to hold exactly six items, so person - 1
        // stays in range.
        for (int person = 1; person <= 6; ++person)
            out.cells.push_back({l.tense, person, form(it->second[person - 1])});
    }
    if (auto it = p.lines.find(kImperativeLine); it != p.lines.end()) {
        // The imperative has no first person, so a "-" cell fills it, and the five IA items become
        // persons 2 to 6.
        out.cells.push_back({kImperative, 1, "-"});
        for (int person = 2; person <= 6; ++person)
            out.cells.push_back({kImperative, person, form(it->second[person - 2])});
    }
    if (auto it = p.lines.find(kNominalLine); it != p.lines.end()) {
        // The FN items are infinitive, gerund and participle. The infinitive is not written, and
        // both other forms go under person 1.
        out.cells.push_back({kGerund, 1, form(it->second[1])});
        std::string participle = form(it->second[2]);
        // An extra participle replaces a nonexistent form, is appended after a comma to an
        // existing one, and is dropped when equal to it. Example: "aceitado" with extra "aceito"
        // gives "aceitado, aceito".
        if (!extra.empty() && extra != participle)
            participle = participle == "-" ? extra : participle + ", " + extra;
        out.cells.push_back({kParticiple, 1, participle});
    }
    return out;
}

// "*" accepts any nonempty prefix, but an empty prefix never matches. So a prefixed rule skips the
// bare verb, which falls through to later rules.
bool HasPrefix(std::string_view list, std::string_view prefix) {
    if (prefix.empty()) return false;
    if (list == "*") return true;
    for (const std::string& p : Split(list, ' '))
        if (p == prefix) return true;
    return false;
}

// The last vowel of an -ir verb's stem (a, e, i, o, u, accents ignored), 0 without one.
char StemVowel(std::string_view verb) {
    // Drops the two characters of "ir", then scans bytes backwards. The bytes of accented letters
    // equal none of the five letters and are passed over. Example: "ferir" gives stem "fer" and
    // 'e'; "cumprir" gives 'u'.
    const std::string stem = DropLast(verb, 2);
    for (std::size_t i = stem.size(); i-- > 0;) {
        const char c = stem[i];
        if (c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u') return c;
    }
    return 0;
}

// The rule that places a verb by its ending, nullptr when none (an infinitive in -ir with
// no rule: partir, unless strict asks about its stem vowel).
const EndingRule* FindRule(std::string_view verb) {
    // The first match wins, so table order is priority: compounds before plain endings, "aguar"
    // before "guar", and "ar" and "er" last as catch-alls. There is no catch-all for -ir, so an
    // -ir verb with no specific ending gets nullptr. Example: "refazer" matches "fazer" with
    // prefix "re".
    for (const EndingRule& rule : kEndingRules) {
        if (!verb.ends_with(rule.ending)) continue;
        if (!rule.prefixes.empty() &&
            !HasPrefix(rule.prefixes, verb.substr(0, verb.size() - rule.ending.size())))
            continue;
        return &rule;
    }
    return nullptr;
}

} // namespace

// Lines are skipped until a languages header appears. That header fixes which side of each entry
// is Portuguese, or ends the scan. After it, each entry is split at its first separator, the
// Portuguese side is cleaned, and the result is kept if it looks like an infinitive.
std::vector<std::string> PortugueseDictionaryVerbs(const DictionaryExport& module) {
    std::vector<std::string> verbs;
    std::istringstream in(module.text);
    std::string line;
    int side = -1;
    bool thesaurus = false;
    // Captures the first number and the first number after the first comma: the language codes of
    // the left and right sides.
    static const std::regex languages(R"(^# languages:\s*(\d+)[^,]*,\s*(\d+))");
    static const std::regex separator(R"( (=>=|=<=|=) )");
    static const std::regex word(R"(^[a-zàáâãçéêíóôõúü]+(-[a-zàáâãçéêíóôõúü]+)*$)");
    static const std::regex infinitive(R"((ar|er|ir|or|ôr)$)");
    std::set<std::string> seen;
    while (std::getline(in, line)) {
        std::smatch m;
        if (side < 0) {
            if (std::regex_search(line, m, languages)) {
                const int a = std::stoi(m[1]);
                const int b = std::stoi(m[2]);
                // side 0 means the left side is Portuguese, 1 means the right side, and -2 means
                // neither; -1 means no header has been seen yet.
                side = a == kPortugueseCode ? 0 : b == kPortugueseCode ? 1 : -2;
                // When the other side's code is zero, entries are read as a thesaurus: the other
                // side must start with "verbo." and the Portuguese side is taken without needing a
                // "[v.]" tag.
                thesaurus = (side == 0 ? b : a) == 0;
            }
            if (side == -2) return verbs;
            continue;
        }
        if (!std::regex_search(line, m, separator)) continue;
        const std::string left = m.prefix().str();
        const std::string right = m.suffix().str();
        std::string_view text = side == 0 ? left : right;
        if (thesaurus) {
            if (!std::string_view(side == 0 ? right : left).starts_with("verbo.")) continue;
        } else {
            text = Trim(text);
            if (!text.ends_with("[v.]")) continue;
            text.remove_suffix(4);
        }
        text = Trim(text);
        // Leading digits such as a sense number are stripped. Example: "2 correr [v.]" loses
        // "[v.]", is trimmed, loses "2", and is trimmed again to "correr".
        while (!text.empty() && text.front() >= '0' && text.front() <= '9')
            text.remove_prefix(1);
        text = Trim(text);
        std::string verb(text);
        // "-se" is removed before the word check, so "lavar-se" counts as "lavar". Other
        // hyphenated words still need an infinitive ending, which "or" and "ôr" extend to pôr and
        // its compounds.
        if (verb.ends_with("-se")) verb.resize(verb.size() - 3);
        if (!std::regex_match(verb, word) || !std::regex_search(verb, infinitive)) continue;
        // Two words run together ("fazercair" for fazer cair): no verb starts with fazer.
        if (verb.size() > 5 && verb.starts_with("fazer")) continue;
        // The set removes duplicates while verbs keeps the order of first appearance.
        if (seen.insert(verb).second) verbs.push_back(verb);
    }
    return verbs;
}

// Works in two passes. The whole source is read first, so a rule may name a paradigm defined
// anywhere in it. Only malformed structure returns nullopt; bad shapes, duplicates and unplaceable
// verbs go into result.problems and the rest are still produced.
std::optional<PortugueseSourceResult>
ReadPortugueseSource(std::istream& source, const std::vector<std::string>& dictionaryVerbs,
                     std::string* error) {
    PortugueseSourceResult result;
    std::vector<SourceParadigm> paradigms;
    // The source's verbs in order: the paradigm (index) or none, and a second participle.
    struct Listed {
        std::string verb;
        std::optional<std::size_t> paradigm;
        std::string extra;
    };
    std::vector<Listed> listed;
    std::unordered_map<std::string, std::size_t> listedIndex;
    bool undistributed = false;
    // Returns nullopt so that "return fail(...)" ends the function with an empty optional; error
    // may be null.
    auto fail = [&](std::size_t number, const std::string& why) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    // The first listing of a verb wins. A verb that does not end in its paradigm's ending is
    // dropped here, which keeps Conjugate's character-count stem cut correct.
    auto list = [&](const std::string& verb, std::optional<std::size_t> paradigm,
                    const std::string& extra) {
        if (listedIndex.count(verb)) {
            result.problems.push_back(verb + ": listed again (the first listing is kept)");
            return;
        }
        if (paradigm && !verb.ends_with(paradigms[*paradigm].ending)) {
            result.problems.push_back(verb + ": does not end in its paradigm's ending -" +
                                      paradigms[*paradigm].ending);
            return;
        }
        listedIndex.emplace(verb, listed.size());
        listed.push_back({verb, paradigm, extra});
    };

    std::string raw;
    for (std::size_t number = 1; std::getline(source, raw); ++number) {
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // From here on, plain verbs are listed without a paradigm, even if a later paradigma line
        // starts a paradigm.
        if (line == "000000000:") {
            undistributed = true;
            continue;
        }
        std::vector<std::string> fields = Split(line, ':');
        if (fields[0] == "paradigma") {
            if (fields.size() < 3 || fields.size() > 4 || fields[2].empty())
                return fail(number, "a paradigm is paradigma:STEM:ENDING[:PARTICIPLE]");
            SourceParadigm p;
            // Line inheritance: a new paradigm starts with every line of the one before it, and
            // its own lines override them.
            if (!paradigms.empty()) p.lines = paradigms.back().lines;
            p.stem = fields[1];
            p.ending = fields[2];
            if (fields.size() == 4) p.participle = fields[3];
            paradigms.push_back(std::move(p));
            // The paradigm's own verb is listed under it, with the paradigm's participle field as
            // its extra participle.
            list(paradigms.back().Verb(), paradigms.size() - 1, paradigms.back().participle);
            continue;
        }
        if (IsLineCode(fields[0])) {
            if (paradigms.empty()) return fail(number, "a line of endings before any paradigm");
            // Expected item counts after the code: IA and IN take five, FN takes three, every
            // other line six.
            const std::size_t want = fields[0] == kImperativeLine || fields[0] == kIgnoredLine ? 5
                                     : fields[0] == kNominalLine                               ? 3
                                                                                               : 6;
            // IN must follow a paradigm but is not counted or stored.
            if (fields[0] == kIgnoredLine) continue;
            SourceParadigm& p = paradigms.back();
            std::vector<std::string> items(fields.begin() + 1, fields.end());
            // A line of no forms at all may have one item too few (precaver's PS).
            const bool none = std::all_of(items.begin(), items.end(),
                                          [](const std::string& i) { return i.empty(); });
            // Only a line whose items are all empty is padded. A nonempty line with the wrong
            // count is not stored and marks the paradigm broken, which drops every verb under it,
            // its own verb included.
            if (none && items.size() < want) items.resize(want);
            if (items.size() != want) {
                result.problems.push_back("line " + std::to_string(number) + ": " + fields[0] +
                                          " of " + p.Verb() + " has " +
                                          std::to_string(items.size()) + " items, not " +
                                          std::to_string(want) + "; its verbs are left out");
                p.broken = true;
                continue;
            }
            for (const Correction& c : kCorrections) {
                if (p.Verb() == c.paradigm && fields[0] == c.line && items[c.item] == c.wrong) {
                    items[c.item] = std::string(c.right);
                    result.corrections.push_back(p.Verb() + " " + std::string(c.line) + ": " +
                                                 p.stem + std::string(c.wrong) + " → " + p.stem +
                                                 std::string(c.right) + " (" + std::string(c.why) +
                                                 ")");
                }
            }
            // Replaces any line of the same code inherited from the previous paradigm.
            p.lines[fields[0]] = std::move(items);
            continue;
        }
        // A verb, possibly with a second participle.
        if (fields.size() > 2 || fields[0].empty() ||
            fields[0].find_first_of(" \t") != std::string::npos)
            return fail(number, "expected a verb or a line of endings: " + std::string(line));
        const std::string extra = fields.size() == 2 ? fields[1] : std::string();
        // A verb before any paradigm, or after the undistributed marker, is listed without a
        // paradigm and later placed by its ending.
        if (undistributed || paradigms.empty())
            list(fields[0], std::nullopt, extra);
        else
            list(fields[0], paradigms.size() - 1, extra);
    }
    result.paradigms = paradigms.size();

    // Finds the paradigm a rule names: nullptr when that verb is not listed, or is listed without
    // a paradigm of its own.
    auto paradigmOf = [&](std::string_view verb) -> const SourceParadigm* {
        auto it = listedIndex.find(std::string(verb));
        if (it == listedIndex.end() || !listed[it->second].paradigm) return nullptr;
        return &paradigms[*listed[it->second].paradigm];
    };
    // Places a verb by its ending; false when the ending does not decide (strict) or the
    // paradigm the rule names is not the source's.
    auto place = [&](const std::string& verb, const std::string& extra, bool strict,
                     std::vector<Placement>& placed) {
        const EndingRule* rule = FindRule(verb);
        std::string like;
        std::string why;
        if (rule && !rule->like.empty()) {
            like = rule->like;
            // The reason is the ending for plain rules and "compound of X" for rules with a prefix
            // list.
            why = rule->prefixes.empty() ? "-" + std::string(rule->ending)
                                         : "compound of " + std::string(rule->like);
        } else if (rule && strict) {
            result.dictionaryUndecided.push_back(verb + " (-" + std::string(rule->ending) + ")");
            return false;
        } else if (verb.ends_with("ir")) {
            const char vowel = StemVowel(verb);
            // Example: "florir" matches no rule ("rir" needs the prefix "sor"), and its stem vowel
            // is 'o', so a dictionary verb is left out; "cumprir" has 'u' and takes partir.
            if (strict && (vowel == 'e' || vowel == 'o')) {
                result.dictionaryUndecided.push_back(verb + " (an -ir stem in " +
                                                     std::string(1, vowel) + ")");
                return false;
            }
            like = kRegularIr;
            why = "-ir";
        } else if (rule) {
            // The source's own verb in a family the ending does not decide: as the source
            // gives it, regular.
            like = verb.ends_with("ar") ? "cantar" : "vender";
            why = "-" + verb.substr(verb.size() - 2);
        } else {
            result.problems.push_back(verb + ": not an infinitive");
            return false;
        }
        const SourceParadigm* p = paradigmOf(like);
        // The named paradigm must exist, be unbroken, and have an ending the verb really ends in;
        // otherwise the verb is reported, not conjugated.
        if (!p || p->broken || !verb.ends_with(p->ending)) {
            result.problems.push_back(verb + ": the paradigm of " + like + " does not serve it");
            return false;
        }
        result.verbs.push_back(Conjugate(verb, *p, extra));
        placed.push_back({verb, like, why});
        return true;
    };

    // Verbs under a broken paradigm are reported. Those with a paradigm are conjugated directly.
    // The rest are placed leniently, so family endings and -ir stems never leave them out.
    for (const Listed& l : listed) {
        if (l.paradigm && paradigms[*l.paradigm].broken) {
            result.problems.push_back(l.verb + ": its paradigm has a line of the wrong shape");
        } else if (l.paradigm) {
            result.verbs.push_back(Conjugate(l.verb, paradigms[*l.paradigm], l.extra));
            ++result.listedUnderParadigm;
        } else {
            place(l.verb, l.extra, false, result.sourceByEnding);
        }
    }
    // The set removes duplicates and sorts, so dictionary placements come in byte order, and the
    // count is of distinct verbs.
    std::set<std::string> dictionary(dictionaryVerbs.begin(), dictionaryVerbs.end());
    result.dictionaryVerbs = dictionary.size();
    for (const std::string& verb : dictionary) {
        // Any verb the source lists is skipped here, even when it was dropped as broken or
        // unplaceable.
        if (listedIndex.count(verb)) continue;
        place(verb, {}, true, result.dictionaryByEnding);
    }
    return result;
}

void WritePortugueseSourceReport(const PortugueseSourceResult& r, std::ostream& out) {
    const std::size_t sourceVerbs = r.listedUnderParadigm + r.sourceByEnding.size();
    out << "Portuguese source: gconjugue-common (" << r.paradigms << " paradigms) and the verbs "
        << "of our Portuguese dictionaries\n\n";
    out << "Verbs of the source: " << sourceVerbs << " (" << r.listedUnderParadigm
        << " with their paradigm, " << r.sourceByEnding.size()
        << " listed without one and placed by their ending)\n";
    out << "Verbs of the dictionaries: " << r.dictionaryVerbs << " (" << r.dictionaryByEnding.size()
        << " not in the source, placed by their ending; " << r.dictionaryUndecided.size()
        << " not in the source and left out)\n";
    out << "Verbs written to the paradigm file: " << r.verbs.size() << "\n";
    // Prints the title with the number of items, then each item indented, formatted by print.
    auto section = [&](const std::string& title, const auto& items, auto print) {
        out << "\n" << title << ": " << items.size() << "\n";
        for (const auto& item : items)
            out << "  " << print(item) << "\n";
    };
    auto text = [](const std::string& s) { return s; };
    auto placement = [](const Placement& p) {
        return p.verb + " (as " + p.like + ", " + p.rule + ")";
    };
    section("Corrections of the source's paradigms", r.corrections, text);
    section("Lines or verbs of the source left out", r.problems, text);
    // Counts per rule first: the lists are long.
    auto perRule = [&](const std::vector<Placement>& placed) {
        std::map<std::string, std::size_t> counts;
        for (const Placement& p : placed)
            ++counts["as " + p.like + ", " + p.rule];
        std::vector<std::string> lines;
        for (const auto& [rule, n] : counts)
            lines.push_back(rule + ": " + std::to_string(n));
        return lines;
    };
    section("Source verbs placed by their ending, per rule", perRule(r.sourceByEnding), text);
    section("Dictionary verbs placed by their ending, per rule", perRule(r.dictionaryByEnding),
            text);
    section("Source verbs placed by their ending", r.sourceByEnding, placement);
    section("Dictionary verbs placed by their ending", r.dictionaryByEnding, placement);
    section("Dictionary verbs left out: their ending does not decide their family",
            r.dictionaryUndecided, text);
}

// files must hold at least three entries: source, TSV output, report, then any exports.
int PortugueseSourceCommand(const std::vector<std::string>& files, std::ostream& out,
                            std::ostream& err) {
    std::vector<std::string> dictionaryVerbs;
    // Exports are read before the source, so an unreadable export stops the command before any
    // output is opened.
    for (std::size_t i = 3; i < files.size(); ++i) {
        std::ifstream in(files[i], std::ios::binary);
        if (!in) {
            err << "orvanda-conjgen: cannot read " << files[i] << "\n";
            return 1;
        }
        // The whole file is read as bytes; the path serves as the module's name.
        DictionaryExport module{files[i], {std::istreambuf_iterator<char>(in), {}}};
        std::vector<std::string> verbs = PortugueseDictionaryVerbs(module);
        out << "  " << files[i] << ": " << verbs.size() << " verbs\n";
        dictionaryVerbs.insert(dictionaryVerbs.end(), verbs.begin(), verbs.end());
    }
    std::ifstream source(files[0], std::ios::binary);
    if (!source) {
        err << "orvanda-conjgen: cannot read " << files[0] << "\n";
        return 1;
    }
    std::string error;
    std::optional<PortugueseSourceResult> result =
        ReadPortugueseSource(source, dictionaryVerbs, &error);
    if (!result) {
        err << "orvanda-conjgen: " << files[0] << ": " << error << "\n";
        return 1;
    }
    // Outputs are opened only after parsing succeeds; trunc discards any earlier contents.
    std::ofstream tsv(files[1], std::ios::binary | std::ios::trunc);
    tsv << "# Portuguese paradigms from gconjugue-common and our dictionaries: infinitive, "
           "tense, person, form\n";
    for (const Paradigm& p : result->verbs)
        WriteParadigm(tsv, p);
    tsv.close();
    std::ofstream report(files[2], std::ios::binary | std::ios::trunc);
    WritePortugueseSourceReport(*result, report);
    report.close();
    // The streams are checked after close so a failed flush counts; the message names the TSV when
    // it failed, otherwise the report.
    if (!tsv || !report) {
        err << "orvanda-conjgen: cannot write " << (tsv ? files[2] : files[1]) << "\n";
        return 1;
    }
    out << "Portuguese: " << result->verbs.size() << " verbs written, "
        << result->sourceByEnding.size() + result->dictionaryByEnding.size()
        << " of them placed by their ending; report in " << files[2] << "\n";
    return 0;
}

} // namespace ov::conjgen
