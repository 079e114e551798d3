// Find per keystroke: headwords typed letter by letter, one lookup per letter, in a module
// of 200,000 generated entries, against std::lower_bound over the same headwords held in
// memory. The summary at the end gives each lookup's time as a multiple of the in-memory
// search.
//
// With --dictionaries DIR [--pair de-en] it times instead every keystroke on a real pair:
// headwords of both indexes typed letter by letter and phrases no entry holds, as a
// distribution (median to the slowest), and checks each phrase's result against the walk
// over every entry under its first word.

#include "bench/Corpus.h"

#include "engine/Encoding.h"
#include "engine/EntryCursor.h"
#include "engine/LanguageModule.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <time.h>
#include <unistd.h>

namespace ov::bench {
namespace {

// Entries of the first module, and of the one-module set.
constexpr std::size_t kEntries = 200000;
// The second module of the merged lookups: half its headwords are in the first module too.
constexpr std::size_t kSecondEntries = 100000;
// Number of headwords drawn for typing; each contributes every prefix of itself.
constexpr std::size_t kTypedWords = 2000;

// Strict ordering from CompareFolded, used both for sorting and for lower_bound on the folded
// list.
bool FoldedBefore(const std::string& a, const std::string& b) {
    return CompareFolded(a.c_str(), b.c_str()) < 0;
}

// Built once by Shared before the first benchmark runs. It holds the generated modules in a
// scratch folder, the typed and missing texts, and the two sorted headword lists used as in-memory
// baselines.
struct Data {
    ScratchDir dir;
    std::vector<std::string> typed;
    // Phrases that no entry holds, whose first word begins many entries ("sc zq"): the
    // refinement walk then visits every entry filed under a word beginning with it.
    std::vector<std::string> misses;
    std::vector<std::string> folded; // the headwords in dictionary order
    std::vector<std::string> bytes;  // the headwords in byte order
    LanguageModule module;
    ModuleSet one{true};
    ModuleSet two{true};
    bool ok = false;

    Data() {
        std::vector<Entry> entries = GenerateEntries(kEntries, 1);
        // The second module gets 50,000 new entries plus 50,000 copied from the first at every
        // fourth index (200,000 / 50,000), each with another translation ending in " bis". For
        // example, i = 1 copies entry 4.
        std::vector<Entry> second = GenerateEntries(kSecondEntries / 2, 2);
        for (std::size_t i = 0; i < kSecondEntries / 2; ++i) {
            Entry shared = entries[i * (kEntries / (kSecondEntries / 2))];
            shared.translation = second[i].translation + " bis";
            second.push_back(shared);
        }
        // Seed 3, so the typed texts differ from both generated modules yet are the same on every
        // run.
        typed = Keystrokes(entries, kTypedWords, 3);
        // Every 997th entry whose first two bytes are letters gives a miss such as "sc zq", up to
        // 200. With 200,000 entries that is about 201 candidates.
        for (std::size_t i = 0; i < entries.size() && misses.size() < 200; i += 997) {
            const std::string& h = entries[i].headword;
            if (h.size() >= 2 && IsLetterChar(static_cast<unsigned char>(h[0])) &&
                IsLetterChar(static_cast<unsigned char>(h[1])))
                misses.push_back(h.substr(0, 2) + " zq");
        }
        for (const Entry& e : entries)
            folded.push_back(e.headword);
        // stable_sort keeps generation order among headwords that CompareFolded rates equal. bytes
        // is the same list re-sorted in plain byte order for the byte-comparison baseline.
        std::stable_sort(folded.begin(), folded.end(), FoldedBefore);
        bytes = folded;
        std::sort(bytes.begin(), bytes.end());

        std::string first = dir.File("English-French.ovd");
        std::string other = dir.File("English-French-2.ovd");
        // Stops at the first failure. module is the first file opened on its own, one holds only
        // that file, and two holds both files.
        ok = BuildModule(entries, first) && BuildModule(second, other) && module.Open(first) &&
             one.Add(first) && two.Add(first) && two.Add(other);
        one.SetActivePair(kEnglish, kFrench);
        two.SetActivePair(kEnglish, kFrench);
    }
};

// Static local, so the scratch folder and the open modules live until the process exits.
Data& Shared() {
    static Data data;
    return data;
}

// Cycles through the prefixes modulo their count, so the iteration count may exceed the number of
// prefixes.
const std::string& Typed(std::size_t i) {
    const std::vector<std::string>& typed = Shared().typed;
    return typed[i % typed.size()];
}

void Prepare(benchmark::State& state) {
    // The benchmark library runs no iterations after SkipWithError, so the loops below never touch
    // the empty data.
    if (!Shared().ok) state.SkipWithError("the benchmark modules could not be built");
}

void BM_LowerBoundFolded(benchmark::State& state) {
    Prepare(state);
    const std::vector<std::string>& words = Shared().folded;
    std::size_t i = 0;
    for (auto _ : state) {
        // The in-memory baseline for folded order, searching the same headwords the module holds.
        auto it = std::lower_bound(words.begin(), words.end(), Typed(i++), FoldedBefore);
        benchmark::DoNotOptimize(it);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LowerBoundBytes(benchmark::State& state) {
    Prepare(state);
    const std::vector<std::string>& words = Shared().bytes;
    std::size_t i = 0;
    for (auto _ : state) {
        auto it = std::lower_bound(words.begin(), words.end(), Typed(i++));
        benchmark::DoNotOptimize(it);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ModuleFind(benchmark::State& state) {
    Prepare(state);
    LanguageModule& module = Shared().module;
    std::size_t i = 0;
    for (auto _ : state) {
        // FindInModule on the module opened alone, with no set and no merging.
        EntryCursor c = FindInModule(&module, Typed(i++).c_str(), kEnglish);
        benchmark::DoNotOptimize(c.Position());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ModuleSetFind(benchmark::State& state) {
    Prepare(state);
    // range(0) picks the set: 1 selects the one-module set and 2 the merged two-module set.
    ModuleSet& set = state.range(0) == 1 ? Shared().one : Shared().two;
    std::size_t i = 0;
    for (auto _ : state) {
        MergedCursor c = set.Find(Typed(i++).c_str(), kEnglish);
        benchmark::DoNotOptimize(c.AtEnd());
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_LowerBoundFolded);
BENCHMARK(BM_LowerBoundBytes);
BENCHMARK(BM_ModuleFind);
void BM_ModuleSetFindPhraseMiss(benchmark::State& state) {
    Prepare(state);
    ModuleSet& set = state.range(0) == 1 ? Shared().one : Shared().two;
    const std::vector<std::string>& misses = Shared().misses;
    std::size_t i = 0;
    for (auto _ : state) {
        // Cycles through the missing phrases. Each forces the refinement walk over every entry
        // filed under its first word.
        MergedCursor c = set.Find(misses[i++ % misses.size()].c_str(), kEnglish);
        benchmark::DoNotOptimize(c.AtEnd());
    }
    state.SetItemsProcessed(state.iterations());
}

// ArgName yields run names such as "BM_ModuleSetFind/modules:2", which are the keys the summary
// rows look up.
BENCHMARK(BM_ModuleSetFind)->Arg(1)->Arg(2)->ArgName("modules");
BENCHMARK(BM_ModuleSetFindPhraseMiss)->Arg(1)->Arg(2)->ArgName("modules");

// Keeps each benchmark's time per lookup for the summary (the median when repeated).
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Colour only when stdout is a terminal.
    SummaryReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    // Records the median aggregate when repetitions produce one, otherwise the plain iteration
    // run, and drops runs that failed. Then it prints the runs as the console reporter normally
    // does.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            std::string name = run.run_name.str();
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[name] = Nanoseconds(run);
            else if (run.run_type == Run::RT_Iteration)
                times_[name] = Nanoseconds(run);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Each row divides its time by both lower_bound times; for example, 120 ns against a folded
    // baseline of 40 ns shows 3.0. Rows with no recorded time are left out, and a missing baseline
    // shows 0.
    void PrintSummary() const {
        double folded = Time("BM_LowerBoundFolded"), bytes = Time("BM_LowerBoundBytes");
        std::printf("\nFind per keystroke: %zu prefixes of %zu headwords typed letter by letter; "
                    "%zu entries\n",
                    Shared().typed.size(), kTypedWords, kEntries);
        std::printf("  %-40s %10s %14s %14s\n", "", "CPU ns", "x lower_bound", "x lower_bound");
        std::printf("  %-40s %10s %14s %14s\n", "", "", "(folded)", "(bytes)");
        const std::pair<const char*, const char*> rows[] = {
            {"BM_LowerBoundFolded", "std::lower_bound, folded comparison"},
            {"BM_LowerBoundBytes", "std::lower_bound, byte comparison"},
            {"BM_ModuleFind", "FindInModule, one module"},
            {"BM_ModuleSetFind/modules:1", "ModuleSet::Find, one module"},
            {"BM_ModuleSetFind/modules:2", "ModuleSet::Find, two modules merged"},
            {"BM_ModuleSetFindPhraseMiss/modules:1", "phrase no entry holds, one module"},
            {"BM_ModuleSetFindPhraseMiss/modules:2", "phrase no entry holds, two modules"},
        };
        for (const auto& [name, label] : rows) {
            double t = Time(name);
            if (t <= 0) continue;
            std::printf("  %-40s %10.0f %14.1f %14.1f\n", label, t, folded > 0 ? t / folded : 0,
                        bytes > 0 ? t / bytes : 0);
        }
        const std::vector<std::string>& misses = Shared().misses;
        if (!misses.empty())
            std::printf("  phrases no entry holds: %zu texts such as \"%s\"\n", misses.size(),
                        misses[0].c_str());
    }

private:
    static double Nanoseconds(const Run& run) {
        // The adjusted CPU time is per iteration in the run's unit. Dividing by the unit
        // multiplier gives seconds, and times 1e9 gives nanoseconds, e.g. 2.5 in microseconds is
        // 2.5 * 1e9 / 1e6 = 2500 ns.
        return run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    // Median first, then the single run, and 0 when the name never ran.
    double Time(const std::string& name) const {
        auto m = medians_.find(name);
        if (m != medians_.end()) return m->second;
        auto t = times_.find(name);
        return t != times_.end() ? t->second : 0;
    }

    std::map<std::string, double> times_;
    std::map<std::string, double> medians_;
};

// Share of lookups that land on an entry holding the typed text: the timings are only
// worth having when the lookups find what was typed.
void PrintHits() {
    Data& d = Shared();
    if (!d.ok) return;
    // Checks up to 5000 typed prefixes against the two-module set. A hit means the found entry's
    // text contains the typed text under folded comparison.
    std::size_t hits = 0, n = std::min<std::size_t>(d.typed.size(), 5000);
    for (std::size_t i = 0; i < n; ++i) {
        MergedCursor c = d.two.Find(d.typed[i].c_str(), kEnglish);
        if (FindFolded(d.typed[i].c_str(), c.EntryText().c_str()) != kNotFound) ++hits;
    }
    std::printf("  lookups landing on an entry that holds the typed text: %zu of %zu\n", hits, n);
}

// --- Every keystroke on a real pair ----------------------------------------------------

// The headword of an entry text: up to its first note, bracket or list separator.
std::string HeadwordOf(const std::string& text) {
    // Cuts at the first of these characters and then drops trailing spaces; text with none of them
    // is kept whole. "go (went)" gives "go". Headwords longer than 40 bytes become empty and so
    // add no prefixes.
    std::size_t end = text.find_first_of("{[(;,/<");
    std::string h = text.substr(0, end);
    while (!h.empty() && h.back() == ' ')
        h.pop_back();
    return h.size() > 40 ? std::string() : h;
}

// What a phrase lookup gives when it walks every entry under its first keyword.
MergedCursor WalkedPhrase(const ModuleSet& set, const std::string& text, LanguageCode language) {
    // Without keywords, it falls back to plain Find. Otherwise it starts at Find of the first
    // keyword and walks while the item word begins with it. It returns the first entry whose text
    // holds the whole phrase, or, if none does, the first keyword's position.
    const std::vector<Keyword> keywords = ExtractKeywords(text.c_str(), language);
    if (keywords.empty()) return set.Find(text.c_str(), language);
    MergedCursor m = set.Find(keywords[0].word, language);
    for (MergedCursor w = m; !w.AtEnd() && BeginsWithFolded(keywords[0].word, w.ItemWord());
         w.NextEntry())
        if (FindFolded(text.c_str(), w.EntryText().c_str()) != kNotFound) return w;
    return m;
}

// This thread's processor time: the machine is shared, and wall time also counts the
// moments other processes had the processor.
double ThreadMicros() {
    // Seconds and nanoseconds are combined into microseconds.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

struct Timed {
    double us;
    std::string text;
};

void ReportKeystrokes(const std::string& folder, const std::string& pairName, int headwords) {
    // The name is split at the first dash. Without a dash, the second language comes from an empty
    // name.
    const std::size_t dash = pairName.find('-');
    const LanguageCode a = LanguageFromName(pairName.substr(0, dash));
    const LanguageCode b =
        LanguageFromName(dash == std::string::npos ? "" : pairName.substr(dash + 1));
    ModuleSet set;
    std::error_code ec;
    // Every .ovd file in the folder is added. If the folder cannot be read, ec is set, the set
    // stays empty, and the check below reports no module.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().extension() == ".ovd") set.Add(e.path().string());
    set.SetActivePair(a, b);
    if (set.OpenModulesOfActivePair().empty()) {
        std::fprintf(stderr, "no module of %s in %s\n", pairName.c_str(), folder.c_str());
        return;
    }
    std::size_t bytes = 0;
    for (LanguageModule* m : set.OpenModulesOfActivePair())
        bytes += m->FileSize();
    std::printf("Every keystroke on %s (%zu modules, %.1f MB)\n", pairName.c_str(),
                set.OpenModulesOfActivePair().size(), bytes / 1e6);
    for (LanguageCode language : {a, b}) {
        // Headwords spread evenly over the index, typed letter by letter.
        MergedCursor all = set.Begin(language);
        std::size_t entries = 0;
        for (MergedCursor c = all; !c.AtEnd(); c.NextEntry())
            ++entries;
        // The step spreads headwords evenly: 90,000 entries and 3000 headwords give every 30th
        // entry, and fewer entries than headwords give step 1.
        const std::size_t step = std::max<std::size_t>(1, entries / headwords);
        std::vector<std::string> typed, misses;
        std::size_t i = 0;
        for (MergedCursor c = all; !c.AtEnd(); c.NextEntry(), ++i) {
            if (i % step) continue;
            const std::string h = HeadwordOf(c.EntryText());
            for (std::size_t n = 1; n <= h.size(); ++n)
                typed.push_back(h.substr(0, n));
            // Each sampled headword of two or more bytes adds three phrases while fewer than 1000
            // are gathered. For example, "house" gives "h zq", "ho zq" and "ho x qz".
            if (h.size() >= 2 && misses.size() < 1000) {
                misses.push_back(h.substr(0, 1) + " zq");
                misses.push_back(h.substr(0, 2) + " zq");
                misses.push_back(h.substr(0, 2) + " x qz");
            }
        }
        // 26 letters times 4 endings add 104 fixed phrases. Sorting and unique then remove
        // duplicates, since headwords can share first letters.
        for (char c = 'a'; c <= 'z'; ++c)
            for (const char* w : {" x", " zq", " qu", " sch"})
                misses.push_back(c + std::string(w));
        std::sort(misses.begin(), misses.end());
        misses.erase(std::unique(misses.begin(), misses.end()), misses.end());

        // Texts with a second keyword are the phrases: checked against the whole walk.
        std::size_t phrases = 0, differ = 0;
        for (const std::vector<std::string>* texts : {&typed, &misses})
            for (const std::string& t : *texts) {
                // Only texts with at least two keywords count as phrases, at most 4000 per
                // language across both lists. Each phrase's Find result is compared with the full
                // walk, and the first five that differ are printed.
                if (ExtractKeywords(t.c_str(), language).size() < 2 || phrases >= 4000) continue;
                ++phrases;
                MergedCursor found = set.Find(t.c_str(), language);
                if (!(found == WalkedPhrase(set, t, language))) {
                    if (++differ <= 5)
                        std::printf("  differs from the whole walk: \"%s\" gives \"%s\"\n",
                                    Cp1252ToUtf8(t).c_str(),
                                    Cp1252ToUtf8(found.EntryText()).c_str());
                }
            }

        for (const std::vector<std::string>* texts : {&typed, &misses}) {
            std::vector<Timed> times;
            for (int round = 0; round < 3; ++round)
                for (const std::string& t : *texts) {
                    // Thread processor time, so other processes on the machine do not inflate the
                    // figures.
                    const double t0 = ThreadMicros();
                    MergedCursor c = set.Find(t.c_str(), language);
                    benchmark::DoNotOptimize(c.AtEnd());
                    const double us = ThreadMicros() - t0;
                    // The first round reads the pages from disk; the others are counted.
                    if (round > 0) times.push_back({us, t});
                }
            // Sorted by time; at(q) picks index q·size, clamped to the last element. For 2000
            // times, the median is element 1000 and p99 is element 1980.
            std::sort(times.begin(), times.end(),
                      [](const Timed& x, const Timed& y) { return x.us < y.us; });
            auto at = [&](double q) {
                return times[std::min(times.size() - 1, static_cast<std::size_t>(q * times.size()))]
                    .us;
            };
            std::printf("  %s, %s: %zu lookups, processor time: median %.1f us, p99 %.1f us, "
                        "p99.9 %.1f us, max %.1f us (\"%s\")\n",
                        LanguageName(language),
                        texts == &typed ? "headwords typed letter by letter"
                                        : "phrases no entry holds",
                        times.size(), at(0.5), at(0.99), at(0.999), times.back().us,
                        Cp1252ToUtf8(times.back().text).c_str());
        }
        std::printf("  %s: %zu phrases, %zu give another entry than the whole walk\n",
                    LanguageName(language), phrases, differ);
    }
}

} // namespace
} // namespace ov::bench

int main(int argc, char** argv) {
    std::string dictionaries, pair = "de-en";
    int headwords = 3000;
    // --dictionaries, --pair and --headwords are removed together with their values. The remaining
    // pointers, including the terminating null, are shifted down two slots, and the same index is
    // checked again. All other arguments go on to the benchmark library.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        // A non-numeric or small --headwords value is raised to 1, which also keeps the step
        // division from dividing by zero.
        if (arg == "--dictionaries" || arg == "--pair" || arg == "--headwords") {
            if (arg == "--dictionaries")
                dictionaries = argv[i + 1];
            else if (arg == "--pair")
                pair = argv[i + 1];
            else
                headwords = std::max(1, std::atoi(argv[i + 1]));
            std::memmove(argv + i, argv + i + 2, sizeof(char*) * (argc - i - 1));
            argc -= 2;
            --i;
        }
    }
    // With --dictionaries only the real-pair report runs, and the generated-module benchmarks are
    // skipped.
    if (!dictionaries.empty()) {
        ov::bench::ReportKeystrokes(dictionaries, pair, headwords);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The reporter collects each benchmark's time during the runs. The summary and the hit share
    // are printed after all runs finish.
    ov::bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    ov::bench::PrintHits();
    benchmark::Shutdown();
    return 0;
}
