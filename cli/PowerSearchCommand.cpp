#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/Encoding.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"
#include "search/PowerSearch.h"
#include "search/PowerSearchFilter.h"

#include <ostream>

namespace ov::cli {

namespace {

constexpr const char* kUsageText =
    "usage: orvanda powersearch [--dir DIR] --pair SEARCH-TARGET [--match-case] [--whole-words]\n"
    "         [--match-accents] [--definitions] [--lines N] [--tsv] PATTERN\n"
    "  PATTERN is an extended regular expression; \\b and \\B stand for the beginning and\n"
    "  the end of a word\n";

} // namespace

int PowerSearchCommand(const std::vector<std::string>& argv, Io io) {
    Args args(argv);
    SearchOptions options;
    options.matchCase = args.Flag("--match-case");
    options.wholeWords = args.Flag("--whole-words");
    options.ignoreAccents = !args.Flag("--match-accents");
    options.displayDefinitions = args.Flag("--definitions");
    bool tsv = args.Flag("--tsv");
    auto dir = args.Option("--dir");
    auto pairText = args.Option("--pair");
    auto linesText = args.Option("--lines");
    std::vector<std::string> rest = args.Rest();
    if (!args.Ok()) {
        io.err << "orvanda powersearch: " << args.Error() << "\n" << kUsageText;
        return kUsage;
    }
    if (!pairText || rest.size() != 1) {
        io.err << kUsageText;
        return kUsage;
    }
    auto pair = ParsePair(*pairText);
    if (!pair) {
        io.err << "orvanda powersearch: cannot read the pair '" << *pairText
               << "' (for example en-fr, de-en, en-en)\n";
        return kUsage;
    }
    std::optional<int> lines = ParseLineCount(linesText, 12);
    if (!lines) {
        io.err << "orvanda powersearch: --lines wants a number\n";
        return kUsage;
    }
    std::size_t unmapped = 0;
    std::string pattern = Utf8ToCp1252(rest[0], &unmapped);
    if (unmapped > 0) {
        // The replacement byte would be a wildcard in an expression.
        io.err << "orvanda powersearch: the pattern holds characters that Windows-1252 "
                  "cannot represent\n";
        return kUsage;
    }
    if (pattern.empty()) {
        io.err << "orvanda powersearch: the pattern is empty\n";
        return kUsage;
    }

    ModuleSet set;
    if (int code = ActivatePair("powersearch", dir ? *dir : DefaultDictionaryDir(), *pair,
                                *pairText, set, io.err);
        code != kOk)
        return code;

    PowerSearchResult result = PowerSearch(set, pattern.c_str(), pair->search, options);
    switch (result.status) {
    case PowerSearchStatus::InvalidExpression:
        io.err << "orvanda powersearch: invalid expression '" << rest[0]
               << "': " << Cp1252ToUtf8(result.error) << "\n";
        return kFailure;
    case PowerSearchStatus::Stopped:
        io.err << "orvanda powersearch: " << result.error << "\n";
        return kFailure;
    case PowerSearchStatus::NoMatch:
    case PowerSearchStatus::ThesaurusPair:
        if (!tsv) io.out << "* no results *\n";
        return kOk;
    case PowerSearchStatus::Found:
        break;
    }
    PrintLines(result.cursor, *lines, tsv, io.out);
    const PowerSearchFilter* filter = PowerSearchOf(result.cursor);
    if (filter && filter->SkippedEntries() > 0)
        io.err << "orvanda powersearch: " << filter->SkippedEntries()
               << " entries were too long for the expression and were left out\n";
    if (filter && filter->Stopped()) {
        io.err << "orvanda powersearch: " << filter->StopReason() << "\n";
        return kFailure;
    }
    return kOk;
}

} // namespace ov::cli
