// Keystroke to painted main pane on the offscreen platform, against the engine's bare Find
// for the same texts; and start-up to the first shown window with every module registered.
//
//   bench_keystroke [--dir PROGRAM_FOLDER] [--pair en-fr] [--words N] [--starts N]
//
// Without --dir the modules beside the program are used; without --pair the bilingual pair
// whose modules are largest.

#include "app/InterfaceStrings.h"
#include "app/OVDoc.h"
#include "app/OVFrame.h"
#include "app/OVView.h"
#include "app/ResultsPane.h"
#include "engine/Encoding.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace ov;
using Clock = std::chrono::steady_clock;

namespace {

// Summary figures in the same unit as the samples, microseconds here.
struct Stats {
    double median = 0;
    double p95 = 0;
    double max = 0;
};

// Takes the vector by value, so sorting leaves the caller's samples unchanged, and returns all
// zeros when it is empty. p95 uses index size*95/100, clamped to the last element. For 40 samples
// that is element 38, and the median is element 20.
Stats summarise(std::vector<double> us) {
    Stats s;
    if (us.empty()) return s;
    std::sort(us.begin(), us.end());
    s.median = us[us.size() / 2];
    s.p95 = us[std::min(us.size() - 1, us.size() * 95 / 100)];
    s.max = us.back();
    return s;
}

double micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

// This thread's processor time: the machine is shared, and wall time also counts the
// moments another process had the processor.
double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds are combined into microseconds.
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Headwords spread evenly over the index, each one word of plain letters.
std::vector<std::string> sampleWords(const ModuleSet& set, LanguageCode language, int wanted) {
    MergedCursor all = set.Begin(language);
    const MergedCursor::RangeSums r = all.Ranges();
    // items is a quarter of the Ranges span and sets the scale for SeekProportional.
    const double items = static_cast<double>(r.end - r.start) / 4;
    std::vector<std::string> words;
    // Tries up to twice the wanted count of evenly spaced positions, (i + 0.5)/(2·wanted) of the
    // way through. Rejected samples can then be replaced, but fewer than wanted words may still
    // come back. With wanted 400, the first position is 0.5/800 of the way in.
    for (int i = 0; i < wanted * 2 && static_cast<int>(words.size()) < wanted; ++i) {
        MergedCursor c = set.Begin(language);
        c.SeekProportional((i + 0.5) * items / (wanted * 2), items);
        if (c.AtEnd()) continue;
        char word[32];
        int skipped = 0;
        // WordAt copies the word at the cursor into a 32-byte buffer. Only words of 3 to 12
        // lower-case ASCII letters not already taken are kept.
        WordAt(c.ItemWord(), skipped, word, sizeof word);
        std::string w(word);
        if (w.size() < 3 || w.size() > 12) continue;
        if (!std::all_of(w.begin(), w.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; }))
            continue;
        if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
    }
    return words;
}

struct PairChoice {
    LanguageCode first = 0, second = 0;
    qint64 bytes = 0;
};

// Sums file sizes per ordered language pair. Modules with first language 0, or with the same
// language on both sides, are skipped. The largest total wins; on a tie the pair earlier in map
// order stays. If no pair qualifies, first stays 0.
PairChoice largestPair(const OVDoc& doc) {
    std::map<std::pair<LanguageCode, LanguageCode>, qint64> bytes;
    const ModuleSet& set = doc.moduleSet();
    for (std::size_t i = 0; i < set.Count(); ++i) {
        LanguageCode a = set.FirstLanguage(i), b = set.SecondLanguage(i);
        if (a == 0 || a == b) continue;
        bytes[{a, b}] += QFileInfo(QString::fromStdString(set.PathAt(i))).size();
    }
    PairChoice best;
    for (const auto& [pair, size] : bytes)
        if (size > best.bytes) best = {pair.first, pair.second, size};
    return best;
}

} // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless one is already set, so the benchmark runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    QString folder = QCoreApplication::applicationDirPath();
    QString pairText;
    int wordCount = 400;
    int starts = 5;
    // Arguments are read as name and value pairs from index 1 in steps of two, so an unknown name
    // also skips the argument after it. A non-numeric count becomes 0 through toInt.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--dir"))
            folder = args[i + 1];
        else if (args[i] == QStringLiteral("--pair"))
            pairText = args[i + 1];
        else if (args[i] == QStringLiteral("--words"))
            wordCount = args[i + 1].toInt();
        else if (args[i] == QStringLiteral("--starts"))
            starts = args[i + 1].toInt();
    }

    // Used by the keystroke part. Each start-up run loads its own copy, so loading the strings is
    // inside the timed span.
    InterfaceStrings strings = InterfaceStrings::compiledIn();

    // --- Start-up: string table, settings, document with every module, frame, view, first
    // paint (the process and the application object exist already). ----------------------
    std::vector<double> startUs;
    std::size_t moduleCount = 0;
    // Each run builds the whole window in a fresh temporary settings folder. Destruction happens
    // after the time is recorded, so it is not measured.
    for (int i = 0; i < starts; ++i) {
        QTemporaryDir dir;
        const auto t0 = Clock::now();
        InterfaceStrings strings = InterfaceStrings::compiledIn();
        Settings settings(dir.filePath(QStringLiteral("settings.ini")));
        OVDoc doc(strings);
        doc.open(folder);
        OVFrame frame(strings, settings);
        auto* view = new OVView(doc, strings, settings, frame.commands(), &frame);
        frame.setView(view, view);
        frame.restorePlacement(QRect(0, 0, 1024, 768));
        // Returns 1 if the window is never exposed. The forced repaint makes the first paint part
        // of the measured start-up.
        if (!QTest::qWaitForWindowExposed(&frame)) return 1;
        view->mainPane()->viewport()->repaint();
        startUs.push_back(micros(t0, Clock::now()));
        // Taken from the last run; every run opens the same folder.
        moduleCount = doc.moduleSet().Count();
    }
    const Stats start = summarise(startUs);
    std::printf("start-up to first shown window (%zu modules, %d runs): median %.1f ms, "
                "max %.1f ms\n",
                moduleCount, starts, start.median / 1000, start.max / 1000);

    // --- Keystrokes. ------------------------------------------------------------------------
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.ini")));
    OVDoc doc(strings);
    doc.open(folder);
    PairChoice pair = largestPair(doc);
    // --pair replaces the chosen languages with the two halves of a name such as "en-fr". A
    // missing half is passed to LanguageFromName as an empty name.
    if (!pairText.isEmpty()) {
        const QStringList codes = pairText.split(u'-');
        pair.first = LanguageFromName(codes.value(0).toStdString());
        pair.second = LanguageFromName(codes.value(1).toStdString());
    }
    if (pair.first == 0) {
        std::fprintf(stderr, "no bilingual pair in %s\n", qPrintable(folder));
        return 1;
    }
    OVFrame frame(strings, settings);
    auto* view = new OVView(doc, strings, settings, frame.commands(), &frame);
    frame.setView(view, view);
    frame.restorePlacement(QRect(0, 0, 1024, 768));
    // Placement and geometry are both set to 1024x768, so layout and painting work on a pane of
    // fixed size.
    frame.setGeometry(0, 0, 1024, 768);
    if (!QTest::qWaitForWindowExposed(&frame)) return 1;
    view->choosePair(pair.first, pair.second);
    // The language the edit field looks up in after choosePair. The words are sampled from that
    // index so the typed texts exist there.
    const LanguageCode language = view->searchLanguage();

    const std::vector<std::string> words = sampleWords(doc.moduleSet(), language, wordCount);
    QLineEdit* edit = view->controls().edit;
    ResultsPane* main = view->mainPane();
    struct Pass {
        std::vector<double> key, input, layout, paint, cpu;
    };
    // The first pass reads the module pages it meets from disk; the second finds them in
    // memory, and its texts in the history.
    Pass passes[2];
    std::vector<std::string> typed;
    // Two identical passes over the same words. Only the first records the typed prefixes, so
    // typed holds each prefix once.
    for (Pass& pass : passes) {
        for (const std::string& word : words) {
            // Clears the field and paints before each word. Each word then starts from an empty
            // field, and the cost of clearing stays outside the timings.
            view->setSearchText(QString());
            main->viewport()->repaint();
            for (std::size_t n = 1; n <= word.size(); ++n) {
                // For each keystroke, input covers the key event and whatever it runs
                // synchronously. layout is an explicit Layout call and paint a forced repaint. key
                // is the span of all three, and cpu is this thread's processor time over the same
                // span.
                const double c0 = threadMicros();
                const auto t0 = Clock::now();
                QTest::keyClick(edit, word[n - 1]);
                const auto t1 = Clock::now();
                main->layout().Layout();
                const auto t2 = Clock::now();
                main->viewport()->repaint();
                const auto t3 = Clock::now();
                pass.cpu.push_back(threadMicros() - c0);
                pass.key.push_back(micros(t0, t3));
                pass.input.push_back(micros(t0, t1));
                pass.layout.push_back(micros(t1, t2));
                pass.paint.push_back(micros(t2, t3));
                if (&pass == &passes[0]) typed.push_back(word.substr(0, n));
            }
        }
    }

    std::vector<double> findUs;
    std::size_t sink = 0;
    // Three rounds over the typed prefixes; findUs is cleared each round, so only the last round's
    // times remain. sink counts the non-empty results so the lookups have a visible use, and
    // sink/3 is the count for one round.
    for (int round = 0; round < 3; ++round) {
        findUs.clear();
        for (const std::string& text : typed) {
            const auto t0 = Clock::now();
            MergedCursor c = doc.moduleSet().Find(text.c_str(), language);
            sink += c.AtEnd() ? 0 : 1;
            findUs.push_back(micros(t0, Clock::now()));
        }
    }

    const Stats find = summarise(findUs);
    std::printf("pair %s-%s (%.1f MB of modules), %zu words, %zu keystrokes a pass\n",
                LanguageName(pair.first), LanguageName(pair.second), pair.bytes / 1e6, words.size(),
                typed.size());
    const char* names[] = {"first pass (pages read from disk)", "second pass (pages in memory)"};
    for (int p = 0; p < 2; ++p) {
        const Stats key = summarise(passes[p].key);
        const Stats input = summarise(passes[p].input);
        const Stats layout = summarise(passes[p].layout);
        const Stats paint = summarise(passes[p].paint);
        const Stats cpu = summarise(passes[p].cpu);
        std::printf("%s\n", names[p]);
        std::printf(
            "  keystroke to painted main pane: median %7.1f us, p95 %7.1f us, max %7.1f us\n",
            key.median, key.p95, key.max);
        std::printf(
            "    as processor time:            median %7.1f us, p95 %7.1f us, max %7.1f us\n",
            cpu.median, cpu.p95, cpu.max);
        std::printf("    key, lookup and history:      median %7.1f us, p95 %7.1f us\n",
                    input.median, input.p95);
        std::printf("    page layout:                  median %7.1f us, p95 %7.1f us\n",
                    layout.median, layout.p95);
        std::printf("    painting:                     median %7.1f us, p95 %7.1f us\n",
                    paint.median, paint.p95);
        std::printf("  ratio to bare Find:             median %7.1f,    p95 %7.1f\n",
                    key.median / std::max(find.median, 0.001), key.p95 / std::max(find.p95, 0.001));
    }
    std::printf("bare ModuleSet::Find (memory):    median %7.1f us, p95 %7.1f us (%zu found)\n",
                find.median, find.p95, sink / 3);
    return 0;
}
