/*
 * Looks up a word, or each line of standard input with --stdin, in the given dictionary pair. It
 * activates the pair's modules and converts the query to Windows-1252. Unless --no-hint is given,
 * it prints a hint drawn from verb forms or spelling suggestions. Then it prints the matching
 * lines within the output limit. The exit code is success only when some query printed entries.
 */
#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "cli/WordHint.h"
#include "engine/Encoding.h"
#include "engine/FormIndexSet.h"
#include "engine/LineReader.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"

#include <istream>
#include <ostream>

namespace ov::cli {

int LookupCommand(const std::vector<std::string>& argv, Io io) {
    Args args("lookup", argv);
    const bool tsv = args.Flag("--tsv");
    const bool fromStdin = args.Flag("--stdin");
    const bool hint = !args.Flag("--no-hint");
    const DictionaryFolders folders = args.Folders();
    const std::optional<PairArg> pair = args.Pair(true);
    const std::optional<OutputLimit> limit = ReadOutputLimit(args, tsv);
    const auto rest = args.Operands(0, 1);
    // Exactly one of WORD and --stdin must be given; when rest is unset, these two checks are
    // skipped.
    if (rest && !fromStdin && rest->empty()) args.Fail("missing WORD");
    if (rest && fromStdin && !rest->empty()) args.Fail("give either WORD or --stdin");
    if (!args.Ok()) return args.UsageError(io.err);

    ModuleSet set;
    if (int code = ActivatePair(args, folders, *pair, set, io.err); code != kOk) return code;

    FormIndexSet forms(ConjugatorsBeside(folders.program));
    // True when something was printed.
    auto answer = [&](const std::string& query) {
        std::size_t unmapped = 0;
        std::string word = Utf8ToCp1252(query, &unmapped);
        // A lossy query never reaches the hint or the lookup; returning false counts it as nothing
        // found.
        if (unmapped > 0) {
            io.err << args.Prefix() << "\"" << query
                   << "\" has characters the dictionaries cannot hold (they hold Western "
                      "European text in Windows-1252)\n";
            return false;
        }
        MergedCursor cursor = set.Find(word.c_str(), pair->search);
        if (hint) PrintWordHint(set, forms, cursor, word, pair->search, tsv, io.out);
        if (PrintLines(cursor, *limit, tsv, io.out) > 0) return true;
        io.err << args.Prefix() << "no entries for \"" << query << "\"\n";
        return false;
    };
    if (!fromStdin) return answer((*rest)[0]) ? kOk : kFailure;
    // One line at a time: a query longer than any entry is refused, not held.
    bool any = false;
    std::string query;
    std::size_t number = 0;
    for (StreamLine read; (read = ReadStreamLine(io.in, query)) != StreamLine::End;) {
        ++number;
        if (read == StreamLine::TooLong)
            io.err << args.Prefix() << LineTooLongText(number) << "; not looked up\n";
        else
            any |= answer(query);
        // A blank line after every query, even a refused one, keeps the answers to successive
        // input lines apart. Flushing lets a reader on a pipe see each answer at once.
        io.out << '\n';
        io.out.flush();
    }
    return any ? kOk : kFailure;
}

} // namespace ov::cli
