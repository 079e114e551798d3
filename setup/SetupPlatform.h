#pragma once
// What the installer and the uninstaller need of the desktop beyond the installation folder:
// the application's settings, the machine keys, the menu and desktop shortcuts and the
// application's own desktop files. The windows' platform layer supplies the settings store
// and the folders.

#include "setup/DesktopEntry.h"
#include "setup/KeyStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace ov {

// The application's own settings section.
class UserSettings {
public:
    virtual ~UserSettings() = default;
    // Empty when absent.
    virtual std::string ReadText(const std::string& name) const = 0;
    // False when the value could not be stored.
    virtual bool WriteText(const std::string& name, const std::string& value) = 0;
};

// Where the desktop keeps what an installation adds outside its folder.
struct DesktopFolders {
    std::string programFiles; // the proposed installation folder goes below it
    std::string programs;     // menu entries; the product's own menu folder goes below it
    std::string desktop;
    std::string icons;        // the icon theme's scalable application icons
    std::string dbusServices; // the session bus's activation files
    std::string machineKeys;  // the file of the machine keys
};

// The application's desktop id, bus name and icon name.
inline constexpr char kApplicationId[] = "org.orvanda.Standard";
// The machine key under which programs register their uninstaller.
inline constexpr char kUninstallKeys[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
// The product's folder in the menu, below DesktopFolders::programs.
inline constexpr char kMenuFolder[] = "Orvanda";

// The program's icon (SVG), which the setup programs carry.
std::string_view ApplicationIcon();

class SetupPlatform {
public:
    SetupPlatform(UserSettings& settings, DesktopFolders folders);

    UserSettings& Settings() const { return settings_; }
    const KeyStore& MachineKeys() const { return keys_; }
    const DesktopFolders& Folders() const { return folders_; }

    // Writes the shortcut file, replacing any file of that name; its folder must exist.
    bool CreateShortcut(const std::string& file, const Shortcut& shortcut) const;
    // Deletes a file or a link (never what a link points to).
    bool RemoveFile(const std::string& path) const;

    // The application's own desktop entry, icon and activation file for the program at
    // that path. False when one could not be written.
    bool InstallApplicationFiles(const std::string& program) const;
    // False when one of them is still there afterwards.
    bool RemoveApplicationFiles() const;
    std::vector<std::string> ApplicationFiles() const;

private:
    UserSettings& settings_;
    DesktopFolders folders_;
    KeyStore keys_;
};

} // namespace ov
