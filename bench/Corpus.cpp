/*
 * Produces the benchmark corpus, which is the same for a given seed on every run. A small xorshift
 * generator draws from syllable tables to build words and headwords. GenerateEntries keeps only
 * distinct headwords, and SourceLine and SourceText render entries as builder input. Keystrokes
 * expands sampled headwords into their prefixes. ScratchDir creates a temporary folder with
 * mkdtemp and removes it on destruction. BuildModule runs the generated text through
 * ModuleBuilder, and TakeOption strips one named option from argv.
 */
#include "bench/Corpus.h"

#include "engine/ModuleBuilder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <unordered_set>

namespace ov::bench {

namespace {

// A small fixed generator: the words must not change with the standard library.
class Random {
public:
    // The multiply happens in 32-bit arithmetic before widening, so the state starts below 2^32.
    // Seed 0 gives state 1.
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    // One xorshift step with shifts 13, 7 and 17 on the 64-bit state. The result is the upper 32
    // bits of the new state.
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<std::uint32_t>(state_ >> 32);
    }
    // Modulo draw: n must be above zero. The result lies in 0 to n-1, with a slight bias whenever
    // n does not divide 2^32.
    std::size_t Below(std::size_t n) { return Next() % n; }
    // Roughly p in 100. For example, Percent(3) is true when the draw modulo 100 is 0, 1 or 2.
    bool Percent(unsigned p) { return Next() % 100 < p; }
    // The array size N is deduced from the array type, so any fixed table can be passed without
    // giving its length.
    template <typename T, std::size_t N> const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }

private:
    std::uint64_t state_;
};

// Syllables of English-looking words; accented vowels (Windows-1252) now and then, as
// loan words have them.
const char* const kOnsets[] = {"",   "",   "b",  "c",  "d",  "f",  "g",  "h",  "j",  "k",
                               "l",  "m",  "n",  "p",  "qu", "r",  "s",  "t",  "v",  "w",
                               "br", "cr", "dr", "fr", "gr", "pr", "tr", "bl", "cl", "fl",
                               "gl", "pl", "sl", "sh", "ch", "th", "st", "sp", "sc", "sw"};
// Repeated items weight the draw: "a", "e", "i" and "o" each appear twice among 18.
const char* const kVowels[] = {"a", "e",  "i",  "o",  "u",  "a",  "e",  "i",  "o",
                               "y", "ea", "ai", "ou", "oo", "ie", "ee", "oa", "au"};
// Used in place of a vowel in about 3 of 100 syllables.
const char* const kAccented[] = {"\xE9", "\xE8", "\xE2", "\xF4", "\xFC", "\xEF", "\xE0"};
const char* const kCodas[] = {"",   "",   "",   "n",  "r",  "s",  "t", "l",  "m",
                              "ck", "ng", "st", "nd", "rt", "sh", "x", "ll", "ss"};
// Repeats act as weights. "n." comes up 3 times in 9, and an empty note 2 times in 9; SourceLine
// leaves empty notes out.
const char* const kEnglishNotes[] = {"n.", "n.", "n.", "v.", "v.", "adj.", "adv.", "", ""};
const char* const kFrenchNotes[] = {"n.m.", "n.f.", "v.", "adj.", "adv.", "", ""};

// Draws 1 to 4 syllables, with 2 the likeliest (three of seven slots). Each syllable is an onset,
// then a vowel or accented byte, then a coda.
std::string Word(Random& r) {
    static const int kSyllables[] = {1, 2, 2, 2, 3, 3, 4};
    int n = r.Pick(kSyllables);
    std::string w;
    for (int i = 0; i < n; ++i) {
        w += r.Pick(kOnsets);
        w += r.Percent(3) ? r.Pick(kAccented) : r.Pick(kVowels);
        w += r.Pick(kCodas);
    }
    // Onsets and codas can be empty, so a one-syllable word can be a lone vowel such as "a". It
    // then gains a coda and "e", e.g. "a" + "" + "e" gives "ae".
    if (w.size() < 2) w.append(r.Pick(kCodas)).append("e");
    // About 2 in 100 words get a hyphenated tail of onset, vowel and "t".
    if (r.Percent(2)) w.append("-").append(r.Pick(kOnsets)).append(r.Pick(kVowels)).append("t");
    // About 3 in 100 words start with a capital letter: subtracting 32 maps ASCII 'a' to 'z' onto
    // 'A' to 'Z'. Other first bytes are left unchanged.
    if (r.Percent(3)) w[0] = static_cast<char>(w[0] >= 'a' && w[0] <= 'z' ? w[0] - 32 : w[0]);
    return w;
}

// Nine in ten headwords are a single word. Otherwise one of four phrase shapes is chosen evenly;
// for example, case 1 gives "word of the word".
std::string Headword(Random& r) {
    if (!r.Percent(10)) return Word(r);
    std::string h;
    switch (r.Below(4)) {
    case 0:
        return h.append("to ").append(Word(r)).append(" ").append(Word(r));
    case 1:
        return h.append(Word(r)).append(" of the ").append(Word(r));
    case 2:
        return h.append(Word(r)).append(" ").append(Word(r));
    default:
        return h.append(Word(r)).append(" (").append(Word(r)).append(")");
    }
}

} // namespace

// A duplicate headword is dropped and drawn again until count distinct ones exist. Rejected draws
// still advance the generator, so the result depends only on count and seed.
std::vector<Entry> GenerateEntries(std::size_t count, std::uint32_t seed) {
    Random r(seed);
    std::vector<Entry> entries;
    entries.reserve(count);
    std::unordered_set<std::string> seen;
    while (entries.size() < count) {
        Entry e;
        e.headword = Headword(r);
        if (!seen.insert(e.headword).second) continue;
        e.headwordNote = r.Pick(kEnglishNotes);
        e.translation = Word(r);
        // Three in ten translations are two words.
        if (r.Percent(30)) e.translation.append(" ").append(Word(r));
        e.translationNote = r.Pick(kFrenchNotes);
        entries.push_back(std::move(e));
    }
    return entries;
}

// Notes are bracketed only when non-empty, so an entry without notes renders as "headword =
// translation".
std::string SourceLine(const Entry& e) {
    std::string line = e.headword;
    if (!e.headwordNote.empty()) line += " [" + e.headwordNote + "]";
    line += " = " + e.translation;
    if (!e.translationNote.empty()) line += " [" + e.translationNote + "]";
    return line;
}

std::string SourceText(const std::vector<Entry>& entries) {
    std::string text;
    for (const Entry& e : entries) {
        text += SourceLine(e);
        text += '\n';
    }
    return text;
}

// An empty entries vector gives an empty result. Otherwise each drawn headword of length L adds L
// prefixes, e.g. "cat" adds "c", "ca" and "cat". The same headword can be drawn more than once.
std::vector<std::string> Keystrokes(const std::vector<Entry>& entries, std::size_t count,
                                    std::uint32_t seed) {
    Random r(seed);
    std::vector<std::string> typed;
    for (std::size_t i = 0; i < count && !entries.empty(); ++i) {
        const std::string& word = entries[r.Below(entries.size())].headword;
        for (std::size_t n = 1; n <= word.size(); ++n)
            typed.push_back(word.substr(0, n));
    }
    return typed;
}

ScratchDir::ScratchDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "orvanda-bench-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place and creates the folder. If it fails, path_
    // stays empty and the destructor removes nothing.
    if (::mkdtemp(templ.data())) path_ = templ;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The error_code overload reports removal failures through ec instead of throwing out of the
    // destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

// English is the first language and French the second. The report is filled by Write but not read
// here.
bool BuildModule(const std::vector<Entry>& entries, const std::string& path) {
    BuildOptions options;
    options.first = kEnglish;
    options.second = kFrench;
    ModuleBuilder builder(options);
    builder.AddText(SourceText(entries));
    BuildReport report;
    if (Status written = builder.Write(path, report); !written) {
        std::fprintf(stderr, "cannot build %s: %s\n", path.c_str(), written.Message().c_str());
        return false;
    }
    return true;
}

// Compacts argv in place and keeps argv[0]. A match followed by a value consumes both. For
// example, "prog --dir d --x" with name "--dir" leaves "prog --x" and argc 2. A trailing name with
// no value is kept as an ordinary argument, and a repeated option ends with its last value.
void TakeOption(int& argc, char** argv, const char* name, std::string& value) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0 && i + 1 < argc)
            value = argv[++i];
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

} // namespace ov::bench
