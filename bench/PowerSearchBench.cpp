// PowerSearch to the first screen (20 lines) on the largest pair of a dictionaries folder
// (--dir DIR, default build/bin/dictionaries; a generated 200,000-entry module when the
// folder holds no pair), for an anchored, an unanchored and a no-match pattern, against
// a plain walk over every entry of the same index: the floor of any full scan.

#include "bench/Corpus.h"

#include "engine/LanguageModule.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"
#include "search/PowerSearch.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

namespace ov::bench {
namespace {

// Number of results each first-screen search advances over. A search with fewer results stops
// early, and the count it reached is reported as the "lines" counter.
constexpr int kScreenLines = 20;
constexpr std::size_t kGeneratedEntries = 200000;

// main sets this from --dir before any benchmark runs, because Data reads it the first time it is
// used.
std::string g_dir = "build/bin/dictionaries";

// Built once, when Shared() is first called. ok stays false when no module could be added or
// generated, and both benchmarks then skip with an error.
struct Data {
    std::unique_ptr<ScratchDir> scratch;
    ModuleSet set;
    LanguageCode language = 0;
    std::string pairName;
    std::size_t items = 0;
    std::string anchored, unanchored, noMatch = "zqxjv";
    bool ok = false;

    Data() {
        std::map<std::pair<LanguageCode, LanguageCode>, std::uintmax_t> sizes;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(g_dir, ec)) {
            // Files that Add rejects are skipped, so HeaderAt(Count() - 1) reads the header of the
            // module just added.
            if (e.path().extension() != ".ovd" || !set.Add(e.path().string())) continue;
            const ModuleHeader& h = set.HeaderAt(set.Count() - 1);
            // Modules with a zero first language or two equal languages count toward no pair.
            if (h.firstLanguage != 0 && h.firstLanguage != h.secondLanguage)
                sizes[{h.firstLanguage, h.secondLanguage}] += e.file_size(ec);
        }
        std::pair<LanguageCode, LanguageCode> pair{0, 0};
        std::uintmax_t largest = 0;
        // The strict > keeps the earlier pair in map order when two totals are equal.
        for (const auto& [p, size] : sizes)
            if (size > largest) largest = size, pair = p;
        // largest stays 0 when no pair qualified, so a generated module in a scratch folder is
        // used instead.
        if (largest == 0) {
            scratch = std::make_unique<ScratchDir>();
            std::string path = scratch->File("English-French.ovd");
            // Returning here leaves ok false.
            if (!BuildModule(GenerateEntries(kGeneratedEntries, 1), path) || !set.Add(path)) return;
            pair = {kEnglish, kFrench};
            pairName = "generated English-French";
        } else {
            pairName = std::string(LanguageName(pair.first)) + "-" + LanguageName(pair.second) +
                       " of " + g_dir;
        }
        set.SetActivePair(pair.first, pair.second);
        // The language with the larger index.
        std::size_t firstItems = 0, secondItems = 0;
        for (LanguageModule* m : set.OpenModulesOfActivePair()) {
            // The byte span of each language's index, divided by 4, is taken as its item count and
            // summed over every open module of the pair.
            firstItems += (m->IndexEnd(pair.first) - m->IndexStart(pair.first)) / 4;
            secondItems += (m->IndexEnd(pair.second) - m->IndexStart(pair.second)) / 4;
        }
        // When both counts are equal, the first language of the pair is used.
        language = firstItems >= secondItems ? pair.first : pair.second;
        items = std::max(firstItems, secondItems);

        // Patterns from an entry in the middle of the index.
        MergedCursor middle = set.Begin(language);
        middle.SeekProportional(1, 2);
        std::string letters;
        // Leading letters are copied until the first non-letter or byte with the high bit set, so
        // the patterns stay plain ASCII.
        for (char c : middle.EntryText()) {
            if (!IsLetterChar(static_cast<unsigned char>(c)) || (c & 0x80)) break;
            letters += c;
        }
        // At least 4 letters are needed so that substr(1, 3) yields three characters. For example,
        // "garden" gives anchored "^gar" and unanchored "ard", and the fallback gives "^hou" and
        // "ous".
        if (letters.size() < 4) letters = "hous";
        anchored = "^" + letters.substr(0, 3);
        unanchored = letters.substr(1, 3);
        ok = true;
    }
};

// Function-local static: the first benchmark builds it before entering its timed loop.
Data& Shared() {
    static Data data;
    return data;
}

const std::string& Pattern(int which) {
    Data& d = Shared();
    // Pattern 0 is the anchored one, 1 the unanchored one, and any other value the no-match
    // pattern.
    return which == 0 ? d.anchored : which == 1 ? d.unanchored : d.noMatch;
}

void BM_FirstScreen(benchmark::State& state) {
    Data& d = Shared();
    if (!d.ok) {
        state.SkipWithError("no module to search");
        return;
    }
    const std::string& pattern = Pattern(static_cast<int>(state.range(0)));
    int lines = 0;
    for (auto _ : state) {
        // Each iteration runs a fresh search with default options, so the time covers the search
        // plus up to kScreenLines steps of its cursor.
        PowerSearchResult r = PowerSearch(d.set, pattern.c_str(), d.language, SearchOptions{});
        lines = 0;
        for (; lines < kScreenLines && !r.cursor.AtEnd(); ++lines)
            r.cursor.Next();
        benchmark::DoNotOptimize(r.cursor.AtEnd());
    }
    // This records the count from the last iteration only.
    state.counters["lines"] = lines;
    state.SetLabel(pattern);
}

void BM_PlainWalk(benchmark::State& state) {
    Data& d = Shared();
    if (!d.ok) {
        state.SkipWithError("no module to search");
        return;
    }
    for (auto _ : state) {
        // A fresh cursor each iteration visits every entry and reads only its text size.
        MergedCursor c = d.set.Begin(d.language);
        std::size_t n = 0;
        while (!c.AtEnd()) {
            benchmark::DoNotOptimize(c.EntryText().size());
            c.StepNextEntry();
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}

BENCHMARK(BM_FirstScreen)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("anchored_unanchored_nomatch")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWalk)->Unit(benchmark::kMillisecond);

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // For each iteration run without error, this stores its adjusted real time under its name,
    // divided by the unit's multiplier so the value is in seconds. Console output then proceeds as
    // usual.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                times_[run.run_name.str()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintSummary() const {
        const Data& d = Shared();
        if (!d.ok) return;
        auto at = [&](const std::string& name) {
            auto it = times_.find(name);
            return it == times_.end() ? 0.0 : it->second;
        };
        double walk = at("BM_PlainWalk");
        std::printf("\nPowerSearch to the first %d lines, %s (%zu items in %s)\n", kScreenLines,
                    d.pairName.c_str(), d.items, LanguageName(d.language));
        std::printf("  %-34s %10s %12s\n", "", "ms", "x full walk");
        const char* labels[] = {"anchored", "unanchored", "no match"};
        for (int i = 0; i < 3; ++i) {
            double t = at("BM_FirstScreen/anchored_unanchored_nomatch:" + std::to_string(i));
            std::string label = std::string(labels[i]) + " '" + Pattern(i) + "'";
            // The second column is the ratio to the plain walk, or 0 when the walk was not timed.
            // For example, 1.5 ms against a 30 ms walk prints 0.050.
            std::printf("  %-34s %10.2f %12.3f\n", label.c_str(), t * 1e3, walk > 0 ? t / walk : 0);
        }
        std::printf("  %-34s %10.2f %12.3f\n", "plain walk over every entry", walk * 1e3, 1.0);
    }

private:
    std::map<std::string, double> times_;
};

} // namespace
} // namespace ov::bench

int main(int argc, char** argv) {
    // g_dir must be set before Shared() first runs, which happens inside RunSpecifiedBenchmarks.
    ov::bench::TakeOption(argc, argv, "--dir", ov::bench::g_dir);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ov::bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Prints after every benchmark has finished, using the times that ReportRuns recorded.
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
