#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/Encoding.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"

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
    std::optional<int> lines = ParseLineCount(linesText, 12);
    if (!lines) {
        io.err << "orvanda lookup: --lines wants a number\n";
        return kUsage;
    }
    ModuleSet set;
    if (int code = ActivatePair("lookup", dir ? *dir : DefaultDictionaryDir(), *pair, *pairText,
                                set, io.err);
        code != kOk)
        return code;

    auto answer = [&](const std::string& query) {
        std::string word = Utf8ToCp1252(query);
        MergedCursor cursor = set.Find(word.c_str(), pair->search);
        if (cursor.IsEmpty() && !tsv) io.out << "(no entries)\n";
        PrintLines(cursor, *lines, tsv, io.out);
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
