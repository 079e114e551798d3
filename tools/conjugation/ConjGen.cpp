/*
 * Command-line front end of orvanda-conjgen. Run checks the shape of the arguments, resolves the
 * language and hands the file names after it to one of three commands. Verbiste and
 * GenerateCommand each read their input files, convert them and write their output files. They
 * report problems on err and a one-line summary on out, and return 1 when a file cannot be read or
 * written or the source is refused. Run itself returns 2 for any usage or language error.
 */
#include "tools/conjugation/ConjGen.h"

#include "conjugation/DataFile.h"
#include "engine/Language.h"
#include "tools/conjugation/Generator.h"
#include "tools/conjugation/Plugins.h"
#include "tools/conjugation/pt/PortugueseSource.h"

#include <charconv>
#include <fstream>
#include <ostream>

namespace ov::conjgen {

namespace {

constexpr const char* kUsage =
    "usage: orvanda-conjgen verbiste --lang L VERBS.xml TEMPLATES.xml OUT.tsv\n"
    "       orvanda-conjgen generate --lang L PARADIGMS.tsv OUT.ovt REPORT.txt\n"
    "       orvanda-conjgen gconjugue --lang portuguese SOURCE OUT.tsv REPORT.txt "
    "[EXPORT.txt...]\n";

// A whole decimal number is taken as a language code and must lie from 1 to kLastLanguage,
// otherwise it gives 0, as "-1" does. Anything else goes to LanguageFromName, including "3x",
// which from_chars parses only in part.
LanguageCode ParseLanguageArg(const std::string& text) {
    int code = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (ec == std::errc() && end == text.data() + text.size())
        return code >= 1 && code <= kLastLanguage ? static_cast<LanguageCode>(code) : 0;
    return LanguageFromName(text);
}

int Verbiste(LanguageCode language, const std::vector<std::string>& files, std::ostream& out,
             std::ostream& err) {
    std::span<const VerbisteTense> layout = FindVerbisteLayout(language);
    if (layout.empty()) {
        err << "orvanda-conjgen: no verbiste source for " << LanguageName(language) << "\n";
        return 1;
    }
    std::ifstream verbs(files[0], std::ios::binary);
    std::ifstream templates(files[1], std::ios::binary);
    if (!verbs || !templates) {
        // When both files fail, the verbs file is named, since the check looks at it first.
        err << "orvanda-conjgen: cannot read " << (verbs ? files[1] : files[0]) << "\n";
        return 1;
    }
    std::string error;
    std::optional<VerbisteResult> result = ReadVerbiste(verbs, templates, layout, &error);
    if (!result) {
        err << "orvanda-conjgen: " << error << "\n";
        return 1;
    }
    // The header line comes first. Closing before the check lets a failure to open, write or flush
    // all show in the stream state.
    std::ofstream tsv(files[2], std::ios::binary | std::ios::trunc);
    tsv << "# " << LanguageName(language) << " paradigms from verbiste: infinitive, tense, "
        << "person, form\n";
    for (const Paradigm& p : result->verbs)
        WriteParadigm(tsv, p);
    tsv.close();
    if (!tsv) {
        err << "orvanda-conjgen: cannot write " << files[2] << "\n";
        return 1;
    }
    // Problems are listed only once the paradigms are written. They are verbs left out, not
    // failures, so the command still returns 0.
    for (const std::string& problem : result->problems)
        err << "  left out: " << problem << "\n";
    out << LanguageName(language) << ": " << result->verbs.size() << " verbs read, "
        << result->problems.size() << " left out\n";
    return 0;
}

int GenerateCommand(LanguageCode language, const std::vector<std::string>& files, std::ostream& out,
                    std::ostream& err) {
    const LanguagePlugin* plugin = FindPlugin(language);
    if (!plugin) {
        err << "orvanda-conjgen: no generator plug-in for " << LanguageName(language) << "\n";
        return 1;
    }
    std::ifstream in(files[0], std::ios::binary);
    if (!in) {
        err << "orvanda-conjgen: cannot read " << files[0] << "\n";
        return 1;
    }
    std::string error;
    std::optional<std::vector<Paradigm>> verbs = ReadParadigms(in, &error);
    if (!verbs) {
        err << "orvanda-conjgen: " << files[0] << ": " << error << "\n";
        return 1;
    }
    DataFileWriter writer;
    // Generate fills writer in memory. The report file is written only after the data file is
    // saved, so a failed save leaves no report.
    GeneratorReport report = Generate(*plugin, *verbs, writer);
    if (!writer.Save(files[1], &error)) {
        err << "orvanda-conjgen: " << error << "\n";
        return 1;
    }
    std::ofstream text(files[2], std::ios::binary | std::ios::trunc);
    WriteReport(report, text);
    text.close();
    if (!text) {
        err << "orvanda-conjgen: cannot write " << files[2] << "\n";
        return 1;
    }
    out << report.language << ": " << report.sourceVerbs << " verbs in the source, "
        << report.written << " written (" << report.byRule.size() << " by rule, "
        << report.lackingChange.size() << " with changes the source lacks), "
        << report.unreproduced.size() << " left out; report in " << files[2] << "\n";
    return 0;
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Arguments are COMMAND --lang L FILE..., so fewer than three arguments or another second word
    // is a usage error.
    if (args.size() < 3 || args[1] != "--lang") {
        err << kUsage;
        return 2;
    }
    const LanguageCode language = ParseLanguageArg(args[2]);
    std::vector<std::string> files(args.begin() + 3, args.end());
    // The language is checked before the command, so an unknown language is reported even with an
    // unknown command.
    if (language == 0) {
        err << "orvanda-conjgen: unknown language '" << args[2] << "'\n";
        return 2;
    }
    // verbiste and generate take exactly three files, while gconjugue takes three or more and only
    // for Portuguese. Any other combination prints the usage.
    if (args[0] == "verbiste" && files.size() == 3) return Verbiste(language, files, out, err);
    if (args[0] == "generate" && files.size() == 3)
        return GenerateCommand(language, files, out, err);
    if (args[0] == "gconjugue" && files.size() >= 3 && language == kPortuguese)
        return PortugueseSourceCommand(files, out, err);
    err << kUsage;
    return 2;
}

} // namespace ov::conjgen
