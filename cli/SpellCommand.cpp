#include "cli/Args.h"
#include "cli/Cli.h"
#include "engine/Encoding.h"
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

void SpellLine(std::string_view text, LanguageCode language, std::ostream& out) {
    out << Cp1252ToUtf8(spellNumber(DigitsOnly(text), language)) << '\n';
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

    if (fromStdin) {
        std::string line;
        while (std::getline(io.in, line)) SpellLine(line, *language, io.out);
    } else {
        for (const std::string& number : *numbers) SpellLine(number, *language, io.out);
    }
    return kOk;
}

} // namespace ov::cli
