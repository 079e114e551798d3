#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/Additions.h"
#include "engine/Encoding.h"
#include "engine/ModuleSet.h"

#include <algorithm>
#include <ostream>

namespace ov::cli {

namespace {

constexpr const char* kUsageText =
    "usage: orvanda import [--dir DIR] [--encoding utf-8|cp1252] --left L --right R FILE\n"
    "  each line of FILE: \"word [note] = translation [note]\", the word in language L\n";

// Line (1-based) of the first character that had no Windows-1252 form.
std::size_t FirstUnmappedLine(const std::string& utf8) {
    std::size_t line = 1;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (utf8[pos] == '\n') ++line;
        std::size_t start = pos;
        char32_t cp = DecodeUtf8(utf8, pos);
        if (pos == start) ++pos;
        if (cp == 0xFFFD || CodePointToCp1252(cp) < 0) return line;
    }
    return line;
}

} // namespace

int ImportCommand(const std::vector<std::string>& argv, Io io) {
    Args args(argv);
    auto dir = args.Option("--dir");
    auto leftText = args.Option("--left");
    auto rightText = args.Option("--right");
    auto encodingName = args.Option("--encoding");
    std::vector<std::string> rest = args.Rest();
    if (!args.Ok()) {
        io.err << "orvanda import: " << args.Error() << "\n" << kUsageText;
        return kUsage;
    }
    if (!leftText || !rightText || rest.size() != 1) {
        io.err << kUsageText;
        return kUsage;
    }
    auto left = ParseLanguage(*leftText);
    auto right = ParseLanguage(*rightText);
    if (!left || !right || *left == kNeutral || *right == kNeutral) {
        io.err << "orvanda import: unknown language '"
               << (!left || *left == kNeutral ? *leftText : *rightText)
               << "' (a thesaurus takes no additions)\n";
        return kUsage;
    }
    Encoding encoding = Encoding::Utf8;
    if (encodingName) {
        auto e = ParseEncoding(*encodingName);
        if (!e) {
            io.err << "orvanda import: unknown encoding '" << *encodingName
                   << "' (utf-8 or cp1252)\n";
            return kUsage;
        }
        encoding = *e;
    }
    auto text = ReadFile(rest[0]);
    if (!text) {
        io.err << "orvanda import: cannot read " << rest[0] << "\n";
        return kFailure;
    }
    if (encoding == Encoding::Utf8) {
        if (text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
        std::size_t unmapped = 0;
        std::string converted = Utf8ToCp1252(*text, &unmapped);
        // A '?' in place of a letter would be stored for good: refuse instead.
        if (unmapped > 0) {
            io.err
                << "orvanda import: " << rest[0] << " holds " << unmapped
                << " characters that are not UTF-8 or have no Windows-1252 form (the first on line "
                << FirstUnmappedLine(*text) << "); nothing was added. Is it --encoding cp1252?\n";
            return kFailure;
        }
        *text = std::move(converted);
    }

    std::string folder = dir ? *dir : DefaultDictionaryDir();
    ModuleSet set;
    if (RegisterModules(folder, set, io.err) < 0) {
        io.err << "orvanda import: cannot read the folder " << folder << "\n";
        return kFailure;
    }
    set.SetActivePair(*left, *right);
    std::string firstWord;
    ImportReport report;
    bool ok = AddEntriesFromText(*text, set, folder, *left, *right, &firstWord, &report);
    bool wrote = report.saved && (ok || report.failedLine > 0);
    if (wrote && !firstWord.empty()) io.out << Cp1252ToUtf8(firstWord) << "\n";
    if (wrote)
        io.out << report.added << " added, " << report.present << " already there, "
               << report.skipped << " skipped (blank or without \"=\") in " << report.fileName
               << "\n";
    if (ok) return kOk;
    io.err << "orvanda import: ";
    if (report.failedLine > 0) io.err << "stopped at line " << report.failedLine << ": ";
    io.err << report.problem;
    io.err << (wrote ? " (the lines before it were added)" : " (nothing was added)");
    io.err << "\n";
    return kFailure;
}

} // namespace ov::cli
