#include "cli/Args.h"
#include "cli/Cli.h"
#include "engine/Encoding.h"
#include "engine/LineReader.h"
#include "numbers/NumberSpeller.h"

#include <cstdint>
#include <istream>
#include <ostream>

namespace ov::cli {

namespace {

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The library's text may end with a blank ("one thousand "); a line of output does not.
std::string Spelled(std::string_view digits, LanguageCode language) {
    if (digits.empty()) return {};
    std::string words = Cp1252ToUtf8(spellNumber(digits, language));
    while (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

} // namespace

int SpellCommand(const std::vector<std::string>& arguments, Io io) {
    Args args("spell", arguments);
    const std::optional<std::string> languageText = args.Option("--lang");
    const bool fromStdin = args.Flag("--stdin");
    const auto numbers = args.Operands(0, SIZE_MAX);
    std::optional<LanguageCode> language;
    if (!languageText)
        args.Fail("--lang is required");
    else if (!(language = ParseLanguage(*languageText)))
        args.Fail("unknown language '" + *languageText + "'");
    else if (*language < kEnglish || *language > kPortuguese)
        args.Fail(std::string("no number speller for ") +
                  (*language == kNeutral ? "language 0" : LanguageName(*language)) +
                  " (en, fr, es, de, it or pt)");
    else if (numbers && fromStdin == !numbers->empty())
        args.Fail("give either DIGITS or --stdin");
    if (numbers && args.Ok())
        for (const std::string& number : *numbers)
            if (!AllDigits(number)) {
                args.Fail("'" + number + "' is not a number: only the digits 0-9");
                break;
            }
    if (!args.Ok()) return args.UsageError(io.err);

    if (!fromStdin) {
        int result = kOk;
        for (const std::string& number : *numbers) {
            if (!FitsSpeller(number)) {
                io.err << args.Prefix() << "a number of more than " << kMaxSpelledDigits
                       << " digits cannot be spelled\n";
                result = kFailure;
                continue;
            }
            io.out << Spelled(number, *language) << '\n';
        }
        return result;
    }
    // Each line is spelled or, when it is not a number, reported; a bad line makes the
    // exit code 2 but the others are still answered, one output line per input line. One
    // line at a time: a line longer than any number is refused, not held.
    int result = kOk;
    std::size_t lineNumber = 0;
    std::string line;
    for (StreamLine read; (read = ReadStreamLine(io.in, line)) != StreamLine::End;) {
        ++lineNumber;
        if (read == StreamLine::Line && (line.empty() || AllDigits(line))) {
            if (FitsSpeller(line)) { // a blank line stays blank
                io.out << Spelled(line, *language) << '\n';
                continue;
            }
            io.out << '\n';
            io.err << args.Prefix() << "line " << lineNumber << ": a number of more than "
                   << kMaxSpelledDigits << " digits cannot be spelled\n";
            if (result == kOk) result = kFailure;
            continue;
        }
        io.out << '\n';
        if (read == StreamLine::TooLong) {
            io.err << args.Prefix() << LineTooLongText(lineNumber) << ": cannot be spelled\n";
            if (result == kOk) result = kFailure;
            continue;
        }
        io.err << args.Prefix() << "line " << lineNumber << ": '" << line
               << "' is not a number: only the digits 0-9\n";
        result = kUsage;
    }
    return result;
}

} // namespace ov::cli
