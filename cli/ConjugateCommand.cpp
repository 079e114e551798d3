/*
 * Implements the conjugate command: it checks --lang, --tense, --all, --list-tenses and --labels,
 * then creates a conjugator for the language. When a verb is given, it opens that verb from the
 * language's conjugation file, because a verb can have its own tense list. It then prints either
 * the numbered tense list or one or all tenses, and for tenses the other-forms text too. All
 * output is converted from Windows-1252 to UTF-8.
 */
#include "cli/Args.h"
#include "cli/Cli.h"
#include "conjugation/ConjugationRequest.h"
#include "conjugation/ConjugatorFactory.h"
#include "engine/Encoding.h"

#include <charconv>
#include <ostream>

namespace ov::cli {

namespace {

std::string Utf8(const std::string& windows) {
    return Cp1252ToUtf8(windows);
}

// Prints the tense label, then one "person<TAB>form" line for each person line of the tense.
void PrintTense(const Conjugator& conjugator, LanguageCode labels, int tense, std::ostream& out) {
    out << Utf8(TenseLabel(conjugator, labels, tense)) << "\n";
    for (const PersonLine& line : TenseLines(conjugator, tense))
        out << Utf8(line.label) << "\t" << Utf8(line.form) << "\n";
}

} // namespace

int ConjugateCommand(const std::vector<std::string>& arguments, Io io) {
    Args args("conjugate", arguments);
    const std::optional<std::string> dir = args.Option("--dir");
    const std::optional<std::string> languageText = args.Option("--lang");
    const std::optional<std::string> tenseText = args.Option("--tense");
    const std::optional<std::string> labelsText = args.Option("--labels");
    const bool all = args.Flag("--all");
    const bool listTenses = args.Flag("--list-tenses");
    // With --list-tenses the verb is optional; otherwise exactly one verb is required.
    const auto operands = args.Operands(listTenses ? 0 : 1, 1);
    std::optional<LanguageCode> language;
    LanguageCode labels = kEnglish;
    // Tenses are numbered from 2, the range accepted below being 2 to TenseCount.
    int tense = 2; // the window's first tense button
    // The checks are chained, so only the first language or exclusivity problem is reported.
    // Labels and tense are checked only when those pass.
    if (!languageText) {
        args.Fail("--lang is required");
    } else if (!(language = ParseLanguage(*languageText))) {
        args.Fail("unknown language '" + *languageText + "'");
    } else if ((tenseText ? 1 : 0) + (all ? 1 : 0) + (listTenses ? 1 : 0) > 1) {
        args.Fail("give at most one of --tense, --all and --list-tenses");
    } else {
        // Labels default to the verb's own language; "en" picks English and "own" keeps the
        // default.
        labels = *language;
        if (labelsText && *labelsText == "en")
            labels = kEnglish;
        else if (labelsText && *labelsText != "own")
            args.Fail("--labels is en or own");
        if (tenseText) {
            // The whole text must be a number: "3x" fails. "-1" parses, but the range check below
            // rejects it.
            auto [end, ec] =
                std::from_chars(tenseText->data(), tenseText->data() + tenseText->size(), tense);
            if (ec != std::errc() || end != tenseText->data() + tenseText->size())
                args.Fail("--tense takes a tense number (see --list-tenses)");
        }
    }
    if (!args.Ok()) return args.UsageError(io.err);
    const std::vector<std::string>& rest = *operands;

    const std::string languageName = LanguageName(*language);
    // Without a verb, this bare conjugator supplies the language's tense list.
    std::unique_ptr<Conjugator> bare = CreateConjugator(*language);
    if (!bare) {
        io.err << "orvanda conjugate: no conjugator for " << languageName << "\n";
        return kFailure;
    }
    // The tense list may depend on the verb (an English modal verb has two tenses).
    const Conjugator* conjugator = bare.get();
    OpenedConjugator opened;
    if (!rest.empty()) {
        const std::string folder = dir ? *dir : ProgramDir() + "/conjugators";
        const std::string file = ConjugationFileName(*language);
        std::size_t unmapped = 0;
        // unmapped counts the characters of the verb that Windows-1252 cannot hold.
        const std::string verb = Utf8ToCp1252(rest[0], &unmapped);
        opened = OpenConjugator(*language, folder + "/" + file, verb);
        // A verb with an unmappable character is reported as missing even when a verb was found,
        // because the name looked up was not the verb as typed.
        if (opened.error == kConjNoVerb || (opened.error == kConjOk && unmapped > 0)) {
            io.err << "orvanda conjugate: no " << languageName << " verb '" << rest[0] << "' in "
                   << file << "\n";
            return kFailure;
        }
        if (opened.error != kConjOk) {
            io.err << "orvanda conjugate: cannot read the " << languageName << " conjugation file "
                   << file << " in the folder " << folder << "\n";
            return kFailure;
        }
        conjugator = opened.conjugator.get();
    }

    const int tenses = conjugator->TenseCount();
    if (listTenses) {
        for (int t = 2; t <= tenses; ++t)
            io.out << t << "\t" << Utf8(TenseLabel(*conjugator, labels, t)) << "\n";
    } else {
        // An out-of-range tense is a usage error (kUsage), not a failure; --all skips the check.
        if (!all && (tense < 2 || tense > tenses)) {
            io.err << "orvanda conjugate: " << languageName << " has tenses 2 to " << tenses
                   << " (see --list-tenses)\n";
            if (opened.conjugator) opened.conjugator->FreeData();
            return kUsage;
        }
        // Runs from 2 to TenseCount with --all, otherwise over the single tense, with a blank line
        // between tenses.
        for (int t = all ? 2 : tense; t <= (all ? tenses : tense); ++t) {
            if (t != (all ? 2 : tense)) io.out << "\n";
            PrintTense(*conjugator, labels, t, io.out);
        }
        // The other forms are printed after a blank line, and only when there are some.
        const std::string other = OtherFormsText(*conjugator, labels);
        if (!other.empty()) io.out << "\n" << Utf8(other);
    }
    if (opened.conjugator) opened.conjugator->FreeData();
    return kOk;
}

} // namespace ov::cli
