#pragma once
// The install script: the one list of what the product consists of. The installer reads it
// from the medium, leaves a copy in the installation folder, and the uninstaller reads that
// copy. A line is a comment ("#"), a folder ("/" or "\"), an uninstall-only file ("*") or
// a file, after blanks at both ends are removed.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

// "*" lines are files to the uninstaller and nothing to the installer.
enum class ScriptReader { Installer, Uninstaller };

struct InstallScript {
    std::vector<std::string> files;   // in script order, as written
    std::vector<std::string> folders; // in script order, marker included
};

InstallScript ParseInstallScript(std::string_view text, ScriptReader reader);

// nullopt when the file cannot be opened or read; text (when given) receives its bytes.
std::optional<InstallScript> ReadInstallScript(const std::string& path, ScriptReader reader,
                                               std::string* text = nullptr);

// "14:05 Monday, March 03, 2025": English names whatever the locale.
std::string FormatInstallTime(const std::tm& localTime);

// What the installer appends to the installed copy: two line ends, the "# Installed at"
// line, two line ends, then the medium's script unchanged.
std::string InstalledCopyBlock(const std::tm& localTime, std::string_view sourceScript);

} // namespace ov
