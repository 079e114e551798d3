// One action of the conjugation window on the largest conjugation file of a folder
// (--dir DIR, default build/bin/conjugators): create the conjugator, load the file, select
// the file's last verb (the longest search), every person of the first tense and the other
// forms, destroy. Beside it, its parts: the load alone, the search alone, the forms alone.

#include "bench/Corpus.h"
#include "conjugation/ConjugationRequest.h"
#include "conjugation/ConjugatorFactory.h"
#include "conjugation/DataFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace ov::bench {
namespace {

// Folder searched for conjugation files. main replaces it with the --dir value before any
// benchmark first calls GetData.
std::string g_dir = "build/bin/conjugators";

// The chosen file, its language, and figures read from its contents. ok stays false when no file
// qualifies, and every benchmark then skips.
struct Data {
    std::string path;
    LanguageCode language = 0;
    std::string lastVerb; // internal set
    std::size_t verbs = 0;
    std::uintmax_t bytes = 0;
    bool ok = false;

    Data() {
        std::error_code ec;
        // Keeps the largest file among languages kEnglish to kPortuguese that exists and has a
        // conjugator. size <= bytes skips files no larger than the best so far, so on equal sizes
        // the earlier language wins.
        for (LanguageCode l = kEnglish; l <= kPortuguese; ++l) {
            const std::string p = g_dir + "/" + ConjugationFileName(l);
            const std::uintmax_t size = std::filesystem::file_size(p, ec);
            if (ec || !CreateConjugator(l) || size <= bytes) continue;
            path = p;
            language = l;
            bytes = size;
        }
        if (path.empty()) {
            std::fprintf(stderr, "bench_conjugation: no conjugation file in %s\n", g_dir.c_str());
            return;
        }
        std::ifstream in(path, std::ios::binary);
        // The file bytes pass through Scrambled, and the result is walked as records. Each record
        // is a length byte and that many key bytes, then a length byte and that many data bytes.
        // For example, 3 'a' 'b' 'c' 2 'x' 'y' gives key "abc" and advances pos by 4 and then by
        // 3. The last key seen becomes lastVerb.
        const std::string plain = Scrambled(std::string(std::istreambuf_iterator<char>(in), {}));
        for (std::size_t pos = 0; pos < plain.size();) {
            const std::size_t keyLength = static_cast<unsigned char>(plain[pos]);
            lastVerb = plain.substr(pos + 1, keyLength);
            pos += 1 + keyLength;
            pos += 1 + static_cast<unsigned char>(plain[pos]);
            ++verbs;
        }
        std::fprintf(stderr, "bench_conjugation: %s, %ju bytes, %zu verbs, last verb %zu bytes\n",
                     path.c_str(), bytes, verbs, lastVerb.size());
        ok = true;
    }
};

// Built once on first use by any benchmark, so the folder scan and record walk stay outside the
// timed loops.
const Data& GetData() {
    static const Data data;
    return data;
}

void WindowAction(benchmark::State& state) {
    const Data& d = GetData();
    if (!d.ok) return state.SkipWithError("no conjugation file");
    OutputText out;
    for (auto _ : state) {
        std::unique_ptr<Conjugator> c = CreateConjugator(d.language);
        // Each iteration pays for creation, load, search and release, as one window action does. A
        // failure to load or to find the verb ends the benchmark.
        if (c->Load(d.path) != kConjOk || c->SetVerb(d.lastVerb) != kConjOk)
            return state.SkipWithError("the file does not load");
        // Persons are numbered from 1 through PersonCount(tense) inclusive. The label and the form
        // are both written into the one reused output buffer.
        const int tense = 2;
        for (int person = 1; person <= c->PersonCount(tense); ++person) {
            c->PersonLabel(tense, person, out);
            c->Conjugate(tense, person, out);
            benchmark::DoNotOptimize(out.CStr());
        }
        c->OtherForms(d.language, out);
        benchmark::DoNotOptimize(out.CStr());
        // Released inside the loop, so the next iteration loads again from scratch.
        c->FreeData();
    }
}
BENCHMARK(WindowAction)->Unit(benchmark::kMicrosecond);

void LoadOnly(benchmark::State& state) {
    const Data& d = GetData();
    if (!d.ok) return state.SkipWithError("no conjugation file");
    for (auto _ : state) {
        std::unique_ptr<Conjugator> c = CreateConjugator(d.language);
        benchmark::DoNotOptimize(c->Load(d.path));
        c->FreeData();
    }
    // Bytes processed counts the whole file once per iteration, so the report shows load
    // throughput.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(d.bytes));
}
BENCHMARK(LoadOnly)->Unit(benchmark::kMicrosecond);

void SearchLastVerb(benchmark::State& state) {
    const Data& d = GetData();
    if (!d.ok) return state.SkipWithError("no conjugation file");
    // Loaded once outside the loop, so only FindEntry on the last verb is timed.
    std::unique_ptr<Conjugator> c = CreateConjugator(d.language);
    c->Load(d.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(c->FindEntry(d.lastVerb));
    // Items processed counts every verb in the file per search, which turns the time into a rate
    // over the verb count.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(d.verbs));
}
BENCHMARK(SearchLastVerb)->Unit(benchmark::kMicrosecond);

void FormsOfOneTense(benchmark::State& state) {
    const Data& d = GetData();
    if (!d.ok) return state.SkipWithError("no conjugation file");
    // Loaded and set once. Only the forms of tense 2 and the other forms are timed, and each
    // iteration reuses one output buffer.
    std::unique_ptr<Conjugator> c = CreateConjugator(d.language);
    c->Load(d.path);
    c->SetVerb(d.lastVerb);
    OutputText out;
    for (auto _ : state) {
        for (int person = 1; person <= c->PersonCount(2); ++person) {
            c->Conjugate(2, person, out);
            benchmark::DoNotOptimize(out.CStr());
        }
        c->OtherForms(d.language, out);
        benchmark::DoNotOptimize(out.CStr());
    }
}
BENCHMARK(FormsOfOneTense)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ov::bench

int main(int argc, char** argv) {
    // --dir is taken out of argv before benchmark::Initialize. Otherwise
    // ReportUnrecognizedArguments would see it, and main would return 1.
    ov::bench::TakeOption(argc, argv, "--dir", ov::bench::g_dir);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
