// User additions: an import of 20,000 lines into a new additions module (one save), and a
// single added entry in a module that holds 20,000 already (one save per entry, as from
// the Add Entry dialog). Importing line by line would cost 20,000 of the latter.

#include "bench/Corpus.h"

#include "engine/Additions.h"
#include "engine/ModuleSet.h"

#include <benchmark/benchmark.h>

namespace ov::bench {
namespace {

constexpr std::size_t kLines = 20000;

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = GenerateEntries(kLines + 1000, 3);
    return entries;
}

std::string Folder(const ScratchDir& dir) {
    std::string path = dir.File("");
    path.pop_back();
    return path;
}

const std::string& Lines() {
    static const std::string text =
        SourceText(std::vector<Entry>(Entries().begin(), Entries().begin() + kLines));
    return text;
}

void BM_Import20000Lines(benchmark::State& state) {
    const std::string& text = Lines();
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<ScratchDir>();
        ModuleSet set;
        set.SetActivePair(kEnglish, kFrench);
        state.ResumeTiming();
        if (Status imported =
                AddEntriesFromText(text, set, Folder(*dir), kEnglish, kFrench, nullptr);
            !imported) {
            state.SkipWithError(imported.Message().c_str());
            break;
        }
        state.PauseTiming();
        dir.reset();
        state.ResumeTiming();
    }
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(kLines),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void BM_AddOneEntryTo20000(benchmark::State& state) {
    ScratchDir dir;
    ModuleSet set;
    set.SetActivePair(kEnglish, kFrench);
    if (!AddEntriesFromText(Lines(), set, Folder(dir), kEnglish, kFrench, nullptr)) {
        state.SkipWithError("import failed");
        return;
    }
    LanguageModule* module = *OpenAdditionsModule(set, kEnglish, kFrench, Folder(dir));
    std::size_t next = kLines;
    for (auto _ : state) {
        const Entry& e = Entries()[kLines + next++ % 1000];
        if (!AddEntryLine(*module, SourceLine(e))) {
            state.SkipWithError("add failed");
            break;
        }
    }
}

BENCHMARK(BM_Import20000Lines)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_AddOneEntryTo20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

} // namespace
} // namespace ov::bench

BENCHMARK_MAIN();
