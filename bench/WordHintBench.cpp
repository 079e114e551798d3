// What the hint above the results costs: reading a form index, the work each keystroke
// adds (the form index, and for a known form one more Find and a look at its entries)
// against the bare Find, and the suggestions computed after a pause.
//
//   bench_word_hint --dir PROGRAM_FOLDER [--pair de-en] [--words FILE]
//
// PROGRAM_FOLDER holds dictionaries/ and conjugators/; the words (one a line, UTF-8) are
// typed letter by letter and then misspelt (default: data/coverage/LL.txt of the search
// language).

#include "engine/Encoding.h"
#include "engine/FormHint.h"
#include "engine/FormIndexSet.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleScan.h"
#include "engine/ModuleSet.h"
#include "engine/Suggester.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace ov;

namespace {

double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

struct Stats {
    double median = 0, p95 = 0, max = 0;
};

Stats summarise(std::vector<double> v) {
    Stats s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    s.p95 = v[std::min(v.size() - 1, v.size() * 95 / 100)];
    s.max = v.back();
    return s;
}

} // namespace

int main(int argc, char** argv) {
    std::string folder = ".", pair = "de-en", wordsFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--dir")) folder = argv[i + 1];
        if (!std::strcmp(argv[i], "--pair")) pair = argv[i + 1];
        if (!std::strcmp(argv[i], "--words")) wordsFile = argv[i + 1];
    }
    const LanguageCode search = LanguageFromName(pair.substr(0, 2));
    const LanguageCode target = LanguageFromName(pair.substr(3, 2));
    if (wordsFile.empty())
        wordsFile =
            std::string(ORVANDA_SOURCE_DIR) + "/data/coverage/" + pair.substr(0, 2) + ".txt";

    ModuleSet set(false);
    ScanModuleFolders({folder + "/dictionaries"}, set);
    set.SetActivePair(search, target);
    if (set.OpenModulesOfActivePair().empty()) {
        std::fprintf(stderr, "no modules of %s in %s/dictionaries\n", pair.c_str(), folder.c_str());
        return 1;
    }
    std::vector<std::string> words;
    std::ifstream in(wordsFile);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) words.push_back(Utf8ToCp1252(line));

    // Reading the index: once per language, when the pair is chosen.
    for (LanguageCode l = 1; l <= 6; ++l) {
        FormIndexSet once(folder + "/conjugators");
        const double t0 = threadMicros();
        const FormIndex* index = once.Get(l);
        const double t1 = threadMicros();
        if (index)
            std::printf("read %-16s %8zu forms  %7.1f ms\n", FormIndexSet::FileName(l).c_str(),
                        index->FormCount(), (t1 - t0) / 1000);
    }

    FormIndexSet forms(folder + "/conjugators");
    const FormIndex* index = forms.Get(search);
    std::vector<double> bare, added, formOnly;
    int known = 0;
    for (int pass = 0; pass < 3; ++pass) {
        for (const std::string& w : words) {
            for (std::size_t n = 1; n <= w.size(); ++n) {
                const std::string typed = w.substr(0, n);
                double t0 = threadMicros();
                MergedCursor c = set.Find(typed.c_str(), search);
                double t1 = threadMicros();
                bare.push_back(t1 - t0);
                // What the hint adds on this keystroke.
                t0 = threadMicros();
                bool isForm = index && !index->Find(typed).empty();
                double t2 = threadMicros();
                if (isForm) (void)MatchHeadwords(set.Find(typed.c_str(), search), typed).exact;
                t1 = threadMicros();
                formOnly.push_back(t2 - t0);
                added.push_back(t1 - t0);
                if (pass == 0 && isForm) ++known;
            }
        }
    }
    const Stats b = summarise(bare), a = summarise(added), f = summarise(formOnly);
    std::printf("%s, %zu words, %zu keystrokes a pass (%d known forms), processor time:\n",
                pair.c_str(), words.size(), bare.size() / 3, known);
    std::printf("  bare Find:                    median %7.1f us, p95 %7.1f us, max %7.1f us\n",
                b.median, b.p95, b.max);
    std::printf("  the hint's form index alone:  median %7.1f us, p95 %7.1f us, max %7.1f us\n",
                f.median, f.p95, f.max);
    std::printf("  the hint's keystroke work:    median %7.1f us, p95 %7.1f us, max %7.1f us\n",
                a.median, a.p95, a.max);

    std::vector<double> suggest;
    for (const std::string& w : words) {
        if (w.size() < 3) continue;
        const std::string typo = w.substr(0, 1) + w[2] + w[1] + w.substr(3);
        const double t0 = threadMicros();
        (void)Suggest(set, typo, search);
        suggest.push_back(threadMicros() - t0);
    }
    const Stats s = summarise(suggest);
    std::printf("  suggestions (after a pause):  median %7.1f ms, p95 %7.1f ms, max %7.1f ms\n",
                s.median / 1000, s.p95 / 1000, s.max / 1000);
    return 0;
}
