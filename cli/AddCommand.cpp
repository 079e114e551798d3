/*
 * Adds one typed entry line to the additions module of a language pair. The argument is converted
 * from UTF-8 to Windows-1252 and checked for a word, "=" and a translation. Only then are the
 * modules registered and the pair's additions file opened or created. Each failure is reported on
 * io.err after the command prefix and returns kFailure, while bad arguments return the usage
 * status.
 */
#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/Additions.h"
#include "engine/Encoding.h"
#include "engine/EntryText.h"
#include "engine/ModuleSet.h"

#include <ostream>

namespace ov::cli {

int AddCommand(const std::vector<std::string>& argv, Io io) {
    Args args("add", argv);
    const DictionaryFolders folders = args.Folders();
    const std::optional<PairArg> pair = args.Pair(false);
    const auto rest = args.Operands(1);
    // Operands returns nothing whenever Folders or Pair recorded an error, so pair is known to
    // hold a value from here on.
    if (!rest) return args.UsageError(io.err);
    std::size_t unmapped = 0;
    std::string line = Utf8ToCp1252((*rest)[0], &unmapped);
    if (unmapped > 0) {
        io.err << args.Prefix() << "the line holds " << unmapped
               << " characters that Windows-1252 cannot store; nothing was added\n";
        return kFailure;
    }
    // A pair whose search code is higher than its target code has its sides swapped before both
    // the check and the add.
    if (pair->search > pair->target) line = SwapEntrySides(line);
    // Checked before the additions module is created for it.
    std::string checked = line;
    // The note rule runs only on the copy; the line that is added is the one without
    // ApplyNoteRule.
    ApplyNoteRule(checked);
    ParsedLine parsed;
    ParseEntryLine(checked, parsed);
    if (parsed.separator == 0 || parsed.headword.empty() || parsed.translation.empty()) {
        io.err << args.Prefix() << "the line needs a word, \"=\" and a translation\n";
        PrintCommandUsage("add", io.err);
        return kFailure;
    }

    ModuleSet set;
    if (!RegisterModules(args, folders, set, io.err)) return kFailure;
    set.SetActivePair(pair->search, pair->target);
    const std::string fileName = AdditionsFileName(pair->search, pair->target);
    const std::string& folder = folders.Additions();
    Result<LanguageModule*> module = Status::Failure("");
    // A failure to make the additions folder becomes the module result, so one message reports
    // either failure.
    if (Status made = folders.MakeAdditionsFolder(); !made)
        module = made;
    else
        module = OpenAdditionsModule(set, pair->search, pair->target, folder);
    if (!module) {
        io.err << args.Prefix() << "cannot open or create " << fileName << " in " << folder << ": "
               << module.Message() << "\n";
        return kFailure;
    }
    Result<AddOutcome> added = AddEntryLine(**module, line);
    if (!added) {
        io.err << args.Prefix() << fileName << ": " << added.Message() << "\n";
        return kFailure;
    }
    // Any outcome other than Added is reported as already present.
    io.out << (*added == AddOutcome::Added ? "Added to " : "Already in ") << fileName << "\n";
    return kOk;
}

} // namespace ov::cli
