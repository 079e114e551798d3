/*
 * Runs a pattern search over the entries of a dictionary pair. Options come from the flags, with
 * accents ignored unless --match-accents is given. The pattern is converted to Windows-1252, the
 * pair's modules are activated and PowerSearch runs. Each result status maps to an exit code: an
 * invalid expression is a usage error; no match, a stop or a thesaurus pair is a failure; found
 * lines are printed within the output limit.
 */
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

int PowerSearchCommand(const std::vector<std::string>& argv, Io io) {
    Args args("powersearch", argv);
    SearchOptions options;
    options.matchCase = args.Flag("--match-case");
    options.wholeWords = args.Flag("--whole-words");
    options.ignoreAccents = !args.Flag("--match-accents");
    options.displayDefinitions = args.Flag("--definitions");
    const bool tsv = args.Flag("--tsv");
    const DictionaryFolders folders = args.Folders();
    const std::optional<PairArg> pair = args.Pair(true);
    const std::optional<OutputLimit> limit = ReadOutputLimit(args, tsv);
    const auto rest = args.Operands(1);
    if (!rest) return args.UsageError(io.err);
    std::size_t unmapped = 0;
    std::string pattern = Utf8ToCp1252((*rest)[0], &unmapped);
    // The replacement byte would be a wildcard in an expression.
    if (unmapped > 0)
        args.Fail("the pattern holds characters that Windows-1252 cannot represent");
    else if (pattern.empty())
        args.Fail("the pattern is empty");
    if (!args.Ok()) return args.UsageError(io.err);

    ModuleSet set;
    if (int code = ActivatePair(args, folders, *pair, set, io.err); code != kOk) return code;

    PowerSearchResult result = PowerSearch(set, pattern.c_str(), pair->search, options);
    switch (result.status) {
    case PowerSearchStatus::InvalidExpression:
        // The expression error comes in Windows-1252 and is converted, while the pattern is echoed
        // as the user typed it.
        io.err << args.Prefix() << "invalid expression '" << (*rest)[0]
               << "': " << Cp1252ToUtf8(result.error) << "\n";
        return kUsage;
    case PowerSearchStatus::Stopped:
        io.err << args.Prefix() << result.error << "\n";
        return kFailure;
    case PowerSearchStatus::NoMatch:
        io.err << args.Prefix() << "no results for '" << (*rest)[0] << "'\n";
        return kFailure;
    case PowerSearchStatus::ThesaurusPair:
        io.err << args.Prefix() << "a thesaurus is not searched; choose a bilingual pair\n";
        return kFailure;
    case PowerSearchStatus::Found:
        break;
    }
    PrintLines(result.cursor, *limit, tsv, io.out);
    // The filter behind the cursor is consulted after printing, once the lines have been read. A
    // stop then leaves the printed lines in place but makes the exit code a failure.
    const PowerSearchFilter* filter = PowerSearchOf(result.cursor);
    if (filter && filter->SkippedEntries() > 0)
        io.err << args.Prefix() << filter->SkippedEntries()
               << " entries were too long for the expression and were left out\n";
    if (filter && filter->Stopped()) {
        io.err << args.Prefix() << filter->StopReason() << "\n";
        return kFailure;
    }
    return kOk;
}

} // namespace ov::cli
