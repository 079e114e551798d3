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

// As the dialog does: everything but "0"-"9" is dropped before spelling.
std::string DigitsOnly(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

// False, after a message, for a number too long to be named.
bool SpellLine(std::string_view text, LanguageCode language, Io io) {
    const std::string digits = DigitsOnly(text);
    if (!FitsSpeller(digits)) {
        io.err << "orvanda spell: a number of more than " << kMaxSpelledDigits
               << " digits cannot be spelled\n";
        return false;
    }
    io.out << Cp1252ToUtf8(spellNumber(digits, language)) << '\n';
    return true;
}

} // namespace

int SpellCommand(const std::vector<std::string>& arguments, Io io) {
    Args args("spell", arguments);
    const std::optional<std::string> languageText = args.Option("--lang");
    const bool fromStdin = args.Flag("--stdin");
    const auto numbers = args.Operands(0, SIZE_MAX);
    // A code outside 1-8 that the command line still reads (0) spells as the empty text.
    std::optional<LanguageCode> language;
    if (!languageText)
        args.Fail("--lang is required");
    else if (!(language = ParseLanguage(*languageText)))
        args.Fail("unknown language '" + *languageText + "'");
    else if (numbers && fromStdin == !numbers->empty())
        args.Fail("give either DIGITS or --stdin");
    if (!args.Ok()) return args.UsageError(io.err);

    int result = kOk;
    if (fromStdin) {
        std::string line;
        for (StreamLine read; (read = ReadStreamLine(io.in, line)) != StreamLine::End;)
            if (!SpellLine(read == StreamLine::TooLong ? std::string(kMaxSpelledDigits + 1, '1')
                                                       : line,
                           *language, io))
                result = kFailure;
    } else {
        for (const std::string& number : *numbers)
            if (!SpellLine(number, *language, io)) result = kFailure;
    }
    return result;
}

} // namespace ov::cli
