#include "cli/CliSupport.h"

#include "cli/Args.h"
#include "cli/Cli.h"
#include "engine/Encoding.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"

#include <ostream>

namespace ov::cli {

std::string SkipText(const SkippedModule& s) {
    switch (s.reason) {
    case SkipReason::NeedsFormatUpdate:
        return "needs a format update: " + s.detail + " (orvanda update-format)";
    case SkipReason::Damaged:
        return "not a usable module: " + s.detail;
    case SkipReason::Duplicate:
        return "a duplicate: " + s.detail;
    case SkipReason::Unreadable:
    case SkipReason::Refused:
        break;
    }
    return s.detail;
}

std::optional<ModuleScan> RegisterModules(const Args& args, const DictionaryFolders& folders,
                                          ModuleSet& set, std::ostream& err) {
    ModuleScan scan = ScanDictionaryFolders(folders, set);
    if (!scan.unreadableFolders.empty()) {
        for (const std::string& folder : scan.unreadableFolders)
            err << args.Prefix() << "cannot read the folder " << folder << "\n";
        return std::nullopt;
    }
    for (const SkippedModule& s : scan.skipped)
        err << "orvanda: skipped " << s.module.path << ": " << SkipText(s) << "\n";
    return scan;
}

std::string FolderNames(const DictionaryFolders& folders) {
    std::string names;
    for (const std::string& folder : folders.ScanOrder())
        names += (names.empty() ? "" : " or ") + folder;
    return names;
}

int ActivatePair(const Args& args, const DictionaryFolders& folders, const PairArg& pair,
                 ModuleSet& set, std::ostream& err) {
    if (!RegisterModules(args, folders, set, err)) return kFailure;
    const std::string pairName = std::string(LanguageName(pair.search)) + "-" +
                                 (pair.target == kNeutral ? "thesaurus" : LanguageName(pair.target));
    if (set.CountOfPair(pair.search, pair.target) == 0) {
        err << args.Prefix() << "no module of the pair " << pairName << " in "
            << FolderNames(folders) << "\n";
        return kFailure;
    }
    set.SetActivePair(pair.search, pair.target);
    if (set.OpenModulesOfActivePair().empty()) {
        err << args.Prefix() << "the modules of " << pairName << " cannot be opened\n";
        return kFailure;
    }
    return kOk;
}

namespace {

std::string Escaped(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

} // namespace

void PrintLines(MergedCursor& cursor, int n, bool tsv, std::ostream& out) {
    for (int i = 0; i < n && !cursor.AtEnd(); ++i) {
        bool translation = cursor.OnSubLine();
        std::string text = Cp1252ToUtf8(cursor.Text());
        std::string note = Cp1252ToUtf8(cursor.Note());
        if (tsv) {
            out << (translation ? 'T' : 'E') << '\t' << Escaped(text) << '\t' << Escaped(note) << '\n';
        } else {
            std::string indent = translation ? "    " : "";
            std::string line = indent;
            for (char c : text) {
                if (c == '\r') continue;
                line += c;
                if (c == '\n') line += indent + "  ";
            }
            out << line;
            if (!note.empty()) out << " [" << note << "]";
            out << '\n';
        }
        cursor.Next();
    }
}

} // namespace ov::cli
