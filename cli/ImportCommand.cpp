/*
 * Implements the import command. It reads a text file, converts it to Windows-1252, registers the
 * modules, activates the left-right pair and adds the file's lines to the additions folder with
 * AddEntriesFromText. Any character without a Windows-1252 form refuses the whole file before
 * anything is written. The counts are printed whenever the additions file was saved, even after a
 * failure at a line. The error then says whether the earlier lines were kept.
 */
#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/Additions.h"
#include "engine/Encoding.h"
#include "engine/FileIo.h"
#include "engine/ModuleSet.h"

#include <algorithm>
#include <ostream>

namespace ov::cli {

namespace {

// Line (1-based) of the first character that has no Windows-1252 form.
std::size_t FirstUnmappedLine(const std::string& utf8) {
    // Counts lines the same way ReadSourceFile does: "a\nā" gives 2. If no such character is
    // found, the last line number is returned.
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
    Args args("import", argv);
    const DictionaryFolders folders = args.Folders();
    const std::optional<std::string> leftText = args.Option("--left");
    const std::optional<std::string> rightText = args.Option("--right");
    const std::optional<Encoding> encoding = args.TextEncoding(Encoding::Utf8);
    const auto rest = args.Operands(1);
    std::optional<LanguageCode> left, right;
    // Checked only while the arguments are still fine, so a single usage message is given.
    if (args.Ok() && (!leftText || !rightText)) args.Fail("--left and --right are required");
    if (args.Ok()) {
        left = ParseLanguage(*leftText);
        right = ParseLanguage(*rightText);
        // kNeutral is refused because a thesaurus takes no additions. The message quotes the left
        // text when it is at fault, otherwise the right.
        if (!left || !right || *left == kNeutral || *right == kNeutral)
            args.Fail("unknown language '" + (!left || *left == kNeutral ? *leftText : *rightText) +
                      "' (a thesaurus takes no additions)");
    }
    if (!rest || !args.Ok()) return args.UsageError(io.err);
    const std::string& file = (*rest)[0];

    Result<std::string> text = ReadSourceFile(file, *encoding);
    if (!text) {
        io.err << args.Prefix() << text.Message() << " (nothing was added)\n";
        return kFailure;
    }
    // The refusal happens before any module is registered or any folder is made, so nothing is
    // written.
    if (*encoding == Encoding::Utf8) {
        std::size_t unmapped = 0;
        std::string converted = Utf8ToCp1252(*text, &unmapped);
        // A '?' in place of a letter would be stored for good: refuse instead.
        if (unmapped > 0) {
            io.err << args.Prefix() << file << " line " << FirstUnmappedLine(*text) << ": "
                   << (unmapped == 1 ? "a character" : "characters")
                   << " that Windows-1252 cannot hold (" << unmapped
                   << " in the file); nothing was added\n";
            return kFailure;
        }
        *text = std::move(converted);
    }

    ModuleSet set;
    if (!RegisterModules(args, folders, set, io.err)) return kFailure;
    set.SetActivePair(*left, *right);
    std::string firstWord;
    AdditionsReport report;
    const std::string& folder = folders.Additions();
    Status imported = folders.MakeAdditionsFolder();
    // If the folder cannot be made, saved is false: no counts are printed and the error says
    // nothing was added.
    if (imported)
        imported = AddEntriesFromText(*text, set, folder, *left, *right, &firstWord, &report);
    else
        report.saved = false;
    bool wrote = report.saved && (imported.Ok() || report.failedLine > 0);
    if (wrote)
        io.out << report.added << " added, " << report.present << " already there, "
               << report.skipped << " skipped (blank, without \"=\" or with an empty side) in "
               << report.fileName << "\n";
    if (wrote && !firstWord.empty())
        io.out << "First word added: " << Cp1252ToUtf8(firstWord) << "\n";
    if (imported) return kOk;
    io.err << args.Prefix();
    if (report.failedLine > 0) io.err << "stopped at line " << report.failedLine << ": ";
    io.err << imported.Message();
    io.err << (wrote ? " (the lines before it were added)" : " (nothing was added)");
    io.err << "\n";
    return kFailure;
}

} // namespace ov::cli
