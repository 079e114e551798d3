#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/Encoding.h"
#include "engine/EntryText.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"

#include <ostream>

namespace ov::cli {

namespace {

constexpr const char* kUsageText =
    "usage: orvanda delete [--dir DIR] --pair A-B [--translation TEXT] WORD\n"
    "  deletes the entry WORD of language A (or only its translation TEXT) from your\n"
    "  additions; WORD and TEXT may carry their note, as in \"cat [n.]\"\n";

std::string FileNameOf(const std::string& path) {
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string Shown(const std::string& text, const std::string& note) {
    std::string s = Cp1252ToUtf8(text);
    if (!note.empty()) s += " [" + Cp1252ToUtf8(note) + "]";
    return s;
}

// With strict, a missing note means "no note"; otherwise it means "any note".
bool Matches(const MergedCursor& c, const ParsedLine& wanted, bool strict) {
    return c.Text() == wanted.headword &&
           ((!strict && wanted.headwordNote.empty()) || c.Note() == wanted.headwordNote);
}

} // namespace

int DeleteCommand(const std::vector<std::string>& argv, Io io) {
    Args args(argv);
    auto dir = args.Option("--dir");
    auto pairText = args.Option("--pair");
    auto translationText = args.Option("--translation");
    std::vector<std::string> rest = args.Rest();
    if (!args.Ok()) {
        io.err << "orvanda delete: " << args.Error() << "\n" << kUsageText;
        return kUsage;
    }
    if (!pairText || rest.size() != 1) {
        io.err << kUsageText;
        return kUsage;
    }
    auto pair = ParsePair(*pairText);
    if (!pair || pair->target == kNeutral) {
        io.err << "orvanda delete: cannot read the pair '" << *pairText
               << "' (for example en-fr; a thesaurus has no additions)\n";
        return kUsage;
    }
    ParsedLine word, translation;
    ParseEntryLine(Utf8ToCp1252(rest[0]), word);
    if (translationText) ParseEntryLine(Utf8ToCp1252(*translationText), translation);
    if (word.headword.empty() || (translationText && translation.headword.empty())) {
        io.err << kUsageText;
        return kUsage;
    }

    std::string folder = dir ? *dir : DefaultDictionaryDir();
    ModuleSet set;
    if (RegisterModules(folder, set, io.err) < 0) {
        io.err << "orvanda delete: cannot read the folder " << folder << "\n";
        return kFailure;
    }
    set.SetActivePair(pair->search, pair->target);

    // Find lands on the first entry filed under the word's first keyword; the entries
    // that are exactly WORD follow within the run of that keyword.
    LanguageCode language = pair->search;
    std::vector<Keyword> keywords = ExtractKeywords(word.headword.c_str(), language);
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
             !c.AtEnd() && BeginsWithFolded(key.c_str(), c.Current().cursor.ItemWord());
             c.StepNextEntry()) {
            if (!Matches(c, word, strict)) continue;
            std::string entry = Shown(c.Text(), c.Note());
            if (!translationText) {
                found.push_back({c, entry});
                continue;
            }
            MergedCursor t = c;
            for (t.StepNext(); !t.AtEnd() && t.OnSubLine(); t.StepNext())
                if (Matches(t, translation, strict)) found.push_back({t, entry});
        }
        if (!found.empty()) break;
    }
    std::string what = Shown(word.headword, word.headwordNote);
    if (translationText) what += " = " + Shown(translation.headword, translation.headwordNote);
    if (found.empty()) {
        io.err << "orvanda delete: " << (translationText ? "no line '" : "no entry '") << what
               << "' in the pair " << *pairText << "\n";
        return kFailure;
    }
    if (found.size() > 1) {
        io.err << "orvanda delete: '" << what << "' names several lines:";
        for (const Found& f : found) {
            io.err << " '" << f.entry;
            if (translationText) io.err << " = " << Shown(f.line.Text(), f.line.Note());
            io.err << "'";
        }
        io.err << "; give the notes too, as in \"" << found[0].entry << "\"\n";
        return kFailure;
    }

    MergedCursor& line = found[0].line;
    std::vector<std::string> userFiles, makerFiles;
    for (int i = 0; i < line.StreamCount(); ++i) {
        const Stream& s = line.StreamAt(i);
        if (!StreamEqual(s, line.Current())) continue;
        LanguageModule* m = s.cursor.Module();
        (m->IsUserModule() ? userFiles : makerFiles).push_back(FileNameOf(m->Path()));
    }
    std::string shown = Shown(line.Text(), line.Note());
    if (userFiles.empty()) {
        io.err << "orvanda delete: '" << shown << "' is in " << makerFiles[0]
               << ", not in your additions: only lines you added can be deleted\n";
        return kFailure;
    }
    if (!line.DeleteCurrentEntry()) {
        io.err << "orvanda delete: cannot delete '" << shown << "' from " << userFiles[0]
               << ": the file cannot be written or is damaged\n";
        return kFailure;
    }
    io.out << "Deleted '" << shown << "' from";
    for (const std::string& f : userFiles)
        io.out << " " << f;
    io.out << "\n";
    if (!makerFiles.empty())
        io.out << "The same line stays in " << makerFiles[0] << ", which is not yours to change.\n";
    return kOk;
}

} // namespace ov::cli
