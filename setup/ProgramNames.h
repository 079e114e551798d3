#pragma once
// The names the install script and the settings give our files, as the platform names them.

#include <string>
#include <string_view>

namespace ov {

struct ProgramName {
    const char* script; // as the script, the settings and the shortcuts name it
    const char* here;   // the file on this platform
};

// Every name that differs here, in one table.
inline constexpr ProgramName kProgramNames[] = {
    {"orvanda-standard.exe", "orvanda-standard"},
    {"uninstall.exe", "orvanda-uninstall"},
    {"install.exe", "orvanda-install"},
};

// Shortcuts (".lnk" files there) are freedesktop entries here.
inline constexpr std::string_view kShortcutExtension = ".desktop";

// The platform's name for a file name (exact comparison); other names are returned unchanged.
std::string_view PlatformFileName(std::string_view name);

// The shortcut file named after a title: "Orvanda Standard.desktop".
std::string ShortcutFileName(std::string_view title);

} // namespace ov
