#pragma once
// Freedesktop files written for an installation: shortcuts (desktop entries), the
// application's own entry and its D-Bus activation file.

#include <string>
#include <string_view>

namespace ov {

// A program path as one argument of an Exec line: quoted when it holds anything but
// letters, digits and "/._-+", with the characters that stay special inside quotes escaped.
std::string ExecArgument(std::string_view path);
// The same in a desktop entry, whose values escape backslashes once more and "%" as "%%".
std::string DesktopExec(std::string_view path);
// A string value of a desktop entry: backslashes, line ends and tabs escaped.
std::string DesktopString(std::string_view text);

struct Shortcut {
    std::string title;         // the name shown
    std::string target;        // the program's full path
    std::string workingFolder; // empty for none
};

// The desktop entry of a shortcut: an application entry that starts the target.
std::string ShortcutEntry(const Shortcut& shortcut, std::string_view icon);

// A template's "@ORVANDA_EXEC@" replaced by the given text.
std::string FillTemplate(std::string_view text, std::string_view exec);

// The application's own entry for an installation in a folder: its Exec names the program,
// and it is kept out of the menu, which lists the program through its shortcut.
std::string ApplicationEntry(std::string_view templateText, std::string_view program);

// The D-Bus activation file that starts the program when its bus name is asked for.
std::string ActivationFile(std::string_view templateText, std::string_view program);

} // namespace ov
