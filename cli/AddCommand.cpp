#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/Additions.h"
#include "engine/Encoding.h"
#include "engine/EntryText.h"
#include "engine/ModuleSet.h"

#include <ostream>

namespace ov::cli {

namespace {

constexpr const char* kUsageText =
    "usage: orvanda add [--dir DIR] --pair A-B \"LINE\"\n"
    "  LINE is \"word [note] = translation [note]\" with the word in language A,\n"
    "  for example: orvanda add --pair en-fr \"cat [n.] = chat [n.m.]\"\n";

} // namespace

int AddCommand(const std::vector<std::string>& argv, Io io) {
    Args args(argv);
    auto dir = args.Option("--dir");
    auto pairText = args.Option("--pair");
    std::vector<std::string> rest = args.Rest();
    if (!args.Ok()) {
        io.err << "orvanda add: " << args.Error() << "\n" << kUsageText;
        return kUsage;
    }
    if (!pairText || rest.size() != 1) {
        io.err << kUsageText;
        return kUsage;
    }
    auto pair = ParsePair(*pairText);
    if (!pair) {
        io.err << "orvanda add: cannot read the pair '" << *pairText << "' (for example en-fr)\n";
        return kUsage;
    }
    if (pair->target == kNeutral) {
        io.err << "orvanda add: a thesaurus takes no additions\n";
        return kUsage;
    }
    std::size_t unmapped = 0;
    std::string line = Utf8ToCp1252(rest[0], &unmapped);
    if (unmapped > 0) {
        io.err << "orvanda add: the line holds " << unmapped
               << " characters that Windows-1252 cannot store; nothing was added\n";
        return kFailure;
    }
    if (pair->search > pair->target) line = SwapEntrySides(line);
    // Checked before the additions module is created for it.
    std::string checked = line;
    ApplyNoteRule(checked);
    ParsedLine parsed;
    ParseEntryLine(checked, parsed);
    if (parsed.separator == 0 || parsed.headword.empty() || parsed.translation.empty()) {
        io.err << "orvanda add: the line needs a word, \"=\" and a translation\n" << kUsageText;
        return kFailure;
    }

    std::string folder = dir ? *dir : DefaultDictionaryDir();
    ModuleSet set;
    if (RegisterModules(folder, set, io.err) < 0) {
        io.err << "orvanda add: cannot read the folder " << folder << "\n";
        return kFailure;
    }
    set.SetActivePair(pair->search, pair->target);
    std::string fileName, problem;
    LanguageModule* module =
        OpenAdditionsModule(set, pair->search, pair->target, folder, fileName, &problem);
    if (!module) {
        io.err << "orvanda add: cannot open or create " << fileName << ": " << problem << "\n";
        return kFailure;
    }
    switch (AddEntryLine(*module, line, &problem)) {
    case AddResult::Added:
        io.out << "Added to " << fileName << "\n";
        return kOk;
    case AddResult::Present:
        io.out << "Already in " << fileName << "\n";
        return kOk;
    case AddResult::Failed:
        break;
    }
    io.err << "orvanda add: " << fileName << ": " << problem << "\n";
    return kFailure;
}

} // namespace ov::cli
