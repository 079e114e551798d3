#include "tools/conjugation/de/GermanPlugin.h"

#include "conjugation/DataFile.h"
#include "conjugation/MacRoman.h"
#include "conjugation/de/GermanTables.h"

#include <algorithm>
#include <array>

namespace ov::conjgen {

namespace {

constexpr unsigned char kModelTag = 200;
constexpr unsigned char kPrefixTag = 201;
constexpr unsigned char kTrailingTag = 202;
constexpr unsigned char kPreteriteTag = 205;
constexpr unsigned char kParticipleTag = 206;
constexpr unsigned char kSubjunctiveTag = 207;

// Regular weak verbs first, the strong ones by their present, the whole verbs last.
constexpr int kPreference[] = {42, 3,  4,  45, 43, 1,  5,  41, 6,  7,  10, 11, 2,  52, 47, 8,  9,
                               48, 49, 53, 54, 55, 46, 14, 15, 16, 27, 28, 29, 30, 31, 32, 33, 50};
static_assert(std::size(kPreference) == german::kModelRows);

// Verbs whose source forms are wrong German: the closest record is written when the
// cells that differ are exactly these (tense, person).
struct Correction {
    std::string_view infinitive;
    std::array<std::pair<int, int>, 3> cells;
    std::string_view reason;
};
constexpr Correction kCorrections[] = {
    {"dürfen", {{{4, 6}, {4, 7}, {0, 0}}}, "subjunctive I sie dürfet for sie dürfen"},
    {"verzeihen",
     {{{3, 2}, {3, 5}, {0, 0}}},
     "du verzeihtest, ihr verzeihtet for verziehst, verzieht"},
    {"speien", {{{2, 3}, {0, 0}, {0, 0}}}, "er speist for er speit"},
    {"an•speien", {{{2, 3}, {0, 0}, {0, 0}}}, "er speist an for er speit an"},
    {"aus•speien", {{{2, 3}, {0, 0}, {0, 0}}}, "er speist aus for er speit aus"},
    {"gut•tun", {{{4, 4}, {4, 6}, {4, 7}}}, "subjunctive I wir tuen gut for wir tun gut"},
};

// Two ways of writing a form, both in use: ours and the source's, after the same stem.
struct Variant {
    int tense;
    int person;
    std::string_view ours;
    std::string_view source;
    std::array<std::string_view, 4> stemEnds; // the stem's last letter; none: any
};
constexpr Variant kVariants[] = {
    {3, 2, "st", "est", {"t", "d"}},           // du fandst, du fandest
    {3, 2, "est", "t", {"s", "ß", "x", "z"}},  // du lasest, du last
    {3, 2, "est", "st", {"s", "ß", "x", "z"}}, // du schmolzest, du schmolzst
    {5, 2, "est", "st", {}},                   // du kämest, du kämst
    {5, 5, "et", "t", {}},                     // ihr kämet, ihr kämt
    {4, 2, "elst", "lest", {}},                // du bügelst, du büglest
    {4, 5, "elt", "let", {}},                  // ihr bügelt, ihr büglet
};

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The last UTF-8 character.
std::string_view LastLetter(std::string_view text) {
    if (text.empty()) return {};
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return text.substr(start);
}

struct Structure {
    std::string prefix;   // field 201
    std::string trailing; // field 202
    std::string base;     // the verb the model conjugates, without marks (internal)
};

bool IsSplitMark(unsigned char c) {
    return c == ' ' || c == 0xA5 || c == 0xBC;
}

const ParadigmCell* FindCell(const Paradigm& verb, int tense, int person) {
    for (const ParadigmCell& cell : verb.cells)
        if (cell.tense == tense && cell.person == person) return &cell;
    return nullptr;
}

// The key's parts: the word before its last space or • is a separable prefix, or a
// trailing word when the present participle puts it in front with a space (Rad fahrend).
Structure Split(const std::string& key, const Paradigm& verb) {
    Structure s;
    std::size_t at = std::string::npos;
    for (std::size_t i = key.size(); i-- > 1;) {
        if (IsSplitMark(static_cast<unsigned char>(key[i]))) {
            at = i;
            break;
        }
    }
    auto strip = [](std::string_view text) {
        std::string out;
        for (char c : text) {
            auto b = static_cast<unsigned char>(c);
            if (b != ' ' && b != '+' && b != 0xA5 && b != 0xBC) out += c;
        }
        return out;
    };
    if (at == std::string::npos) {
        s.base = strip(key);
        return s;
    }
    std::string word = strip(key.substr(0, at));
    s.base = strip(key.substr(at + 1));
    const ParadigmCell* participle = FindCell(verb, 8, 1);
    if (participle && Utf8ToInternal(participle->form).rfind(word + " ", 0) == 0)
        s.trailing = word;
    else
        s.prefix = word;
    return s;
}

// The finite word of a source form: without the particles that follow it.
std::string Finite(std::string form, const Structure& s) {
    for (const std::string* particle : {&s.trailing, &s.prefix}) {
        if (particle->empty()) continue;
        const std::string tail = " " + *particle;
        if (form.size() > tail.size() &&
            form.compare(form.size() - tail.size(), tail.size(), tail) == 0)
            form.resize(form.size() - tail.size());
    }
    return form;
}

// The stem that gives the form with this ending, as a field: "-..." when the base verb
// without its last letters gives it and that is shorter, the whole stem otherwise; empty
// when the form does not end with the ending.
std::string StemField(const std::string& form, std::string_view ending, const std::string& base) {
    if (form.size() < ending.size() ||
        form.compare(form.size() - ending.size(), ending.size(), ending.data(), ending.size()) != 0)
        return {};
    const std::string stem = form.substr(0, form.size() - ending.size());
    if (stem.empty() || stem[0] == '-' || stem[0] == '0' || stem[0] == '4') return {};
    if (base.size() > stem.size() && base.compare(0, stem.size(), stem) == 0 &&
        base.size() - stem.size() + 1 < stem.size())
        return "-" + base.substr(stem.size());
    return stem;
}

std::string SourceStem(const Paradigm& verb, int tense, const Structure& s, int model) {
    const ParadigmCell* cell = FindCell(verb, tense, 1);
    if (!cell || cell->form == "-") return {};
    const EndingRow* row = german::EndingTable().Find(model, tense, 1);
    if (!row) return {};
    return StemField(Finite(Utf8ToInternal(cell->form), s), row->ending, s.base);
}

} // namespace

std::span<const int> GermanModelPreference() {
    return kPreference;
}

std::string GermanPlugin::Key(const Paradigm& verb, std::size_t* unmapped) const {
    std::string key;
    std::size_t bad = 0;
    std::string_view rest = verb.infinitive;
    while (!rest.empty()) {
        const std::size_t bullet = rest.find("•");
        const std::size_t ordinal = rest.find("º");
        const std::size_t at = std::min(bullet, ordinal);
        std::size_t n = 0;
        key += Utf8ToInternal(rest.substr(0, at), &n);
        bad += n;
        if (at == std::string_view::npos) break;
        key += at == bullet ? '\xA5' : '\xBC';
        rest.remove_prefix(at + std::string_view(at == bullet ? "•" : "º").size());
    }
    if (unmapped) *unmapped = bad;
    return key;
}

std::vector<Candidate> GermanPlugin::Candidates(const Paradigm& verb) const {
    const std::string key = Key(verb, nullptr);
    const Structure s = Split(key, verb);
    std::string participle;
    if (const ParadigmCell* cell = FindCell(verb, 9, 1)) participle = Utf8ToInternal(cell->form);

    std::vector<Candidate> candidates;
    auto add = [&](int model, const std::string& preterite, const std::string& subjunctive) {
        RecordBuilder record;
        bool ok = record.Add(kModelTag, std::string(1, static_cast<char>(model)));
        if (!s.prefix.empty()) ok = ok && record.Add(kPrefixTag, s.prefix);
        if (!s.trailing.empty()) ok = ok && record.Add(kTrailingTag, s.trailing);
        if (!preterite.empty()) ok = ok && record.Add(kPreteriteTag, preterite);
        if (!participle.empty()) ok = ok && record.Add(kParticipleTag, participle);
        if (!subjunctive.empty()) ok = ok && record.Add(kSubjunctiveTag, subjunctive);
        if (ok && record.Bytes().size() <= 127)
            candidates.push_back({record.Bytes(), "model " + std::to_string(model)});
    };
    for (int tier = 0; tier < 4; ++tier) {
        for (int model : kPreference) {
            std::string preterite;
            std::string subjunctive;
            if (tier & 1) {
                preterite = SourceStem(verb, 3, s, model);
                if (preterite.empty()) continue;
            }
            if (tier & 2) {
                subjunctive = SourceStem(verb, 5, s, model);
                if (subjunctive.empty()) continue;
            }
            add(model, preterite, subjunctive);
        }
    }
    return candidates;
}

bool GermanPlugin::AcceptableForm(const Candidate&, const ParadigmCell& source,
                                  std::string_view ours) const {
    // The same particles after the finite word.
    const std::string_view theirs = source.form;
    const std::size_t ourSpace = std::min(ours.find(' '), ours.size());
    const std::size_t theirSpace = std::min(theirs.find(' '), theirs.size());
    if (ours.substr(ourSpace) != theirs.substr(theirSpace)) return false;
    const std::string_view a = ours.substr(0, ourSpace);
    const std::string_view b = theirs.substr(0, theirSpace);
    for (const Variant& v : kVariants) {
        if (v.tense != source.tense || v.person != source.person) continue;
        if (!EndsWith(a, v.ours) || !EndsWith(b, v.source)) continue;
        const std::string_view stem = a.substr(0, a.size() - v.ours.size());
        if (stem != b.substr(0, b.size() - v.source.size())) continue;
        if (v.stemEnds[0].empty()) return true;
        const std::string_view last = LastLetter(stem);
        for (std::string_view letter : v.stemEnds)
            if (!letter.empty() && letter == last) return true;
    }
    return false;
}

std::optional<Candidate>
GermanPlugin::Unreproduced(const Paradigm& verb, const Candidate& closest,
                           const std::vector<CellDifference>& differences) const {
    for (const Correction& c : kCorrections) {
        if (c.infinitive != verb.infinitive) continue;
        for (const CellDifference& d : differences)
            if (std::find(c.cells.begin(), c.cells.end(), std::pair{d.tense, d.person}) ==
                c.cells.end())
                return std::nullopt;
        return Candidate{closest.record,
                         closest.label + " (source error: " + std::string(c.reason) + ")"};
    }
    return std::nullopt;
}

} // namespace ov::conjgen
