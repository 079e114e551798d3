/*
 * Holds each command's entry point and help text in one table and dispatches a command line
 * through it. Run picks help, version or a command by the first word, and every help screen is
 * drawn from the same table. Help texts carry "{DIR}" and "{CONJ}" placeholders, which WithPaths
 * fills. Their tab-separated option lines are laid out by ForTerminal into a 26-column name field
 * with descriptions wrapped at 80 columns. PrintCommandUsage serves both --help and the usage
 * errors of Args.
 */
#include "cli/Cli.h"

#include "cli/Args.h"
#include "cli/CliSupport.h"

#include <iostream>
#include <string_view>

#ifndef ORVANDA_VERSION
// A build that defines ORVANDA_VERSION replaces this fallback.
#define ORVANDA_VERSION "unknown"
#endif

namespace ov::cli {

namespace {

// "{DIR}" in a help text stands for the default dictionaries folder, "{CONJ}" for the
// default conjugators folder: the real paths in --help, a description in the man page.
// Option lines are "  --name VALUE<TAB>what it does"; the tab lines the descriptions up.
// clang-format off
constexpr CommandHelp kCommands[] = {
    {"lookup", LookupCommand,
     "lookup [--dir DIR] --pair SEARCH-TARGET [--entries N | --lines N] [--tsv] [--no-hint] WORD\n"
     "lookup [--dir DIR] --pair SEARCH-TARGET [--entries N | --lines N] [--tsv] [--no-hint] --stdin",
     "look a word up as the window does on each keystroke",
     "Shows the entries from the first one filed under WORD, ignoring case and accents;\n"
     "a word that is not there shows the entries that follow it in dictionary order. A\n"
     "note typed after the word (\"break [n.]\") selects the entry with that note. A\n"
     "thesaurus shows only the entries that begin with WORD.\n"
     "\n"
     "  --pair SEARCH-TARGET\tthe language of WORD, then a second language (en-fr), the\n"
     "\tsame one for definitions (en-en) or thesaurus (en-thesaurus); orvanda pairs\n"
     "\tlists what the folder holds\n"
     "  --dir DIR\tthe dictionaries folder (default: {DIR})\n"
     "  --entries N\tprint N whole entries with their translations (default: 5)\n"
     "  --lines N\tprint exactly N lines (default with --tsv: 12)\n"
     "  --tsv\tone line per entry or translation: E or T, the text as stored, its note,\n"
     "\tseparated by tabs\n"
     "  --stdin\tlook up each line of standard input; each answer ends with a blank line\n"
     "  --no-hint\tno first line naming the verbs WORD is a form of (TSV: H, verb, forms)\n"
     "\tor the words it may be a misspelling of (TSV: S, word), shown when no entry is WORD\n"
     "\n"
     "Exit status: 0 when something was printed, 1 when nothing was found (said on\n"
     "standard error) or the folder or pair cannot be used, 2 for wrong arguments."},
    {"powersearch", PowerSearchCommand,
     "powersearch [--dir DIR] --pair SEARCH-TARGET [--match-case]\n"
     "            [--whole-words] [--match-accents] [--definitions]\n"
     "            [--entries N | --lines N] [--tsv] PATTERN",
     "find the entries whose text matches a regular expression",
     "PATTERN is an extended regular expression matched against the entries of the search\n"
     "language; \\b and \\B stand for the beginning and the end of a word.\n"
     "\n"
     "  --pair SEARCH-TARGET\tas for lookup; a thesaurus is not searched\n"
     "  --dir DIR\tthe dictionaries folder (default: {DIR})\n"
     "  --match-case\tupper and lower case differ (default: they match each other)\n"
     "  --match-accents\taccented letters differ from plain ones (default: they match)\n"
     "  --whole-words\tthe pattern matches whole words only\n"
     "  --definitions\tsearch the translations and definitions instead of the entries\n"
     "  --entries N\tprint N whole entries (default: 5)\n"
     "  --lines N\tprint exactly N lines (default with --tsv: 12)\n"
     "  --tsv\tas for lookup\n"
     "\n"
     "Exit status: 0 when something was printed, 1 when nothing matched, 2 for wrong\n"
     "arguments or a pattern that is not a valid expression."},
    {"pairs", PairsCommand,
     "pairs [--dir DIR]",
     "list the language pairs a dictionaries folder serves",
     "Prints each pair as --pair takes it, its modules with their entry counts, and\n"
     "whether it holds your additions; then the files that are not used, and why.\n"
     "\n"
     "  --dir DIR\tthe dictionaries folder (default: {DIR})"},
    {"spell", SpellCommand,
     "spell --lang L DIGITS...\n"
     "spell --lang L --stdin",
     "write numbers in words",
     "Each DIGITS is a whole number of the digits 0-9 only (no sign, no separators).\n"
     "\n"
     "  --lang L\ten, fr, es, de, it or pt\n"
     "  --stdin\tspell each line of standard input; a blank line stays blank\n"
     "\n"
     "Exit status: 0, or 2 for wrong arguments or a line that is not a number."},
    {"conjugate", ConjugateCommand,
     "conjugate [--dir DIR] --lang L [--tense N | --all | --list-tenses] [--labels en|own] VERB",
     "conjugate a verb",
     "VERB is the infinitive.\n"
     "\n"
     "  --lang L\ten, fr, es, de, it or pt\n"
     "  --tense N\tthe tense numbered N in --list-tenses (default: 2, the first tense)\n"
     "  --all\tevery tense\n"
     "  --list-tenses\tthe numbers and names of the tenses\n"
     "  --labels en|own\tperson and tense labels in English or in the verb's language\n"
     "\t(default: own)\n"
     "  --dir DIR\tthe folder of the conjugation files (default: {CONJ})"},
    {"add", AddCommand,
     "add [--dir DIR] --pair A-B \"WORD [NOTE] = TRANSLATION [NOTE]\"",
     "add an entry to your additions",
     "The entry goes into the additions file of the pair in the dictionaries folder\n"
     "(A-B-additions.ovd, made when needed); the word is in language A. For example:\n"
     "  orvanda add --pair en-fr \"cat [n.] = chat [n.m.]\"\n"
     "\n"
     "  --pair A-B\ttwo different languages, or one language twice for a definition\n"
     "  --dir DIR\tthe dictionaries folder (default: {DIR})"},
    {"import", ImportCommand,
     "import [--dir DIR] [--encoding utf-8|cp1252] --left L --right R FILE",
     "add the entries of a text file to your additions",
     "Each line of FILE is \"word [note] = translation [note]\", the word in language L.\n"
     "Blank lines, lines without \"=\" and lines with an empty side are skipped and\n"
     "counted. A line that cannot be added stops the import; the lines before it stay.\n"
     "\n"
     "  --left L, --right R\tthe languages of the two sides\n"
     "  --encoding E\tutf-8 (the default) or cp1252 for a Windows-1252 file\n"
     "  --dir DIR\tthe dictionaries folder (default: {DIR})"},
    {"delete", DeleteCommand,
     "delete [--dir DIR] --pair A-B [--translation TEXT] WORD",
     "delete an entry or one translation from your additions",
     "Deletes the entry WORD of language A, or only its translation TEXT, from your\n"
     "additions; WORD and TEXT may carry their note, as in \"cat [n.]\".\n"
     "\n"
     "  --pair A-B\tthe pair of the additions\n"
     "  --translation TEXT\tdelete only this translation of WORD\n"
     "  --dir DIR\tthe dictionaries folder (default: {DIR})"},
    {"build", BuildCommand,
     "build --languages A B [--encoding utf-8|cp1252] [--strict] [--user]\n"
     "      [--format-version HEX] SOURCE OUT.ovd",
     "build a module from source lines",
     "Each line of SOURCE is \"word [note] = translation [note]\", the word in language A;\n"
     "\"=>=\" links only from the word to the translation, \"=<=\" only back. Each line\n"
     "that cannot be stored is reported on standard error with its number and cause,\n"
     "then a count per cause. Records past the 16 MiB limit of one module are split into\n"
     "OUT-2.ovd, OUT-3.ovd and so on. A side's note is its last bracketed group.\n"
     "\n"
     "  --languages A B\tthe languages of the two sides; 0 A for a thesaurus of A, A A\n"
     "\tfor definitions\n"
     "  --encoding E\tutf-8 (the default) or cp1252 for a Windows-1252 file\n"
     "  --strict\ta line that cannot be stored as it stands is an error: nothing is\n"
     "\twritten (repeated lines are still only counted)\n"
     "  --user\tbuild an additions module\n"
     "  --format-version HEX\tthe format byte to write (default: the current one)"},
    {"export", ExportCommand,
     "export [--encoding utf-8|cp1252] MODULE.ovd",
     "print the source lines of a module",
     "Prints one \"word [note] = translation [note]\" line per link, as build reads them.\n"
     "\n"
     "  --encoding E\tutf-8 (the default) or cp1252"},
    {"info", InfoCommand,
     "info MODULE.ovd...\n"
     "info --dir DIR",
     "describe modules",
     "Describes each module's header, indexes and records; with --dir, the modules of the\n"
     "folder and why any of them is not used.\n"
     "\n"
     "Exit status: 0, or 1 when a module is not valid."},
    {"update-format", UpdateFormatCommand,
     "update-format [--dir DIR]",
     "convert the modules of an older format",
     "The old files stay beside the new ones as *.ovd.save.\n"
     "\n"
     "  --dir DIR\tthe dictionaries folder (default: {DIR})"},
    {"lemma", LemmaCommand,
     "lemma [--dir DIR] --lang L [--labels en|own] WORD",
     "name the verbs a word is a form of",
     "Prints each verb WORD is a form of, with its tense and person.\n"
     "\n"
     "  --lang L\ten, fr, es, de, it or pt\n"
     "  --labels en|own\ttense and person labels in English or in the verb's language\n"
     "  --dir DIR\tthe folder of the conjugation files (default: {CONJ})"},
};
// clang-format on

constexpr std::string_view kLanguagesNote =
    "Languages are two-letter codes (en, fr, es, de, it, pt, no, la), names (English,\n"
    "french) or codes 0-8.";

void Replace(std::string& text, std::string_view from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that itself contains from is
    // not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Words of text wrapped to lines of at most width characters (a longer word stands alone),
// each after indent; the first line's indent is already written.
void Wrap(std::string_view text, std::size_t indent, std::size_t width, std::string& out) {
    // column starts at indent because the caller has already written the first line's indent.
    std::size_t column = indent;
    bool first = true;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // Words are split on single spaces; a run of spaces gives empty words, which are skipped.
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (word.empty()) continue;
        // With indent 26 and width 80, a five-letter word at column 75 needs 75 + 1 + 5 = 81
        // columns and moves to a new line indented by 26. The first word is never moved, so an
        // over-long first word stays where it starts.
        if (!first && column + 1 + word.size() > width) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (!first) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        first = false;
    }
    // The output always ends with a newline, so empty text still yields a single "\n".
    out += '\n';
}

// The help text as the terminal shows it: option descriptions wrapped in a column.
std::string ForTerminal(std::string_view text) {
    constexpr std::size_t kColumn = 26;
    constexpr std::size_t kWidth = 80;
    std::string out;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t tab = line.find('\t');
        // Lines without a tab, such as prose, blank lines and the exit-status notes, are copied
        // unchanged.
        if (tab == std::string_view::npos) {
            out.append(line).append("\n");
            continue;
        }
        std::string description(line.substr(tab + 1));
        // Following lines that begin with a tab continue this option's description; each is joined
        // with one space and its tab dropped.
        while (text.starts_with('\t')) { // the description goes on
            end = text.find('\n');
            description.append(" ").append(
                text.substr(1, end == std::string_view::npos ? end : end - 1));
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        }
        std::string left(line.substr(0, tab));
        // The name needs at least two blanks before column 26. "  --pair SEARCH-TARGET" is 22
        // characters, and 22 + 2 fits, so it is padded to 26; a name of 25 or more characters puts
        // the description on the next line at column 26.
        if (left.size() + 2 > kColumn)
            left += "\n" + std::string(kColumn, ' ');
        else
            left.resize(kColumn, ' ');
        out += left;
        Wrap(description, kColumn, kWidth, out);
    }
    return out;
}

std::string WithPaths(std::string_view text) {
    std::string s(text);
    // The {DIR} path is the same DefaultDictionaryDir that Args falls back to, so the help names
    // the folder a command really reads.
    Replace(s, "{DIR}", DefaultDictionaryDir());
    Replace(s, "{CONJ}", ProgramDir() + "/conjugators");
    return s;
}

void PrintUsage(std::ostream& os) {
    os << "usage: orvanda COMMAND [OPTIONS] [ARGUMENTS]\n\n"
          "The command line of the Orvanda dictionary.\n\ncommands:\n";
    for (const CommandHelp& c : kCommands) {
        std::string name(c.name);
        // Names are padded to 15 characters so the summaries line up; the longest name,
        // "update-format", has 13.
        name.resize(15, ' ');
        os << "  " << name << c.summary << "\n";
    }
    os << "\n'orvanda COMMAND --help' explains a command and its options; 'orvanda --version'\n"
          "shows the version.\n\n"
       << kLanguagesNote << "\n"
       << "The dictionaries are read from\n  " << DefaultDictionaryDir()
       << "\nunless --dir names another folder.\n";
}

} // namespace

std::span<const CommandHelp> Commands() {
    // Exposes the table read-only, in its listed order.
    return kCommands;
}

std::string_view Version() {
    return ORVANDA_VERSION;
}

void PrintCommandUsage(std::string_view command, std::ostream& out) {
    for (const CommandHelp& c : kCommands) {
        // A command that is not in the table prints nothing.
        if (c.name != command) continue;
        std::string_view usage = c.usage;
        std::string_view prefix = "usage: orvanda ";
        while (!usage.empty()) {
            std::size_t end = usage.find('\n');
            std::string_view line = usage.substr(0, end);
            // A line that starts with blanks continues the one before.
            out << (line.starts_with(' ') ? "               " : prefix) << line << "\n";
            usage = end == std::string_view::npos ? std::string_view() : usage.substr(end + 1);
            prefix = "       orvanda ";
        }
        // The details follow a blank line, with paths filled in and laid out for the terminal.
        out << "\n" << ForTerminal(WithPaths(c.details));
        return;
    }
}

int Run(const std::vector<std::string>& args, Io io) {
    // With no arguments, the general usage goes to standard error and the status is kUsage.
    if (args.empty()) {
        PrintUsage(io.err);
        return kUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        // "help COMMAND" prints that command's help on standard output; an unknown COMMAND falls
        // back to the general usage, still with kOk.
        if (args.size() > 1) {
            for (const CommandHelp& c : kCommands)
                if (args[1] == c.name) {
                    PrintCommandUsage(c.name, io.out);
                    return kOk;
                }
        }
        PrintUsage(io.out);
        return kOk;
    }
    if (args[0] == "--version") {
        io.out << "orvanda " << Version() << "\n";
        return kOk;
    }
    for (const CommandHelp& c : kCommands) {
        if (args[0] == c.name) {
            std::vector<std::string> rest(args.begin() + 1, args.end());
            // A --help or -h before "--" shows the command's help instead of running it, so
            // "lookup -- -h" looks up the word "-h".
            for (const std::string& a : rest) {
                if (a == "--") break;
                if (a == "--help" || a == "-h") {
                    PrintCommandUsage(c.name, io.out);
                    return kOk;
                }
            }
            // The command receives its arguments without its own name.
            return c.run(rest, io);
        }
    }
    // An unknown command is named, followed by a blank line and the general usage on standard
    // error, and the status is kUsage.
    io.err << "orvanda: unknown command '" << args[0] << "'\n\n";
    PrintUsage(io.err);
    return kUsage;
}

} // namespace ov::cli
