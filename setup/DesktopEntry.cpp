/*
 * Builds the text of freedesktop files: shortcut entries, the application's own entry from a
 * template, and its D-Bus activation file. A program path is first quoted as one argument by
 * ExecArgument, and DesktopExec then adds the desktop-entry layer. Other entry values pass through
 * DesktopString.
 */
#include "setup/DesktopEntry.h"

namespace ov {

namespace {

bool IsPlain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '.' || c == '_' || c == '-' || c == '+';
}

} // namespace

std::string ExecArgument(std::string_view path) {
    // An empty path is never plain, so it comes out as a pair of quotes rather than disappearing
    // from the Exec line.
    bool plain = !path.empty();
    for (char c : path)
        plain = plain && IsPlain(c);
    if (plain) return std::string(path);
    std::string quoted = "\"";
    for (char c : path) {
        // For example, /a b$c becomes "/a b\$c".
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string DesktopExec(std::string_view path) {
    std::string exec;
    for (char c : ExecArgument(path)) {
        // Every backslash the quoting added is doubled, so /a b$c is written to the file as "/a
        // b\\$c". A "%" is doubled so it stays literal.
        if (c == '\\') exec += '\\';
        if (c == '%') exec += '%';
        exec += c;
    }
    return exec;
}

std::string DesktopString(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string ShortcutEntry(const Shortcut& shortcut, std::string_view icon) {
    std::string entry = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    entry += "Name=" + DesktopString(shortcut.title) + "\n";
    entry += "Exec=" + DesktopExec(shortcut.target) + "\n";
    if (!shortcut.workingFolder.empty())
        entry += "Path=" + DesktopString(shortcut.workingFolder) + "\n";
    // The icon is written as given, without DesktopString.
    entry += "Icon=" + std::string(icon) + "\n";
    entry += "Terminal=false\n";
    return entry;
}

std::string FillTemplate(std::string_view text, std::string_view exec) {
    static constexpr std::string_view kExec = "@ORVANDA_EXEC@";
    std::string filled;
    // The search resumes in the remaining template, after the marker just replaced, so a marker
    // inside exec itself is never replaced.
    for (std::size_t at; (at = text.find(kExec)) != std::string_view::npos;) {
        filled += text.substr(0, at);
        filled += exec;
        text.remove_prefix(at + kExec.size());
    }
    filled += text;
    return filled;
}

std::string ApplicationEntry(std::string_view templateText, std::string_view program) {
    std::string entry = FillTemplate(templateText, DesktopExec(program));
    // A missing final line end is added so that NoDisplay starts its own line. An empty template
    // yields only that line.
    if (!entry.empty() && entry.back() != '\n') entry += '\n';
    return entry + "NoDisplay=true\n";
}

std::string ActivationFile(std::string_view templateText, std::string_view program) {
    // Only the argument quoting applies here, without the extra layer that DesktopExec adds.
    return FillTemplate(templateText, ExecArgument(program));
}

} // namespace ov
