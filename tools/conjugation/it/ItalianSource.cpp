/*
 * Reads verbiste's Italian verb list and templates into paradigms, with a tab-separated correction
 * file applied. ReadSourceCorrections parses the corrections first. ReadItalianVerbiste then
 * strips XML comments from the list, applies Drop, Template and Rename to its entries, and writes
 * the kept entries back out as a minimal list for ReadVerbiste; afterwards it fills cells from the
 * Ending and Form corrections. A used flag per correction lets the result count the corrections
 * applied and describe those that matched nothing. RunItalianSource ties these steps to files and
 * writes each paradigm to a TSV, with a summary on the output stream and leftovers on the error
 * stream.
 */
#include "tools/conjugation/it/ItalianSource.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string_view>

namespace ov::conjgen {

namespace {

// Strips spaces, tabs, CR and LF at both ends; an all-blank text gives an empty view.
std::string_view Trim(std::string_view s) {
    const std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Splits on every separator and trims each piece, keeping empty pieces, so "a,,b" gives "a", "",
// "b"; a text without a separator gives one piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.emplace_back(Trim(text.substr(0, at)));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Accepts only a whole decimal number from 1 to 12 with nothing after it, so "3x", "0", "13" and
// "" give nullopt; callers further limit persons to 6.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 12)
        return std::nullopt;
    return value;
}

// Joins the forms with ", " and leaves out each "-"; when nothing is left the cell becomes "-", so
// {"-", "vado"} gives "vado" and {"-"} gives "-".
std::string Join(const std::vector<std::string>& forms) {
    std::string joined;
    for (const std::string& f : forms)
        if (f != "-") joined += (joined.empty() ? "" : ", ") + f;
    return joined.empty() ? "-" : joined;
}

struct Entry {
    std::string infinitive;
    std::string templateName;
};

// The <v> entries of the verb list, in order. Entries inside comments are verbs the
// list's authors set aside and are not read.
std::optional<std::vector<Entry>> ReadEntries(const std::string& text, std::string* error) {
    // First copies the text without any <!-- ... --> span, searching for the close only after the
    // four opening characters; a comment with no closing --> fails the whole read.
    std::string plain;
    for (std::size_t pos = 0;;) {
        const std::size_t open = text.find("<!--", pos);
        if (open == std::string::npos) {
            plain.append(text, pos);
            break;
        }
        const std::size_t close = text.find("-->", open + 4);
        if (close == std::string::npos) {
            if (error) *error = "verb list: unterminated comment";
            return std::nullopt;
        }
        plain.append(text, pos, open - pos);
        pos = close + 3;
    }
    // Returns the trimmed text between the first <tag> and the next </tag> after it, or an empty
    // string when either is missing.
    auto inner = [](std::string_view v, std::string_view tag) {
        const std::string open = "<" + std::string(tag) + ">";
        const std::string close = "</" + std::string(tag) + ">";
        const std::size_t b = v.find(open);
        const std::size_t e = b == std::string_view::npos ? b : v.find(close, b);
        if (e == std::string_view::npos) return std::string();
        return std::string(Trim(v.substr(b + open.size(), e - b - open.size())));
    };
    std::vector<Entry> entries;
    // Each <v> must have a later </v>, or the read fails. Entries keep document order, and a
    // missing <i> or <t> gives an empty field rather than an error.
    for (std::size_t pos = 0; (pos = plain.find("<v>", pos)) != std::string::npos;) {
        const std::size_t end = plain.find("</v>", pos);
        if (end == std::string::npos) {
            if (error) *error = "verb list: an entry without </v>";
            return std::nullopt;
        }
        std::string_view v = std::string_view(plain).substr(pos + 3, end - pos - 3);
        entries.push_back({inner(v, "i"), inner(v, "t")});
        pos = end + 4;
    }
    return entries;
}

// Finds the cell for a tense and person, appending a "-" cell when the paradigm has none, so that
// a correction can always write a form.
ParadigmCell& Cell(Paradigm& paradigm, int tense, int person) {
    for (ParadigmCell& c : paradigm.cells)
        if (c.tense == tense && c.person == person) return c;
    paradigm.cells.push_back({tense, person, "-"});
    return paradigm.cells.back();
}

// Describes a correction by its file line and key, adding tense and person only when tense is set,
// which happens only for Ending and Form.
std::string Describe(const SourceCorrection& fix) {
    std::string text = "line " + std::to_string(fix.line) + ": " + fix.key;
    if (fix.tense)
        text += " tense " + std::to_string(fix.tense) + " person " + std::to_string(fix.person);
    return text;
}

} // namespace

std::optional<std::vector<SourceCorrection>> ReadSourceCorrections(std::istream& in,
                                                                   std::string* error) {
    using Kind = SourceCorrection::Kind;
    std::vector<SourceCorrection> fixes;
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        // Anything from a '#' onward is a comment, and blank lines are skipped, though line
        // numbers still count them.
        const std::string_view text = Trim(std::string_view(line).substr(0, line.find('#')));
        if (text.empty()) continue;
        std::vector<std::string> f = Split(text, '\t');
        // Empty fields are removed, so several tabs in a row act as one separator.
        f.erase(std::remove(f.begin(), f.end(), std::string()), f.end());
        auto fail = [&](const std::string& why) {
            if (error) *error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        SourceCorrection fix;
        fix.line = number;
        // f holds at least one element, because the trimmed text is not empty and so some piece of
        // it is not empty.
        const std::string& kind = f[0];
        const std::size_t fields = f.size() - 1;
        if (kind == "ending" || kind == "form") {
            // Ending and Form take four fields after the kind: key, tense, person and
            // comma-separated forms. For example, "form\tandare\t2\t1\tvado, vo" gives tense 2,
            // person 1 and values {"vado", "vo"}.
            if (fields != 4) return fail(kind + " takes a key, a tense, a person and forms");
            std::optional<int> tense = Number(f[2]), person = Number(f[3]);
            if (!tense || !person || *person > 6) return fail("tense 1-12 and person 1-6");
            fix.kind = kind == "ending" ? Kind::Ending : Kind::Form;
            fix.tense = *tense;
            fix.person = *person;
            fix.values = Split(f[4], ',');
        } else if (kind == "template" && fields == 3) {
            fix.kind = Kind::Template;
            fix.values = {f[2], f[3]};
        } else if (kind == "drop" && fields == 2) {
            fix.kind = Kind::Drop;
            fix.values = {f[2]};
        } else if (kind == "rename" && fields == 2) {
            fix.kind = Kind::Rename;
            fix.values = {f[2]};
        } else {
            return fail("unknown correction or wrong number of fields: " + kind);
        }
        fix.key = f[1];
        fixes.push_back(std::move(fix));
    }
    return fixes;
}

std::optional<ItalianSourceResult> ReadItalianVerbiste(std::istream& verbs, std::istream& templates,
                                                       const std::vector<SourceCorrection>& fixes,
                                                       std::string* error) {
    using Kind = SourceCorrection::Kind;
    const std::string text{std::istreambuf_iterator<char>(verbs), std::istreambuf_iterator<char>()};
    std::optional<std::vector<Entry>> entries = ReadEntries(text, error);
    if (!entries) return std::nullopt;

    ItalianSourceResult result;
    result.entries = entries->size();
    // used[i] records whether correction i matched at least once anywhere in this read.
    std::vector<bool> used(fixes.size(), false);

    // The entries as the corrections leave them, in the list's order.
    std::vector<Entry> kept;
    // Entries are copied, so the parsed list stays as read. Corrections match the entry's original
    // infinitive and apply in file order, so a Drop placed after a Template compares against the
    // new template name. A Rename applies whatever the template, and the last Rename wins.
    for (Entry entry : *entries) {
        bool dropped = false;
        std::string name = entry.infinitive;
        for (std::size_t i = 0; i < fixes.size(); ++i) {
            const SourceCorrection& fix = fixes[i];
            if (fix.key != entry.infinitive) continue;
            if (fix.kind == Kind::Drop && fix.values[0] == entry.templateName) {
                dropped = used[i] = true;
            } else if (fix.kind == Kind::Template && fix.values[0] == entry.templateName) {
                entry.templateName = fix.values[1];
                used[i] = true;
            } else if (fix.kind == Kind::Rename) {
                name = fix.values[0];
                used[i] = true;
            }
        }
        entry.infinitive = name;
        if (!dropped) kept.push_back(std::move(entry));
    }

    // The kept entries are written back as a minimal verb list so that ReadVerbiste, which reads a
    // stream, sees only the corrected entries.
    std::ostringstream list;
    list << "<verbs-it>\n";
    for (const Entry& e : kept)
        list << "<v><i>" << e.infinitive << "</i><t>" << e.templateName << "</t></v>\n";
    list << "</verbs-it>\n";
    std::istringstream listIn(list.str());
    std::optional<VerbisteResult> read =
        ReadVerbiste(listIn, templates, kItalianVerbisteLayout, error);
    if (!read) return std::nullopt;
    result.problems = std::move(read->problems);
    result.verbs = std::move(read->verbs);

    // Cell appends the imperative's person 1 when it is missing, so every paradigm carries it as
    // "-".
    for (Paradigm& paradigm : result.verbs) {
        // The imperative has no first person.
        Cell(paradigm, 9, 1).form = "-";
        // Ending corrections are keyed by template name, and the stem is the infinitive minus the
        // part of the template name after ':'. For example, template "cred:ere" on "credere" gives
        // stem "cred", and values {"etti", "ei"} give "credetti, credei"; a name without ':'
        // leaves the whole infinitive as the stem.
        for (const Entry& e : kept) {
            if (e.infinitive != paradigm.infinitive) continue;
            const std::size_t colon = e.templateName.find(':');
            const std::string ending =
                colon == std::string::npos ? std::string() : e.templateName.substr(colon + 1);
            const std::string stem =
                paradigm.infinitive.substr(0, paradigm.infinitive.size() - ending.size());
            for (std::size_t i = 0; i < fixes.size(); ++i) {
                const SourceCorrection& fix = fixes[i];
                if (fix.kind != Kind::Ending || fix.key != e.templateName) continue;
                std::vector<std::string> forms;
                for (const std::string& v : fix.values)
                    forms.push_back(v == "-" ? v : stem + v);
                Cell(paradigm, fix.tense, fix.person).form = Join(forms);
                used[i] = true;
            }
        }
        // Form corrections, keyed by verb, run after the Ending ones, so a Form on the same cell
        // replaces what an Ending wrote.
        for (std::size_t i = 0; i < fixes.size(); ++i) {
            const SourceCorrection& fix = fixes[i];
            if (fix.kind != Kind::Form || fix.key != paradigm.infinitive) continue;
            Cell(paradigm, fix.tense, fix.person).form = Join(fix.values);
            used[i] = true;
        }
    }
    // A correction counts once however many verbs it touched; one that touched none is listed by
    // its line and key.
    for (std::size_t i = 0; i < fixes.size(); ++i) {
        if (used[i])
            ++result.corrected;
        else
            result.unused.push_back(Describe(fixes[i]));
    }
    return result;
}

// Returns 2 for wrong usage; 1 for an unreadable input, a malformed correction file, a list that
// does not parse or a failed write; and 0 otherwise.
int RunItalianSource(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 4) {
        err << "usage: orvanda-italian-source VERBS.xml TEMPLATES.xml CORRECTIONS.tsv OUT.tsv\n";
        return 2;
    }
    std::ifstream verbs(args[0], std::ios::binary), templates(args[1], std::ios::binary);
    std::ifstream corrections(args[2], std::ios::binary);
    const std::ifstream* inputs[] = {&verbs, &templates, &corrections};
    for (std::size_t i = 0; i < 3; ++i) {
        if (*inputs[i]) continue;
        err << "orvanda-italian-source: cannot read " << args[i] << "\n";
        return 1;
    }
    std::string error;
    std::optional<std::vector<SourceCorrection>> fixes = ReadSourceCorrections(corrections, &error);
    if (!fixes) {
        err << "orvanda-italian-source: " << args[2] << ": " << error << "\n";
        return 1;
    }
    std::optional<ItalianSourceResult> result =
        ReadItalianVerbiste(verbs, templates, *fixes, &error);
    if (!result) {
        err << "orvanda-italian-source: " << error << "\n";
        return 1;
    }
    // The stream state is checked only once, after close, which catches a failed open as well as a
    // failed write; problems and unused corrections are printed only after the file is written.
    std::ofstream tsv(args[3], std::ios::binary | std::ios::trunc);
    tsv << "# Italian paradigms from verbiste, corrected: infinitive, tense, person, form\n";
    for (const Paradigm& p : result->verbs)
        WriteParadigm(tsv, p);
    tsv.close();
    if (!tsv) {
        err << "orvanda-italian-source: cannot write " << args[3] << "\n";
        return 1;
    }
    for (const std::string& problem : result->problems)
        err << "  left out: " << problem << "\n";
    for (const std::string& unused : result->unused)
        err << "  correction that matched nothing: " << unused << "\n";
    out << "Italian: " << result->entries << " entries in the verb list, " << result->verbs.size()
        << " verbs read, " << result->corrected << " corrections applied, "
        << result->problems.size() << " left out\n";
    return 0;
}

} // namespace ov::conjgen
