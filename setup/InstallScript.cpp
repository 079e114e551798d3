/*
 * Splits install scripts into files and folders line by line, and reads a script from disk while
 * keeping its raw text. It also builds the timestamped block that the installer appends to the
 * installed copy. Weekday and month names come from fixed English tables rather than the locale.
 */
#include "setup/InstallScript.h"

#include "setup/ContainedFolder.h"

#include <array>
#include <cstdio>

namespace ov {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// A field out of range, as in a hand-built tm, prints "?" instead of reading past the table.
template <std::size_t N> const char* NameAt(const std::array<const char*, N>& names, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[index] : "?";
}

} // namespace

InstallScript ParseInstallScript(std::string_view text, ScriptReader reader) {
    InstallScript script;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Trimming also drops the \r of a CRLF line end, so scripts saved either way parse alike.
        const std::string_view line = Trim(text.substr(0, end));
        // A last line without a line end consumes the rest of the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty()) continue;
        switch (line.front()) {
        case '#':
            break;
        case '*':
            // The rest is the path, blanks after the "*" included.
            if (reader == ScriptReader::Uninstaller) script.files.emplace_back(line.substr(1));
            break;
        case '/':
        case '\\':
            script.folders.emplace_back(line);
            break;
        default:
            script.files.emplace_back(line);
        }
    }
    return script;
}

std::optional<InstallScript> ReadInstallScript(const std::string& path, ScriptReader reader,
                                               std::string* text) {
    std::optional<std::string> content = ReadWholeFile(path);
    if (!content) return std::nullopt;
    InstallScript script = ParseInstallScript(*content, reader);
    // The text is moved out only after parsing, because ParseInstallScript reads it through a
    // string_view.
    if (text) *text = std::move(*content);
    return script;
}

std::string FormatInstallTime(const std::tm& t) {
    char text[96];
    // tm_mon and tm_wday count from 0 and index the tables directly; tm_year counts from 1900.
    std::snprintf(text, sizeof text, "%02d:%02d %s, %s %02d, %d", t.tm_hour, t.tm_min,
                  NameAt(kWeekdays, t.tm_wday), NameAt(kMonths, t.tm_mon), t.tm_mday,
                  t.tm_year + 1900);
    return text;
}

std::string InstalledCopyBlock(const std::tm& localTime, std::string_view sourceScript) {
    // The two leading line ends keep the block apart from whatever the installed copy already ends
    // with.
    std::string block = "\n\n# Installed at " + FormatInstallTime(localTime) + "\n\n";
    block += sourceScript;
    return block;
}

} // namespace ov
