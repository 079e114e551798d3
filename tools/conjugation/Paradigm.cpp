/*
 * Parses the neutral paradigm text into paradigms, and writes a paradigm back in the same line
 * format. ReadParadigms splits each line at tabs, checks the numbers with ParseNumber and the
 * optional fifth field with ParseLacks, and groups cells under their infinitive through a map from
 * infinitive to position, so verbs keep the order of their first line. A set of (verb position,
 * tense, person) rejects a second form for a cell, even when the two lines stand far apart.
 */
#include "tools/conjugation/Paradigm.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace ov::conjgen {

namespace {

// Only a whole decimal text from 1 to 255 passes, because from_chars must consume every character:
// "12" gives 12, while "", "0", "256", "12a", " 3" and "+3" give nullopt.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 255)
        return std::nullopt;
    return value;
}

// "lacks e>ie e>i": one or more names, each without spaces.
std::optional<std::vector<std::string>> ParseLacks(std::string_view text) {
    // The tab check makes the lacks field the last one. Names are split at single spaces: "lacks
    // e>ie e>i" gives {"e>ie", "e>i"}, while "lacks " alone, a trailing space or two spaces in a
    // row leave an empty name and give nullopt.
    constexpr std::string_view kKeyword = "lacks ";
    if (!text.starts_with(kKeyword) || text.find('\t') != std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(kKeyword.size());
    std::vector<std::string> names;
    // After the last name, start moves one past the end, which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find(' ', start), text.size());
        if (end == start) return std::nullopt; // an empty name
        names.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

} // namespace

std::optional<std::vector<Paradigm>> ReadParadigms(std::istream& in, std::string* error) {
    std::vector<Paradigm> verbs;
    std::unordered_map<std::string, std::size_t> index;
    std::set<std::tuple<std::size_t, int, int>> seen;
    auto fail = [&](std::size_t line, const std::string& why) {
        if (error) *error = "line " + std::to_string(line) + ": " + why;
        return std::nullopt;
    };
    std::string line;
    // number counts every line read, including skipped ones, so an error names the line as it
    // stands in the file.
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        // Drops the carriage return of CRLF files so that it does not end up in the form.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::string_view rest(line);
        std::string_view fields[4];
        for (int i = 0; i < 3; ++i) {
            std::size_t tab = rest.find('\t');
            if (tab == std::string_view::npos) return fail(number, "expected four fields");
            fields[i] = rest.substr(0, tab);
            rest.remove_prefix(tab + 1);
        }
        std::vector<std::string> lacks;
        // Whatever follows a fourth tab must be a lacks field. The form is the text before that
        // tab, so it may hold spaces (the ", " between alternatives) but no tab.
        if (std::size_t tab = rest.find('\t'); tab != std::string_view::npos) {
            std::optional<std::vector<std::string>> names = ParseLacks(rest.substr(tab + 1));
            if (!names) return fail(number, "expected four fields, or a fifth: lacks CHANGE...");
            lacks = std::move(*names);
            rest = rest.substr(0, tab);
        }
        fields[3] = rest;
        if (fields[0].empty()) return fail(number, "empty infinitive");
        std::optional<int> tense = ParseNumber(fields[1]);
        std::optional<int> person = ParseNumber(fields[2]);
        if (!tense || !person) return fail(number, "tense and person are numbers 1-255");
        std::string infinitive(fields[0]);
        auto [it, added] = index.emplace(infinitive, verbs.size());
        // A new infinitive gets the next position. Later lines for it, wherever they stand, add
        // their cells there.
        if (added) verbs.push_back({infinitive, {}});
        if (!seen.insert({it->second, *tense, *person}).second)
            return fail(number, "a second form for " + infinitive + " tense " +
                                    std::to_string(*tense) + " person " + std::to_string(*person));
        verbs[it->second].cells.push_back(
            {*tense, *person, std::string(fields[3]), std::move(lacks)});
    }
    return verbs;
}

// Writes one line per cell in the format ReadParadigms reads, with the lacks names after a fifth
// tab only when there are any. A verb without cells writes nothing.
void WriteParadigm(std::ostream& out, const Paradigm& paradigm) {
    for (const ParadigmCell& cell : paradigm.cells) {
        out << paradigm.infinitive << '\t' << cell.tense << '\t' << cell.person << '\t'
            << cell.form;
        for (std::size_t i = 0; i < cell.lacks.size(); ++i)
            out << (i == 0 ? "\tlacks " : " ") << cell.lacks[i];
        out << '\n';
    }
}

} // namespace ov::conjgen
