/*
 * Writes the orvanda(1) manual page in roff from the command table. It gives a synopsis with each
 * command's usage, then a COMMANDS section with each command's summary, usage and details, then
 * fixed sections for exit status, files and see also. The helpers escape text for roff, replace
 * the {DIR} and {CONJ} placeholders with words, and split text into lines. They also join
 * continued usage lines and turn detail lines into paragraphs, tagged option paragraphs and
 * indented examples.
 */
#include "cli/Cli.h"

#include <ostream>
#include <string>

namespace ov::cli {

namespace {

// Text for roff: backslashes and minus signs escaped, no line starting with a control
// character.
std::string Roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Backslash becomes \e and minus becomes \-, so "--dir" is written as "\-\-dir".
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // A text line starting with "." or "'" would be read as a roff request; the zero-width \& in
    // front keeps it as text.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string WithPaths(std::string_view text) {
    std::string s(text);
    const std::pair<std::string_view, std::string_view> paths[] = {
        {"{DIR}", "the folder dictionaries beside the program"},
        {"{CONJ}", "the folder conjugators beside the program"},
    };
    for (const auto& [from, to] : paths)
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at))
            s.replace(at, from.size(), to);
    return s;
}

std::string_view NextLine(std::string_view& text) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // For "a\nb", the first call returns "a" and leaves "b", and the second returns "b" and leaves
    // text empty, which ends the callers' loops. A trailing newline also leaves text empty.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return line;
}

// Each usage as one line; a usage line that starts with blanks continues the one before.
void WriteUsage(std::string_view usage, std::ostream& out) {
    std::string joined;
    auto flush = [&] {
        if (!joined.empty()) out << ".B orvanda\n" << Roff(joined) << "\n.br\n";
        joined.clear();
    };
    while (!usage.empty()) {
        std::string_view line = NextLine(usage);
        // A line not starting with a blank begins a new usage, so the one gathered so far is
        // written first. For example, "lookup WORD" followed by "    [--tsv]" becomes the single
        // line "lookup WORD [--tsv]".
        if (!line.starts_with(' ')) flush();
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        if (!joined.empty()) joined += ' ';
        joined += line;
    }
    flush();
}

// The explanation of a command: paragraphs, and option lines as tagged paragraphs.
void WriteDetails(std::string_view details, std::ostream& out) {
    const std::string text = WithPaths(details);
    std::string_view rest = text;
    bool inOption = false;
    while (!rest.empty()) {
        std::string_view line = NextLine(rest);
        const std::size_t tab = line.find('\t');
        // inOption decides whether an indented line is an example or not; a blank line ends the
        // option list.
        if (line.empty()) {
            out << ".PP\n";
            inOption = false;
        } else if (tab != std::string_view::npos && tab > 0) {
            std::string_view name = line.substr(0, tab);
            while (!name.empty() && name.front() == ' ')
                name.remove_prefix(1);
            out << ".TP\n.B " << Roff(name) << "\n" << Roff(line.substr(tab + 1)) << "\n";
            inOption = true;
        } else if (tab == 0) {
            out << Roff(line.substr(1)) << "\n"; // the option's description goes on
        } else if (line.starts_with("  ") && !inOption) {
            out << ".RS\n.nf\n" << Roff(line.substr(2)) << "\n.fi\n.RE\n"; // an example
        } else {
            out << Roff(line) << "\n";
        }
    }
}

} // namespace

void WriteManPage(std::ostream& out) {
    // The date field of .TH is left empty.
    out << ".TH ORVANDA 1 \"\" \"Orvanda " << Version() << "\" \"User Commands\"\n"
        << ".SH NAME\norvanda \\- command line of the Orvanda bilingual dictionary\n"
        << ".SH SYNOPSIS\n";
    for (const CommandHelp& c : Commands())
        WriteUsage(c.usage, out);
    out << ".B orvanda\n\\-\\-help | \\-\\-version\n"
        << ".SH DESCRIPTION\n"
           "The dictionary's lookups, searches, conjugation and numbers in words, the user's\n"
           "additions, and the tools that build and check language modules\n"
           "(\\fI*.ovd\\fR files), from a terminal. Text is read and written as UTF\\-8.\n"
           ".PP\n"
           "Languages are two\\-letter codes (en, fr, es, de, it, pt, no, la), names\n"
           "(English, french) or codes 0\\-8.\n"
           "A pair names the search language, a dash and the target: en\\-fr, fr\\-en,\n"
           "en\\-en for definitions, en\\-thesaurus.\n"
           ".SH COMMANDS\n";
    for (const CommandHelp& c : Commands()) {
        out << ".SS " << Roff(c.name) << " \\- " << Roff(c.summary) << "\n";
        WriteUsage(c.usage, out);
        out << ".PP\n";
        WriteDetails(c.details, out);
    }
    out << ".SH EXIT STATUS\n"
           "0 when the command did its work (for lookup and powersearch: printed\n"
           "something), 1 when it found nothing or failed (the reason on standard error),\n"
           "2 for wrong arguments.\n"
           ".SH FILES\n"
           ".TP\n.I /usr/share/orvanda/dictionaries\n"
           "The dictionaries of the package (the program's folder links to it).\n"
           ".TP\n.I /usr/share/orvanda/conjugators\n"
           "The conjugation files.\n"
           ".TP\n.I *\\-additions.ovd\n"
           "Your additions, in the dictionaries folder.\n"
           ".SH SEE ALSO\n"
           ".BR orvanda\\-standard (1)\n";
}

} // namespace ov::cli
