// Module build throughput: the source lines of 200,000 generated entries read by the
// builder, then written as a module.

#include "bench/Corpus.h"

#include "engine/ModuleBuilder.h"

#include <benchmark/benchmark.h>

namespace ov::bench {
namespace {

// Entry count behind the lines/s counter. The source is generated once with seed 1, so every run
// reads the same text.
constexpr std::size_t kEntries = 200000;

// Built on the first call and kept for the life of the process, so generating the corpus stays
// outside every timed loop.
const std::string& Source() {
    static const std::string text = SourceText(GenerateEntries(kEntries, 1));
    return text;
}

BuildOptions EnglishFrench() {
    BuildOptions options;
    options.first = kEnglish;
    options.second = kFrench;
    return options;
}

void SetLineRate(benchmark::State& state) {
    // kIsIterationInvariantRate multiplies kEntries by the iteration count and divides by the
    // elapsed time. For example, 10 iterations of 200,000 lines in 4 s report 500,000 lines/s.
    // Bytes processed counts the whole source once per iteration.
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(kEntries),
                                                   benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Source().size()));
}

// Reading the lines alone: parsing and unescaping.
void BM_ReadLines(benchmark::State& state) {
    const std::string& source = Source();
    for (auto _ : state) {
        // A fresh builder each iteration, so no state from an earlier pass affects the timing.
        ModuleBuilder builder(EnglishFrench());
        builder.AddText(source);
        benchmark::DoNotOptimize(builder.Report().lines);
    }
    SetLineRate(state);
}

// Reading and writing: what `orvanda build` does.
void BM_BuildModule(benchmark::State& state) {
    const std::string& source = Source();
    // One scratch folder serves every iteration, and each iteration writes to the same path inside
    // it. The folder is removed when dir goes out of scope.
    ScratchDir dir;
    std::string path = dir.File("English-French.ovd");
    for (auto _ : state) {
        ModuleBuilder builder(EnglishFrench());
        builder.AddText(source);
        BuildReport report;
        // A failed write stops the benchmark with the builder's message instead of timing runs
        // that did not complete.
        if (Status written = builder.Write(path, report); !written) {
            state.SkipWithError(written.Message().c_str());
            break;
        }
    }
    SetLineRate(state);
}

BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_BuildModule)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

} // namespace
} // namespace ov::bench

BENCHMARK_MAIN();
