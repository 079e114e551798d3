#include "cli/Cli.h"

#include <iostream>
#include <string_view>

namespace ov::cli {

namespace {

struct Command {
    std::string_view name;
    CommandFn run;
    std::string_view usage;
    std::string_view details; // shown with the command's own usage, each line indented
};

constexpr Command kCommands[] = {
    {"build", BuildCommand,
     "build --languages A B [--user] [--format-version HEX] [--encoding cp1252|utf-8] "
     "SOURCE OUT.ovd",
     "SOURCE holds lines \"word [note] = translation [note]\", the word in language A"},
    {"export", ExportCommand, "export [--encoding cp1252|utf-8] MODULE.ovd", ""},
    {"info", InfoCommand, "info MODULE.ovd... | info [--dir DIR]",
     "with --dir: the modules the folder holds, and why any of them is not used"},
    {"lookup", LookupCommand,
     "lookup [--dir DIR] --pair SEARCH-TARGET [--lines N] [--tsv] [WORD | --stdin]",
     "TARGET is a language, the search language again for definitions, or thesaurus"},
    {"powersearch", PowerSearchCommand,
     "powersearch [--dir DIR] --pair SEARCH-TARGET [--match-case] [--whole-words] "
     "[--match-accents] [--definitions] [--lines N] [--tsv] PATTERN",
     "PATTERN is an extended regular expression; \\b and \\B stand for the beginning and\n"
     "the end of a word"},
    {"spell", SpellCommand, "spell --lang L [--stdin] DIGITS...", ""},
    {"add", AddCommand, "add [--dir DIR] --pair A-B \"WORD [NOTE] = TRANSLATION [NOTE]\"",
     "the word is in language A, for example: orvanda add --pair en-fr \"cat [n.] = chat [n.m.]\""},
    {"import", ImportCommand,
     "import [--dir DIR] [--encoding utf-8|cp1252] --left L --right R FILE",
     "each line of FILE: \"word [note] = translation [note]\", the word in language L"},
    {"delete", DeleteCommand, "delete [--dir DIR] --pair A-B [--translation TEXT] WORD",
     "deletes the entry WORD of language A (or only its translation TEXT) from your\n"
     "additions; WORD and TEXT may carry their note, as in \"cat [n.]\""},
    {"update-format", UpdateFormatCommand, "update-format [--dir DIR]",
     "converts the modules of an older format; the old files stay as *.ovd.save"},
    {"conjugate", ConjugateCommand,
     "conjugate [--dir DIR] --lang L [--tense N | --all | --list-tenses] [--labels en|own] VERB",
     "L is en, fr, es, de, it or pt; VERB is the infinitive; the data files are read from\n"
     "the conjugators folder beside the dictionaries folder"},
};

void PrintUsage(std::ostream& os) {
    os << "usage: orvanda COMMAND [OPTIONS]\n\ncommands:\n";
    for (const Command& c : kCommands) os << "  orvanda " << c.usage << "\n";
    os << "\nLanguages are codes 0-8, names (English, french) or two-letter codes (en, fr, es, "
          "de, it, pt, no, la).\n";
}

} // namespace

void PrintCommandUsage(std::string_view command, std::ostream& out) {
    for (const Command& c : kCommands) {
        if (c.name != command) continue;
        out << "usage: orvanda " << c.usage << "\n";
        std::string_view details = c.details;
        while (!details.empty()) {
            std::size_t end = details.find('\n');
            out << "  " << details.substr(0, end) << "\n";
            details = end == std::string_view::npos ? std::string_view() : details.substr(end + 1);
        }
        return;
    }
}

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
                PrintCommandUsage(c.name, io.out);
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
