#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/Encoding.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"

#include <charconv>
#include <istream>
#include <ostream>

namespace ov::cli {

namespace {

constexpr const char* kUsageText =
    "usage: orvanda lookup [--dir DIR] --pair SEARCH-TARGET [--lines N] [--tsv] [WORD | --stdin]\n"
    "  TARGET is a language, the search language again for definitions, or thesaurus\n";

} // namespace

int LookupCommand(const std::vector<std::string>& argv, Io io) {
    Args args(argv);
    bool tsv = args.Flag("--tsv");
    bool fromStdin = args.Flag("--stdin");
    auto dir = args.Option("--dir");
    auto pairText = args.Option("--pair");
    auto linesText = args.Option("--lines");
    std::vector<std::string> rest = args.Rest();
    if (!args.Ok()) {
        io.err << "orvanda lookup: " << args.Error() << "\n" << kUsageText;
        return kUsage;
    }
    if (!pairText || (fromStdin ? !rest.empty() : rest.size() != 1)) {
        io.err << kUsageText;
        return kUsage;
    }
    auto pair = ParsePair(*pairText);
    if (!pair) {
        io.err << "orvanda lookup: cannot read the pair '" << *pairText
               << "' (for example en-fr, de-en, en-thesaurus, en-en)\n";
        return kUsage;
    }
    int lines = 12;
    if (linesText) {
        auto [end, ec] = std::from_chars(linesText->data(), linesText->data() + linesText->size(), lines);
        if (ec != std::errc() || end != linesText->data() + linesText->size() || lines < 0) {
            io.err << "orvanda lookup: --lines wants a number\n";
            return kUsage;
        }
    }
    std::string folder = dir ? *dir : DefaultDictionaryDir();
    ModuleSet set;
    if (RegisterModules(folder, set, io.err) < 0) {
        io.err << "orvanda lookup: cannot read the folder " << folder << "\n";
        return kFailure;
    }
    if (set.CountOfPair(pair->search, pair->target) == 0) {
        io.err << "orvanda lookup: no module of the pair " << *pairText << " in " << folder << "\n";
        return kFailure;
    }
    set.SetActivePair(pair->search, pair->target);
    if (set.OpenModulesOfActivePair().empty()) {
        io.err << "orvanda lookup: the modules of " << *pairText << " cannot be opened\n";
        return kFailure;
    }

    auto answer = [&](const std::string& query) {
        std::string word = Utf8ToCp1252(query);
        MergedCursor cursor = set.Find(word.c_str(), pair->search);
        if (cursor.IsEmpty() && !tsv) io.out << "(no entries)\n";
        PrintLines(cursor, lines, tsv, io.out);
    };
    if (!fromStdin) {
        answer(rest[0]);
        return kOk;
    }
    std::string query;
    while (std::getline(io.in, query)) {
        if (!query.empty() && query.back() == '\r') query.pop_back();
        answer(query);
        io.out << '\n';
        io.out.flush();
    }
    return kOk;
}

} // namespace ov::cli
