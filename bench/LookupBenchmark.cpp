// Find per keystroke: headwords typed letter by letter, one lookup per letter, in a module
// of 200,000 generated entries, against std::lower_bound over the same headwords held in
// memory. The summary at the end gives each lookup's time as a multiple of the in-memory
// search.

#include "bench/Corpus.h"

#include "engine/EntryCursor.h"
#include "engine/LanguageModule.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <unistd.h>

namespace ov::bench {
namespace {

constexpr std::size_t kEntries = 200000;
// The second module of the merged lookups: half its headwords are in the first module too.
constexpr std::size_t kSecondEntries = 100000;
constexpr std::size_t kTypedWords = 2000;

bool FoldedBefore(const std::string& a, const std::string& b) {
    return CompareFolded(a.c_str(), b.c_str()) < 0;
}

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
        std::vector<Entry> second = GenerateEntries(kSecondEntries / 2, 2);
        for (std::size_t i = 0; i < kSecondEntries / 2; ++i) {
            Entry shared = entries[i * (kEntries / (kSecondEntries / 2))];
            shared.translation = second[i].translation + " bis";
            second.push_back(shared);
        }
        typed = Keystrokes(entries, kTypedWords, 3);
        for (std::size_t i = 0; i < entries.size() && misses.size() < 200; i += 997) {
            const std::string& h = entries[i].headword;
            if (h.size() >= 2 && IsLetterChar(static_cast<unsigned char>(h[0])) &&
                IsLetterChar(static_cast<unsigned char>(h[1])))
                misses.push_back(h.substr(0, 2) + " zq");
        }
        for (const Entry& e : entries)
            folded.push_back(e.headword);
        std::stable_sort(folded.begin(), folded.end(), FoldedBefore);
        bytes = folded;
        std::sort(bytes.begin(), bytes.end());

        std::string first = dir.File("English-French.ovd");
        std::string other = dir.File("English-French-2.ovd");
        ok = BuildModule(entries, first) && BuildModule(second, other) && module.Open(first) &&
             one.Add(first) && two.Add(first) && two.Add(other);
        one.SetActivePair(kEnglish, kFrench);
        two.SetActivePair(kEnglish, kFrench);
    }
};

Data& Shared() {
    static Data data;
    return data;
}

const std::string& Typed(std::size_t i) {
    const std::vector<std::string>& typed = Shared().typed;
    return typed[i % typed.size()];
}

void Prepare(benchmark::State& state) {
    if (!Shared().ok) state.SkipWithError("the benchmark modules could not be built");
}

void BM_LowerBoundFolded(benchmark::State& state) {
    Prepare(state);
    const std::vector<std::string>& words = Shared().folded;
    std::size_t i = 0;
    for (auto _ : state) {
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
        EntryCursor c = FindInModule(&module, Typed(i++).c_str(), kEnglish);
        benchmark::DoNotOptimize(c.Position());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ModuleSetFind(benchmark::State& state) {
    Prepare(state);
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
        MergedCursor c = set.Find(misses[i++ % misses.size()].c_str(), kEnglish);
        benchmark::DoNotOptimize(c.AtEnd());
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ModuleSetFind)->Arg(1)->Arg(2)->ArgName("modules");
BENCHMARK(BM_ModuleSetFindPhraseMiss)->Arg(1)->Arg(2)->ArgName("modules");

// Keeps each benchmark's time per lookup for the summary (the median when repeated).
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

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
        return run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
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
    std::size_t hits = 0, n = std::min<std::size_t>(d.typed.size(), 5000);
    for (std::size_t i = 0; i < n; ++i) {
        MergedCursor c = d.two.Find(d.typed[i].c_str(), kEnglish);
        if (FindFolded(d.typed[i].c_str(), c.EntryText().c_str()) != kNotFound) ++hits;
    }
    std::printf("  lookups landing on an entry that holds the typed text: %zu of %zu\n", hits, n);
}

} // namespace
} // namespace ov::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ov::bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    ov::bench::PrintHits();
    benchmark::Shutdown();
    return 0;
}
