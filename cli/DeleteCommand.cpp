/*
 * Implements the delete command. It parses WORD and an optional --translation TEXT as entry lines,
 * each a headword with an optional note, and looks for the matching entry or translation line in
 * the merged pair. Exactly one line must match; none or several end with a message listing what
 * was found. The line is deleted only when a user module holds it. Maker modules holding the same
 * line are named, since the line stays there.
 */
#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/Encoding.h"
#include "engine/EntryText.h"
#include "engine/FileIo.h"
#include "engine/LanguageModule.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"

#include <ostream>

namespace ov::cli {

namespace {

// Builds "text [note]" in UTF-8; the brackets are left out when the note is empty.
std::string Shown(const std::string& text, const std::string& note) {
    std::string s = Cp1252ToUtf8(text);
    if (!note.empty()) s += " [" + Cp1252ToUtf8(note) + "]";
    return s;
}

// With strict, a missing note means "no note"; otherwise it means "any note".
bool Matches(const MergedCursor& c, const ParsedLine& wanted, bool strict) {
    // The text must be equal byte for byte. For example, wanting "cat" with no note matches only a
    // plain "cat" line when strict. When not strict, it also matches "cat [zool]".
    return c.Text() == wanted.headword &&
           ((!strict && wanted.headwordNote.empty()) || c.Note() == wanted.headwordNote);
}

} // namespace

int DeleteCommand(const std::vector<std::string>& argv, Io io) {
    Args args("delete", argv);
    const DictionaryFolders folders = args.Folders();
    const std::optional<PairArg> pair = args.Pair(false);
    const std::optional<std::string> translationText = args.Option("--translation");
    const auto rest = args.Operands(1);
    ParsedLine word, translation;
    if (rest) {
        // Converted to Windows-1252 before parsing, because the cursor's text and notes are stored
        // that way and Matches compares bytes.
        ParseEntryLine(Utf8ToCp1252((*rest)[0]), word);
        if (translationText) ParseEntryLine(Utf8ToCp1252(*translationText), translation);
        if (word.headword.empty() || (translationText && translation.headword.empty()))
            args.Fail("WORD and TEXT need a word");
    }
    if (!rest || !args.Ok()) return args.UsageError(io.err);

    ModuleSet set;
    if (!RegisterModules(args, folders, set, io.err)) return kFailure;
    set.SetActivePair(pair->search, pair->target);

    // Find lands on the first entry filed under the word's first keyword; the entries
    // that are exactly WORD follow within the run of that keyword.
    LanguageCode language = pair->search;
    std::vector<Keyword> keywords = ExtractKeywords(word.headword.c_str(), language);
    // When no keyword can be extracted, the whole headword is the search key.
    std::string key = keywords.empty() ? word.headword : std::string(keywords[0].word);
    struct Found {
        MergedCursor line;
        std::string entry; // the entry a translation line belongs to
    };
    // Exact notes first, so that "cat" names the entry without a note when there is one;
    // failing that, a word given without its note stands for any note.
    std::vector<Found> found;
    for (bool strict : {true, false}) {
        for (MergedCursor c = set.Find(key.c_str(), language);
             !c.AtEnd() && BeginsWithFolded(key.c_str(), c.ItemWord()); c.StepNextEntry()) {
            if (!Matches(c, word, strict)) continue;
            std::string entry = Shown(c.Text(), c.Note());
            if (!translationText) {
                found.push_back({c, entry});
                continue;
            }
            // Translation lines are the sub-lines directly after their entry. The copy lets the
            // inner walk advance without moving the entry cursor.
            MergedCursor t = c;
            for (t.StepNext(); !t.AtEnd() && t.OnSubLine(); t.StepNext())
                if (Matches(t, translation, strict)) found.push_back({t, entry});
        }
        // The lenient pass runs only when the strict pass found nothing, so an exact match always
        // wins.
        if (!found.empty()) break;
    }
    std::string what = Shown(word.headword, word.headwordNote);
    if (translationText) what += " = " + Shown(translation.headword, translation.headwordNote);
    if (found.empty()) {
        io.err << args.Prefix() << (translationText ? "no line '" : "no entry '") << what
               << "' in the pair " << LanguageName(pair->search) << "-"
               << LanguageName(pair->target) << "\n";
        return kFailure;
    }
    if (found.size() > 1) {
        io.err << args.Prefix() << "'" << what << "' names several lines:";
        for (const Found& f : found) {
            io.err << " '" << f.entry;
            if (translationText) io.err << " = " << Shown(f.line.Text(), f.line.Note());
            io.err << "'";
        }
        // The first candidate is offered as the way to name a line with its notes.
        io.err << "; give the notes too, as in \"" << found[0].entry << "\"\n";
        return kFailure;
    }

    MergedCursor& line = found[0].line;
    std::vector<std::string> userFiles, makerFiles;
    // One merged line can come from several modules. They are split into user files and maker
    // files to decide whether the line may be deleted.
    for (LanguageModule* m : line.ModulesOfCurrentLine())
        (m->IsUserModule() ? userFiles : makerFiles).push_back(FileNameOf(m->Path()));
    std::string shown = Shown(line.Text(), line.Note());
    if (userFiles.empty()) {
        io.err << args.Prefix() << "'" << shown << "' is in " << makerFiles[0]
               << ", not in your additions: only lines you added can be deleted\n";
        return kFailure;
    }
    // The failure message names only the first user file.
    if (Status deleted = line.DeleteCurrentEntry(); !deleted) {
        io.err << args.Prefix() << "cannot delete '" << shown << "' from " << userFiles[0] << ": "
               << deleted.Message() << "\n";
        return kFailure;
    }
    io.out << "Deleted '" << shown << "' from";
    for (const std::string& f : userFiles)
        io.out << " " << f;
    io.out << "\n";
    // The line stays in the merged results through the maker module.
    if (!makerFiles.empty())
        io.out << "The same line stays in " << makerFiles[0] << ", which is not yours to change.\n";
    return kOk;
}

} // namespace ov::cli
