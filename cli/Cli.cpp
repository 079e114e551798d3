#include "cli/Cli.h"

#include <iostream>
#include <string_view>

namespace ov::cli {

namespace {

struct Command {
    std::string_view name;
    CommandFn run;
    std::string_view usage;
};

constexpr Command kCommands[] = {
    {"build", BuildCommand,
     "build --languages A B [--user] [--format-version HEX] [--encoding cp1252|utf-8] "
     "SOURCE OUT.ovd"},
    {"export", ExportCommand, "export [--encoding cp1252|utf-8] MODULE.ovd"},
    {"info", InfoCommand, "info MODULE.ovd..."},
    {"lookup", LookupCommand,
     "lookup [--dir DIR] --pair SEARCH-TARGET [--lines N] [--tsv] [WORD | --stdin]"},
    {"powersearch", PowerSearchCommand,
     "powersearch [--dir DIR] --pair SEARCH-TARGET [--match-case] [--whole-words] "
     "[--match-accents] [--definitions] [--lines N] [--tsv] PATTERN"},
    {"spell", SpellCommand, "spell --lang L [--stdin] DIGITS..."},
    {"add", AddCommand, "add [--dir DIR] --pair A-B \"WORD [NOTE] = TRANSLATION [NOTE]\""},
    {"import", ImportCommand,
     "import [--dir DIR] [--encoding utf-8|cp1252] --left L --right R FILE"},
    {"delete", DeleteCommand, "delete [--dir DIR] --pair A-B [--translation TEXT] WORD"},
    {"update-format", UpdateFormatCommand, "update-format [--dir DIR]"},
    {"conjugate", ConjugateCommand,
     "conjugate [--dir DIR] --lang L [--tense N | --all | --list-tenses] [--labels en|own] VERB"},
};

void PrintUsage(std::ostream& os) {
    os << "usage: orvanda COMMAND [OPTIONS]\n\ncommands:\n";
    for (const Command& c : kCommands) os << "  orvanda " << c.usage << "\n";
    os << "\nLanguages are codes 0-8, names (English, french) or two-letter codes (en, fr, es, "
          "de, it, pt, no, la).\n";
}

} // namespace

int Run(const std::vector<std::string>& args, Io io) {
    if (args.empty()) {
        PrintUsage(io.err);
        return kUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintUsage(io.out);
        return kOk;
    }
    for (const Command& c : kCommands) {
        if (args[0] == c.name) {
            std::vector<std::string> rest(args.begin() + 1, args.end());
            if (!rest.empty() && (rest[0] == "--help" || rest[0] == "-h")) {
                io.out << "usage: orvanda " << c.usage << "\n";
                return kOk;
            }
            return c.run(rest, io);
        }
    }
    io.err << "orvanda: unknown command '" << args[0] << "'\n";
    PrintUsage(io.err);
    return kUsage;
}

} // namespace ov::cli
