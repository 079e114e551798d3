/*
 * Answers which verbs a word is a form of in one language. It checks --lang, which only accepts
 * codes 1 to 6, and loads that language's form index from --dir or from the conjugators folder
 * beside the program. It then converts the word to Windows-1252 and prints one tab-separated line
 * per reading: the verb, the tense label and the person label.
 */
#include "cli/Args.h"
#include "cli/Cli.h"
#include "engine/Encoding.h"
#include "engine/FormIndexSet.h"

#include <ostream>

namespace ov::cli {

int LemmaCommand(const std::vector<std::string>& arguments, Io io) {
    Args args("lemma", arguments);
    const std::optional<std::string> dir = args.Option("--dir");
    const std::optional<std::string> languageText = args.Option("--lang");
    const std::optional<std::string> labelsText = args.Option("--labels");
    const auto operands = args.Operands(1);
    std::optional<LanguageCode> language;
    if (!languageText)
        args.Fail("--lang is required");
    else if (!(language = ParseLanguage(*languageText)) || *language < 1 || *language > 6)
        args.Fail("no conjugator for '" + *languageText + "'");
    else if (labelsText && *labelsText != "en" && *labelsText != "own")
        args.Fail("--labels is en or own");
    if (!args.Ok()) return args.UsageError(io.err);
    // With --labels own, the tense names come in the word's own language; with en, or with no
    // --labels, they are English.
    const LanguageCode labels =
        labelsText && *labelsText == "own" ? *language : LanguageCode{kEnglish};

    FormIndexSet forms(dir ? *dir : ProgramDir() + "/conjugators");
    const FormIndex* index = forms.Get(*language);
    if (!index) {
        const std::string& problem = forms.Problem(*language);
        // An empty problem means the file is simply absent, so the message names the expected file
        // and folder instead.
        io.err << "orvanda lemma: "
               << (problem.empty() ? "no " + FormIndexSet::FileName(*language) + " in " +
                                         forms.Folder() + " (the target conjugators makes it)"
                                   : problem)
               << "\n";
        return kFailure;
    }
    std::size_t unmapped = 0;
    const std::string word = Utf8ToCp1252((*operands)[0], &unmapped);
    // A word with characters that Windows-1252 cannot hold is not looked up, so it ends in "no
    // verb has this form".
    const std::vector<FormReading> readings =
        unmapped ? std::vector<FormReading>{} : index->Find(word);
    if (readings.empty()) io.out << "(no verb has this form)\n";
    for (const FormReading& r : readings)
        io.out << Cp1252ToUtf8(r.verb) << "\t" << Cp1252ToUtf8(index->TenseLabel(labels, r.tense))
               << "\t" << Cp1252ToUtf8(index->PersonLabel(r.tense, r.person)) << "\n";
    return kOk;
}

} // namespace ov::cli
