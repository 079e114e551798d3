#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/Encoding.h"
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
    const std::string folder = args.Folder();
    const std::optional<PairArg> pair = args.Pair(true);
    const std::optional<int> lines = args.Lines(12);
    const auto rest = args.Operands(fromStdin ? 0 : 1);
    if (!rest) return args.UsageError(io.err);

    ModuleSet set;
    if (int code = ActivatePair(args, folder, *pair, set, io.err); code != kOk) return code;

    auto answer = [&](const std::string& query) {
        std::string word = Utf8ToCp1252(query);
        MergedCursor cursor = set.Find(word.c_str(), pair->search);
        if (cursor.IsEmpty() && !tsv) io.out << "(no entries)\n";
        PrintLines(cursor, *lines, tsv, io.out);
    };
    if (!fromStdin) {
        answer((*rest)[0]);
        return kOk;
    }
    // One line at a time: a query longer than any entry is refused, not held.
    std::string query;
    int result = kOk;
    std::size_t number = 0;
    for (StreamLine read; (read = ReadStreamLine(io.in, query)) != StreamLine::End;) {
        ++number;
        if (read == StreamLine::TooLong) {
            io.err << args.Prefix() << LineTooLongText(number) << "; not looked up\n";
            result = kFailure;
        } else {
            answer(query);
        }
        io.out << '\n';
        io.out.flush();
    }
    return result;
}

} // namespace ov::cli
