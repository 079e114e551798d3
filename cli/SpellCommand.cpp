#include "cli/Args.h"
#include "cli/Cli.h"
#include "engine/Encoding.h"
#include "numbers/NumberSpeller.h"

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
    Args args(arguments);
    const std::optional<std::string> languageText = args.Option("--lang");
    const bool fromStdin = args.Flag("--stdin");
    const std::vector<std::string> numbers = args.Rest();
    if (!args.Ok()) {
        io.err << "orvanda spell: " << args.Error() << "\n";
        return kUsage;
    }
    if (!languageText) {
        io.err << "orvanda spell: --lang is required\n";
        return kUsage;
    }
    // A code outside 1-8 that the command line still reads (0) spells as the empty text.
    const std::optional<LanguageCode> language = ParseLanguage(*languageText);
    if (!language) {
        io.err << "orvanda spell: unknown language '" << *languageText << "'\n";
        return kUsage;
    }
    if (fromStdin == !numbers.empty()) {
        io.err << "orvanda spell: give either DIGITS or --stdin\n";
        return kUsage;
    }

    if (fromStdin) {
        std::string line;
        while (std::getline(io.in, line))
            SpellLine(line, *language, io.out);
    } else {
        for (const std::string& number : numbers)
            SpellLine(number, *language, io.out);
    }
    return kOk;
}

} // namespace ov::cli
