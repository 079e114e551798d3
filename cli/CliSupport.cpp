/*
 * Implements the helpers the commands share: reading a source file and checking its UTF-8, turning
 * a module scan into messages on the error stream, activating a language pair, choosing an output
 * limit and printing cursor lines. ActivatePair calls RegisterModules first and then checks the
 * pair. RegisterModules reports restored, unrestored and skipped modules only as warnings, and it
 * fails only when a folder cannot be read. PrintLines converts each stored Windows-1252 line to
 * UTF-8. It then prints the line either escaped for TSV, or labelled and indented for people.
 */
#include "cli/CliSupport.h"

#include "cli/Args.h"
#include "cli/Cli.h"
#include "engine/Encoding.h"
#include "engine/FileIo.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"

#include <ostream>

namespace ov::cli {

// With Cp1252, or when the read fails, the result is returned untouched, so a byte order mark
// stays in place. With Utf8 the mark is removed and the whole text is scanned, and the first bad
// sequence fails the read.
Result<std::string> ReadSourceFile(const std::string& path, Encoding encoding) {
    Result<std::string> text = ReadFileText(path);
    if (!text || encoding == Encoding::Cp1252) return text;
    if (text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
    std::size_t line = 1;
    for (std::size_t pos = 0; pos < text->size();) {
        if ((*text)[pos] == '\n') ++line;
        const std::size_t start = pos;
        // U+FFFD itself is valid; anything else decoded as U+FFFD is a bad sequence.
        if (DecodeUtf8(*text, pos) == 0xFFFD &&
            std::string_view(*text).substr(start, pos - start) != "\xEF\xBF\xBD")
            return Status::Failure(path + " line " + std::to_string(line) +
                                   ": not UTF-8 (for a Windows-1252 file, add --encoding cp1252)");
        // Forces progress when DecodeUtf8 consumed nothing, so the scan cannot stall on one byte.
        if (pos == start) ++pos;
    }
    return text;
}

// Unreadable and Refused carry a detail that already says it all, so only the detail is returned
// for them.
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

// Every unreadable folder is named before failing. The scan is still returned when every module
// was skipped, so callers must check for modules themselves.
std::optional<ModuleScan> RegisterModules(const Args& args, const DictionaryFolders& folders,
                                          ModuleSet& set, std::ostream& err) {
    ModuleScan scan = ScanDictionaryFolders(folders, set);
    if (!scan.unreadableFolders.empty()) {
        for (const std::string& folder : scan.unreadableFolders)
            err << args.Prefix() << "cannot read the folder " << folder << "\n";
        return std::nullopt;
    }
    for (const std::string& path : scan.restored)
        err << "orvanda: put back " << path << " from its .save copy (its format update was "
            << "interrupted; orvanda update-format runs it again)\n";
    for (const auto& [path, why] : scan.notRestored)
        err << "orvanda: cannot put back " << path << " from its .save copy: " << why << "\n";
    for (const SkippedModule& s : scan.skipped)
        err << "orvanda: skipped " << s.module.path << ": " << SkipText(s) << "\n";
    return scan;
}

// Joins the folders in scan order with " or ". For example, folders U and P give "U or P". No
// folders give an empty string.
std::string FolderNames(const DictionaryFolders& folders) {
    std::string names;
    for (const std::string& folder : folders.ScanOrder())
        names += (names.empty() ? "" : " or ") + folder;
    return names;
}

int ActivatePair(const Args& args, const DictionaryFolders& folders, const PairArg& pair,
                 ModuleSet& set, std::ostream& err) {
    if (!RegisterModules(args, folders, set, err)) return kFailure;
    // A kNeutral target is named "thesaurus", so a thesaurus pair shows as its search language
    // name followed by "-thesaurus".
    const std::string pairName =
        std::string(LanguageName(pair.search)) + "-" +
        (pair.target == kNeutral ? "thesaurus" : LanguageName(pair.target));
    // Checked before SetActivePair, so a pair with no modules gets a message naming the folders
    // searched.
    if (set.CountOfPair(pair.search, pair.target) == 0) {
        err << args.Prefix() << "no module of the pair " << pairName << " in "
            << FolderNames(folders) << "\n";
        return kFailure;
    }
    set.SetActivePair(pair.search, pair.target);
    // Modules beyond kMaxMergedModules are only warned about; the pair still runs with the rest.
    for (const std::string& path : set.LeftOutOfPair(pair.search, pair.target))
        err << "orvanda: left out " << path << ": a pair merges at most "
            << ModuleSet::kMaxMergedModules << " modules\n";
    // A pair can have registered modules of which none opens; that is reported separately as a
    // failure.
    if (set.OpenModulesOfActivePair().empty()) {
        err << args.Prefix() << "the modules of " << pairName << " cannot be opened\n";
        return kFailure;
    }
    return kOk;
}

namespace {

// Backslash is escaped as well, so the four escapes can be undone unambiguously. An unescaped tab
// or newline in a text or note would otherwise split a TSV column or row.
std::string Escaped(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

} // namespace

std::optional<OutputLimit> ReadOutputLimit(Args& args, bool tsv) {
    const std::optional<int> lines = args.Count("--lines", 0);
    const std::optional<int> entries = args.Count("--entries", 0);
    if (!lines || !entries) return std::nullopt;
    if (*lines > 0 && *entries > 0) {
        args.Fail("give --entries or --lines, not both");
        return std::nullopt;
    }
    if (*lines > 0) return OutputLimit{*lines, false};
    if (*entries > 0) return OutputLimit{*entries, true};
    return tsv ? OutputLimit{kDefaultLines, false} : OutputLimit{kDefaultEntries, true};
}

namespace {

// The labels of the lines that are not translations, as the window styles them.
struct LinePrefix {
    std::string_view prefix;
    std::string_view label;
};
// clang-format off
constexpr LinePrefix kLinePrefixes[] = {
    {"{PRON:}",  "pronunciation: "},
    {"{FORMS:}", "forms: "},
    {"{ETYM:}",  "etymology: "},
    {"{USAGE:}", "usage: "},
};
// clang-format on

std::string Readable(const std::string& text) {
    // Only the first matching prefix is replaced, and the spaces after it are dropped: "{PRON:}
    // haus" becomes "pronunciation: haus". Text without a known prefix is returned unchanged.
    for (const LinePrefix& p : kLinePrefixes) {
        if (text.compare(0, p.prefix.size(), p.prefix) != 0) continue;
        std::size_t rest = p.prefix.size();
        while (rest < text.size() && text[rest] == ' ')
            ++rest;
        return std::string(p.label) + text.substr(rest);
    }
    return text;
}

} // namespace

// The cursor is left on the first line not printed. With an entries limit, the loop stops at the
// entry line after the last one allowed, so that entry's translation lines are all printed. For
// example, count 2 over E T T E T E prints five lines. A lines limit stops after exactly count
// lines, even in the middle of an entry.
std::size_t PrintLines(MergedCursor& cursor, OutputLimit limit, bool tsv, std::ostream& out) {
    std::size_t printed = 0;
    int entries = 0;
    while (!cursor.AtEnd()) {
        bool translation = cursor.OnSubLine();
        if (limit.entries ? !translation && ++entries > limit.count
                          : printed >= static_cast<std::size_t>(limit.count))
            break;
        std::string text = Cp1252ToUtf8(cursor.Text());
        std::string note = Cp1252ToUtf8(cursor.Note());
        if (tsv) {
            out << (translation ? 'T' : 'E') << '\t' << Escaped(text) << '\t' << Escaped(note)
                << '\n';
        } else {
            std::string indent = translation ? "    " : "";
            std::string line = indent;
            // Carriage returns are dropped, and each embedded newline is followed by the indent
            // plus two spaces, so the continuation lines sit under their own line.
            for (char c : Readable(text)) {
                if (c == '\r') continue;
                line += c;
                if (c == '\n') line += indent + "  ";
            }
            out << line;
            // The note follows the whole text, after its last continuation line.
            if (!note.empty()) out << " [" << note << "]";
            out << '\n';
        }
        ++printed;
        cursor.Next();
    }
    return printed;
}

} // namespace ov::cli
