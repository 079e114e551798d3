#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/Encoding.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"

#include <istream>
#include <ostream>

namespace ov::cli {

int LookupCommand(const std::vector<std::string>& argv, Io io) {
    Args args("lookup", argv);
    const bool tsv = args.Flag("--tsv");
    const bool fromStdin = args.Flag("--stdin");
    const DictionaryFolders folders = args.Folders();
    const std::optional<PairArg> pair = args.Pair(true);
    const std::optional<int> lines = args.Lines(12);
    const auto rest = args.Operands(fromStdin ? 0 : 1);
    if (!rest) return args.UsageError(io.err);

    ModuleSet set;
    if (int code = ActivatePair(args, folders, *pair, set, io.err); code != kOk) return code;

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
